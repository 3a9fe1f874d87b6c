#pragma once
#include <string>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "ludo/lobby/PrizeAsks.h"
#include "shell/kit/PopupKit.h"

namespace eng {
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace eng

// The Ludo lobby: a header with the player's name, chips and winnings, a menu of the four ways
// to play, each opening its set-up screen in this scene, the settings, statistics and exit
// popups, and the server's refusal and not-enough-chips popups. Keeps the server's fee list in
// GS and carries the popup animations the lobby's other screens use. One per lobby scene.
class LudoGameManager : public eng::Component {
 public:
  enum class GameSelect : int { Local = 0, Online = 1, Computer = 2, PlayerWithFriends = 3 };

  static constexpr double kSceneDelay = 0.3;
  static constexpr double kCloseParentDelay = 0.25;

  static inline LudoGameManager* Inst = nullptr;

  eng::Ref<eng::GameObject> localScreen;
  eng::Ref<eng::GameObject> computerScreen;
  eng::Ref<eng::GameObject> onlineMultiplayer;
  eng::Ref<eng::GameObject> exitPopUp;
  eng::Ref<eng::GameObject> settingScreen;
  eng::Ref<eng::GameObject> stasticsScreen;
  eng::Ref<eng::GameObject> gameTypeSelection;
  eng::Ref<eng::GameObject> singleMode;
  eng::Ref<eng::GameObject> teamUpMode;
  eng::Ref<eng::GameObject> computerSelection;
  eng::Ref<eng::GameObject> onlineSelection;
  eng::Ref<eng::GameObject> playwithfriendsSelection;
  eng::Ref<eng::GameObject> playWithFriends;
  eng::Ref<eng::GameObject> exitPopUpBG;
  eng::Ref<eng::GameObject> settingBG;
  eng::Ref<eng::GameObject> staticticBG;
  // The panel in view; its parent is the mode screen that the back button closes with it.
  eng::Ref<eng::GameObject> backToHomeSelection;
  eng::Ref<eng::Image> twoPlayerBtn;
  eng::Ref<eng::Image> threePlayerBtn;
  eng::Ref<eng::Image> fourPlayerBtn;
  eng::Ref<eng::Text> userName;
  eng::Ref<eng::Text> userChips;
  GameSelect gameSelect = GameSelect::Local;
  eng::Ref<eng::GameObject> selectPlayerInPlayFriends;
  // Set in the scene.
  eng::Ref<eng::GameObject> chipsOver;
  eng::Ref<eng::Image> Soundbtn;
  eng::Ref<eng::Image> VibrateBtn;
  eng::Ref<eng::GameObject> AlertPopup;
  eng::Ref<eng::Text> alertText;
  eng::Ref<eng::Text> winAMount;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The lobby's buttons, by name.
  void onClickButtons(const std::string& btnName);
  void onClickBackToHome();
  void onClickOkayALert();
  void onClickOkChipsButton();
  void MusicManage();
  void SoundManage();
  void VibrateManage();

  // Server answers.
  void OnReceiveFTAJ(const EventEnvelope& data);
  void OnReceiveIC_CHIPS();
  void OnRecieve_GMDS_Data(const EventEnvelope& data);
  void OnRecieve_GWA_Data(const EventEnvelope& data);
  // Asks the server for the prize of a room of `ms` seats at fee `bv` for one set-up screen,
  // whose answer then goes to that screen only.
  void AskPrize(PrizeAsks::Asker who, int ms, int bv, bool fromPlus);

  void OpenPanelWithAnim(eng::GameObject* Panel);
  void ClosePanelWithAnim(eng::GameObject* Panel);
  void OpenButtonsWithAnim(eng::GameObject* Btn);
  void CloseButtonsWithAnim(eng::GameObject* Btn);
  void OpenPanelWithBlackBgAnim(eng::GameObject* Panel);
  void ClosePanelWithBlackBgAnim(eng::GameObject* Panel);
  void BlackMaskPanelDefaultChange(eng::GameObject* panel);
  // The four mode screens back to their black-mask default: box and backdrop hidden.
  void ChangeScaleBlackMaskPanels();
  // Focuses the field, which brings up the device keyboard.
  void openKeyBoard(eng::InputField* inputField);

  // Names of the popups' buttons, shared by the scene that builds them and the screens that
  // find them.
  static constexpr const char* kBackToHome = PopupKit::kBackToHome;
  static constexpr char kOkayAlert[] = "OkayALert";
  static constexpr char kOkChips[] = "OkChipsButton";

 private:
  // Shows a mode screen and pops in its first panel and its back button.
  void OpenModeScreen(eng::GameObject* screen, eng::GameObject* panel);
  // The lobby's own switches: locally in a local game without a running link, else by asking
  // the server. Gives the setting's value before the change.
  int Toggle(const char* key, const char* field);
  bool LeavingRoom() const;

  PrizeAsks prizeAsks_;
  PopupKit popups_{*this, exitPopUp, kSceneDelay};
};
