#pragma once
#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "tambola/claims/Prizes.h"

namespace eng {
class GameObject;
}

// The claim panel of one ticket slot: a claim button per prize, three cover objects per prize
// that show it as taken, and the prize animations of the three slots. The client never judges a
// claim: a press sends "CLAIM" and the server's verdict is shown here.
class WinningController : public eng::Component {
 public:
  static constexpr float kDefaultSec = 3;

  static inline WinningController* Inst = nullptr;

  // covers[prize][k]: EarlyBtn1..3, TopLineBtn1..3, ... in the prize order of Prize::All.
  std::array<std::array<eng::Ref<eng::GameObject>, 3>, Prize::Count> covers;
  float sec = kDefaultSec;
  // The prize animations of slots 1, 2 and 3; each one's first child shows the prize picture.
  std::array<eng::Ref<eng::GameObject>, 3> animate;

  void Awake() override;
  void OnDestroy() override;

  void OnClickTicktesButtons(const std::string& btnName);
  void OnReceiveTicktesButtons(const std::string& btnName, bool status);
  void OnReceiveClaimEvent(const std::string& claim, int id);

  void InActiveEarlyButtons() { Cover(Prize::EarlyFive); }
  void InActiveTopLineButtons() { Cover(Prize::TopLine); }
  void InActiveMiddleLineButtons() { Cover(Prize::MiddleLine); }
  void InActiveBottomLineButtons() { Cover(Prize::BottomLine); }
  void InActiveFourCornersButtons() { Cover(Prize::FourCorners); }
  void InActiveFullHouseButtons() { Cover(Prize::FullHouse); }
  void Cover(Prize::Id prize);
  // Whether this panel shows the prize as taken.
  bool Taken(Prize::Id prize) const;

  // Dims ticket `ticketNo` (1..3) and takes its claim panel away for the rest of the game.
  void ticketTranparentLayer(int ticketNo);
  void disableAnimation();
};
