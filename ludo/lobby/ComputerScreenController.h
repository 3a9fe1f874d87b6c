#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ludo/lobby/ColourChoice.h"

namespace eng {
class Image;
}

// The Ludo lobby's set-up against the computer: two or four players and a colour; Play asks
// for a table with the entry fee 0, which the server fills with computer players. One per
// lobby scene, on "ComputerScreen".
class ComputerScreenController : public eng::Component {
 public:
  enum class PlayerSelection : int { TWO_PLAYERS = 0, FOUR_PLAYERS = 1 };

  static inline ComputerScreenController* Inst = nullptr;

  eng::Ref<eng::Image> twoPlayerBtn;
  eng::Ref<eng::Image> fourPlayerBtn;
  ColourChoice colours;
  PlayerSelection playerSelection = PlayerSelection::TWO_PLAYERS;

  void Awake() override;
  void OnDestroy() override;

  void onSelectButton(const std::string& btnName);
  void onclickPlayNowBtn();
};
