#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ludo/lobby/ColourChoice.h"
#include "ludo/lobby/FeeStepper.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// The online set-up screen of the Ludo lobby: two or four players, a colour and an entry fee
// from the server's list; every choice asks the server for the prize ("GWA"), and Play asks for
// a table ("FTAJ"), usable again 3 s later. One per lobby scene, on "PlayOnlineScreen".
class OnlineController : public eng::Component {
 public:
  enum class PlayerSelection : int { TWO_PLAYERS = 0, FOUR_PLAYERS = 1 };
  static constexpr double kPlayLock = 3;

  static inline OnlineController* Inst = nullptr;

  eng::Ref<eng::Image> twoPlayerBtn;
  eng::Ref<eng::Image> fourPlayerBtn;
  ColourChoice colours;
  eng::Ref<eng::Text> winAmount;
  // The fee steppers, the entry text, Counter and bootAmount.
  FeeStepper fees;
  eng::Ref<eng::Button> playNowBtn;
  PlayerSelection playerSelection = PlayerSelection::TWO_PLAYERS;

  void Awake() override;
  void OnDestroy() override;

  void onSelectButton(const std::string& btnName);
  void onClickPlusBtn();
  void onClickMinusBtn();
  void onclickPlayNowBtn();
  void changeSelectedPlayersButton(const std::string& str);
  void onSelectPlayerNo(const std::string& str);
  void setBootValue(const std::string& winValue);
  void enablePlaybtn();

 private:
  int seats() const { return playerSelection == PlayerSelection::FOUR_PLAYERS ? 4 : 2; }
  void ChooseCount(PlayerSelection count);
  void AskPrize(bool fromPlus);
};
