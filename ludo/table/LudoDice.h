#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "ludo/table/LudoTableContext.h"
#include "ludo/table/LudoTypes.h"

namespace eng {
class Image;
}
class LudoMatchController;

// A seat panel's dice: the tap (or the auto roll) asks for a roll, the roll shows frames for
// 0.3 s and stops on the value the turn already holds.
class LudoDice : public eng::Component {
 public:
  static constexpr double kFrameSeconds = 0.025;
  static constexpr double kRollSeconds = 0.3;
  static constexpr double kAutoRollSeconds = 1;
  static constexpr double kWatchdogSeconds = 2;

  TableRef table;
  eng::Ref<eng::Image> timer;
  eng::Ref<eng::Image> Home;
  eng::RoutineId diceAnim = 0;
  COLOR setcolor = COLOR::blue;
  bool myTurn = false;
  int animaval = 0;

  void Awake() override;

  void RollDice();
  void ReceiveRollDice(bool move);
  void SEtFinalDicecount();
  void WhenRollDiceBackGround();
  void StarTimeSetColor(const std::string& color);
  void SetAutomaticDice();
  void OnClickAutoBtn();
  void StopTimer();
  void StopDiceAnimation();
  void StopDiceEvent();
  // Runs kWatchdogSeconds after a roll request that "RC" has not answered, and does nothing: a
  // server that never answers leaves the turn waiting for its next event.
  void DiceEventNOtReceive() {}
  void ChangeSprite();
  // The dice's own picture.
  eng::Image* image() const;
  bool rolling() const { return diceAnim != 0; }

 private:
  LudoMatchController* match() const { return table ? table->match() : nullptr; }
  void HideArrowOf(int seat) const;
  eng::Routine DiceAnimation(std::function<void(bool)> callback);
  void EndOfRoll(bool done);
  // Schedules DiceEventNOtReceive; the answer's StopDiceEvent cancels it. Nothing recovers.
  void ArmWatchdog();
};
