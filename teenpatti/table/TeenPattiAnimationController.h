#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace eng {
class GameObject;
}
class TeenPattiPlayerController;

// The table's animations: the deal, a card turned face up, chips flying, badge pulses. Each
// starts a routine of the table and returns its id, so the caller may wait for its end. They move,
// scale, show and destroy objects and play the dealing sound; of the game state they touch only a
// seat's cardSeenOrNot.
class TeenPattiAnimationController : public eng::Component {
 public:
  static constexpr double kDealStep = 0.1;
  static constexpr double kDealPerSeat = 0.5;
  static constexpr float kDeckScale = 1.7f;

  eng::RoutineId dealingCardAnimation();
  eng::RoutineId SeeCardAnimation(eng::GameObject* card, std::string cardName, int i, TeenPattiPlayerController* p);
  eng::RoutineId chipsAnimation(eng::GameObject* targetObject, eng::Vec2 fromPos, float delay);
  eng::RoutineId chipsBGAnimation(eng::GameObject* targetObject, eng::Vec2 fromPos, float delay, std::string chips);
  eng::RoutineId StatusAnimation(eng::GameObject* objectStatus);
  eng::RoutineId WinAnimation(eng::GameObject* objectStatus);

  // Whether a routine started here still runs.
  static bool Running(eng::RoutineId id);

 protected:
  // What the deal reads from its table: the deck the cards fly from, and the seats taking part,
  // rebuilt at each call (the list stays the table's, so a later read sees its changes).
  virtual eng::GameObject* DealDeck() = 0;
  virtual const std::vector<eng::Ref<TeenPattiPlayerController>>& DealSeats() = 0;

 private:
  eng::Routine Deal(double seconds);
  eng::Routine DealLoop();
  eng::Routine TurnCard(eng::Ref<eng::GameObject> card, std::string cardName, int i, eng::Ref<TeenPattiPlayerController> p);
  eng::Routine Chips(eng::Vec2 target, eng::Vec2 fromPos, float delay);
  eng::Routine AmountChip(eng::Vec2 target, eng::Vec2 fromPos, float delay, std::string chips);
  eng::Routine Pulse(eng::Ref<eng::GameObject> badge);
  eng::Routine Bounce(eng::Ref<eng::GameObject> label);
};
