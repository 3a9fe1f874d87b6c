#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ludo/lobby/ColourChoice.h"
#include "ludo/lobby/FeeStepper.h"

namespace eng {
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace eng

// The Ludo lobby's play-with-friends set-up: the room size, then either a new room (colour, fee
// and a freshly drawn room code, "CPT") or a friend's room by its code ("JFPT"). Remembers which
// the player did, so that the server's seat opens the matching waiting screen. One per lobby
// scene, on "PlayWithFriendsScreen".
class PlayWithFriendsController : public eng::Component {
 public:
  enum class PlayerFriendState : int { Create = 0, Join = 1 };
  enum class PlayerSelection : int { TWO_PLAYERS = 0, THREE_PLAYERS = 1, FOUR_PLAYERS = 2 };
  static constexpr char kNoRoomCode[] = "Please enter room code";
  // The bar under the tab ("createRoom", "joinroom") of the panel in view.
  static constexpr char kTabMarker[] = "Marker";

  static inline PlayWithFriendsController* Inst = nullptr;

  ColourChoice colours;
  eng::Ref<eng::GameObject> creatRoom;
  eng::Ref<eng::GameObject> joinRoom;
  eng::Ref<eng::GameObject> createPlayerFindScreen;
  eng::Ref<eng::GameObject> joinPlayerFindScreen;
  PlayerFriendState playerFriendState = PlayerFriendState::Create;
  // The fee steppers of the create panel, the entry text, Counter and bootAmount.
  FeeStepper fees;
  eng::Ref<eng::Text> winAmount;
  eng::Ref<eng::Text> alertText;
  std::string joinId = "";
  eng::Ref<eng::GameObject> alertPopUp;
  eng::Ref<eng::GameObject> playerSelect;
  eng::Ref<eng::Image> twoPlayerBtn;
  eng::Ref<eng::Image> threePlayerBtn;
  eng::Ref<eng::Image> fourPlayerBtn;
  PlayerSelection playerSelection = PlayerSelection::TWO_PLAYERS;
  int maxPlayer = 2;

  void Awake() override;
  void OnDestroy() override;

  void onSelectButton(const std::string& btnName);
  void onClickPlusBtn();
  void onClickMinusBtn();
  void OnEnterEndJoinId(eng::InputField* inputField);
  void changeSelectedPlayersButton(const std::string& str);
  void onSelectPlayerNo(const std::string& str);
  void setBootValue(const std::string& winValue);
  void openAlertPopup(const std::string& msg);
  void OpenWaitforPlayerPopup();

 private:
  void ChooseSize(PlayerSelection size);
  void ShowPanel(bool create);
  void Next();
  void CreateRoom();
  void JoinRoom();
  void AskPrize(bool fromPlus);
};
