/*
 * Runs the Ludo lobby's main screen, sending menu presses and server answers to the right place. A
 * menu press opens a mode screen, records in GS which kind of game is being set up and leaves the
 * opened panel in backToHomeSelection, from which the back button works out what to close. A fee
 * list from the server refills GS and then sets the online and friends screens back to its first
 * fee. Both screens ask for prizes through AskPrize, and each answer is matched to its asker by
 * order of sending. Other screens reach the lobby through Inst.
 */
#include "ludo/lobby/LudoGameManager.h"

#include <cstdio>

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventManager.h"
#include "core/SocketHandler.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/lobby/CreateSearchingPlayer.h"
#include "ludo/lobby/JoinSearchingPlayer.h"
#include "ludo/lobby/Lookup.h"
#include "ludo/lobby/LudoLobbyNames.h"
#include "ludo/lobby/OnlineController.h"
#include "ludo/lobby/PlayWithFriendsController.h"
#include "ludo/protocol/LudoRequests.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/kit/LobbyServices.h"
#include "shell/kit/SendRequest.h"

namespace {

// The number's general text form: up to 15 significant digits, a whole number without decimals.
std::string General(double value) {
  // With "%.15g" 1500.0 becomes "1500" and 1500.5 stays "1500.5", while 1e15, which needs 16
  // digits, turns into "1e+15". The longest result, with sign, point and exponent, is well under
  // 32 characters.
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

using Lookup::Child;
using Lookup::SetScale;
using Lookup::Shown;

}  // namespace

// Finds the screens first and then the panels inside them, because the later lookups start from
// the refs filled here. A part the scene lacks leaves its ref null, and the Lookup helpers then do
// nothing with it. The refs listed in the header as set in the scene are not touched.
void LudoGameManager::Awake() {
  Inst = this;
  eng::GameObject& lobby = gameObject();
  // The screens are objects of the scene, found by name anywhere in it.
  eng::GameObject* scene = Lookup::SceneRoot(lobby);
  auto find = [scene](const char* name) { return scene->FindDeep(name); };
  localScreen = find(LudoLobbyNames::kLocalScreen);
  computerScreen = find(LudoLobbyNames::kComputerScreen);
  onlineMultiplayer = find(LudoLobbyNames::kOnlineScreen);
  playWithFriends = find(LudoLobbyNames::kFriendsScreen);
  settingScreen = find(PopupKit::kSettingScreen);
  stasticsScreen = find(PopupKit::kStatisticsScreen);
  exitPopUp = find(PopupKit::kExitPopup);
  gameTypeSelection = Child(localScreen.get(), "SelectGame");
  singleMode = Child(localScreen.get(), "SelectPlayerForSingleType");
  teamUpMode = Child(localScreen.get(), "SelectPlayerForTeamUp");
  computerSelection = PopupKit::Box(computerScreen.get());
  onlineSelection = PopupKit::Box(onlineMultiplayer.get());
  playwithfriendsSelection = PopupKit::Box(playWithFriends.get());
  settingBG = PopupKit::Box(settingScreen.get());
  staticticBG = PopupKit::Box(stasticsScreen.get());
  exitPopUpBG = PopupKit::Box(exitPopUp.get());
  userName = Lookup::At<eng::Text>(&lobby, "Header/UserName/NameText");
  userChips = Lookup::At<eng::Text>(&lobby, "Header/UserCoins/CoinText");
  selectPlayerInPlayFriends = Child(playWithFriends.get(), "PlayerSelect");
  auto* sizes = Child(selectPlayerInPlayFriends.get(), "PlayerSelection");
  twoPlayerBtn = Lookup::At<eng::Image>(sizes, "TwoPlayer/SelectBtn");
  threePlayerBtn = Lookup::At<eng::Image>(sizes, "ThreePlayer/SelectBtn");
  fourPlayerBtn = Lookup::At<eng::Image>(sizes, "FourPlayer/SelectBtn");
  popups_.ListenForBackKey();
}

void LudoGameManager::Start() {
  // Every way here (the dashboard, a finished table) loads this scene behind the overlay, and
  // the lobby is where that wait ends; left up, it would cover the lobby for good.
  LobbyServices::CloseOverlay();
  const GS* gs = GS::Inst;
  // Without a game state the header keeps the texts the scene gave it.
  if (!gs) return eng::LogWarning("LudoGameManager: no game state for the header");
  if (auto* text = userName.get()) text->text = gs->userinfo.Name;
  if (auto* text = userChips.get()) text->text = General(gs->userinfo.Chips);
  if (auto* text = winAMount.get()) text->text = gs->winAmount;
}

// Clears the pointer only while it is still this object's. If a newer lobby has already run Awake,
// Inst belongs to that one and has to stay.
void LudoGameManager::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

// The exit popup gets the name first, and a press it answers goes no further. A mode button opens
// its screen and sets both gameSelect and the GS game type. Settings and statistics leave those
// two alone, so Toggle still sees the mode chosen last. A name that matches nothing just makes the
// click.
void LudoGameManager::onClickButtons(const std::string& btnName) {
  LobbyServices::Click();
  if (popups_.AnswerExit(btnName)) return;
  GS* gs = GS::Inst;
  auto setType = [gs](GS::GameType type) {
    if (gs) gs->gameType = type;
  };
  if (btnName == LudoLobbyNames::kLocal) {
    OpenModeScreen(localScreen.get(), gameTypeSelection.get());
    gameSelect = GameSelect::Local;
    setType(GS::GameType::OFFLINELOCAL);
  } else if (btnName == LudoLobbyNames::kComputer) {
    OpenModeScreen(computerScreen.get(), computerSelection.get());
    gameSelect = GameSelect::Computer;
    setType(GS::GameType::COMPUTER);
  } else if (btnName == LudoLobbyNames::kOnline) {
    OpenModeScreen(onlineMultiplayer.get(), onlineSelection.get());
    gameSelect = GameSelect::Online;
    // The fee list is asked for on each opening of the online screen. The friends screen asks
    // later, in PlayWithFriendsController::Next.
    SendRequest("LudoGameManager", LudoRequests::SEND_GMDS_DATA());
    setType(GS::GameType::ONLINE);
  } else if (btnName == LudoLobbyNames::kFriends) {
    gameSelect = GameSelect::PlayerWithFriends;
    // This screen starts with the seat-count panel instead of its box; Next swaps the two.
    OpenModeScreen(playWithFriends.get(), selectPlayerInPlayFriends.get());
    setType(GS::GameType::PLAYWITHFRIENDS);
  } else if (btnName == PopupKit::kSetting) {
    OpenModeScreen(settingScreen.get(), settingBG.get());
  } else if (btnName == PopupKit::kStatistics) {
    PopupKit::AskStatistics("LudoGameManager");
    OpenModeScreen(stasticsScreen.get(), staticticBG.get());
  } else if (btnName == LudoLobbyNames::kBack) {
    popups_.ShowExit();
  }
}

// The panel passed in has to be a direct child of the screen, since onClickBackToHome hides the
// panel's parent.
void LudoGameManager::OpenModeScreen(eng::GameObject* screen, eng::GameObject* panel) {
  SetScale(screen, 1);
  backToHomeSelection = panel;
  OpenPanelWithAnim(panel);
  OpenButtonsWithAnim(Child(screen, kBackToHome));
}

// A waiting screen counts as open while its scale is exactly 1, which is how the lobby shows its
// screens.
bool LudoGameManager::LeavingRoom() const {
  auto* create = CreateSearchingPlayer::Inst;
  auto* join = JoinSearchingPlayer::Inst;
  return (create && Shown(&create->gameObject())) || (join && Shown(&join->gameObject()));
}

// Closes the panel now and its screen 0.25 s later, so that the panel's closing animation is not
// cut off by its parent vanishing. If a waiting screen was open, the room is left as well.
void LudoGameManager::onClickBackToHome() {
  LobbyServices::Click();
  eng::GameObject* panel = backToHomeSelection.get();
  ClosePanelWithAnim(panel);
  // The screen is worked out now and captured, because another button may point
  // backToHomeSelection at a different panel before the delay is over.
  eng::Ref<eng::GameObject> screen(panel ? panel->parent() : nullptr);
  Invoke("closeParent", kCloseParentDelay, [screen] {
    eng::GameObject* parent = screen.get();
    SetScale(parent, 0);
    SetScale(Child(parent, kBackToHome), 0);
  });
  // This test works because the hiding above is delayed: a waiting screen that is being closed
  // still has scale 1 here.
  if (!LeavingRoom()) return;
  if (auto* create = CreateSearchingPlayer::Inst) create->stopTimer();
  SendRequest("LudoGameManager", [](SocketEventManager& m) { return m.SEND_LT_DATA(); });
  // Both waiting screens are reset, whichever of them was open, so neither carries old data into
  // the next room.
  if (auto* create = CreateSearchingPlayer::Inst) create->resetData();
  if (auto* join = JoinSearchingPlayer::Inst) join->resetData();
}

void LudoGameManager::onClickOkayALert() { PopupKit::Dismiss(AlertPopup.get()); }

// Hides the chips popup together with the online and friends screens and their panels, at once and
// without animation, which brings the player back to the menu.
void LudoGameManager::onClickOkChipsButton() {
  for (auto* object : {chipsOver.get(), PopupKit::Box(chipsOver.get()), onlineMultiplayer.get(), onlineSelection.get(),
                       playWithFriends.get(), playwithfriendsSelection.get(), selectPlayerInPlayFriends.get()})
    SetScale(object, 0);
}

// Flips a setting between 0 and 1, any non-zero value counting as on: a stored 1 gives 0. In a
// local game without a running socket the new value is written here. Otherwise the server is asked
// for it and the stored value is left as it is. The return value is the old one, so callers show
// the opposite of what they get.
int LudoGameManager::Toggle(const char* key, const char* field) {
  const int was = eng::Settings::GetInt(key);
  const GS* gs = GS::Inst;
  const auto* link = SocketHandler::Inst;
  const bool local = gs && gs->gameType == GS::GameType::OFFLINELOCAL &&
                     !(link && link->socketState == SocketState::Running);
  if (local) {
    eng::Settings::SetInt(key, was == 0 ? 1 : 0);
  } else {
    const int wanted = was != 0 ? 0 : 1;
    SendRequest("LudoGameManager",
                [field, wanted](SocketEventManager& m) { return m.SendSettingEvent(field, wanted); });
  }
  return was;
}

void LudoGameManager::MusicManage() { Toggle(SettingsKeys::MUSIC, "mu"); }

void LudoGameManager::SoundManage() {
  const bool wasOn = Toggle(SettingsKeys::SOUND, "su") != 0;
  if (auto* image = Soundbtn.get()) image->sprite = wasOn ? "Dashboard/sound_off" : "Dashboard/sound_on";
}

void LudoGameManager::VibrateManage() {
  const bool wasOn = Toggle(SettingsKeys::VIBRATE, "vibrate") != 0;
  if (auto* image = VibrateBtn.get()) image->sprite = wasOn ? "Dashboard/vibrate_off" : "Dashboard/vibrate_on";
}

void LudoGameManager::OnReceiveFTAJ(const EventEnvelope& data) {
  PopupKit::ShowMessage(AlertPopup.get(), alertText, BasicStuff::Read(data, "msg"));
}

void LudoGameManager::OnReceiveIC_CHIPS() { PopupKit::Show(chipsOver.get()); }

// The old list and its limits are cleared before the answer is read, so an unusable answer leaves
// no fees instead of outdated ones. The limits are the first and last entries; nothing is sorted,
// so they rely on the server's order. Fees of 10, 50 and 100 give MinBoot 10 and MaxBoot 100.
void LudoGameManager::OnRecieve_GMDS_Data(const EventEnvelope& data) {
  GS* gs = GS::Inst;
  if (!gs) return eng::LogWarning("LudoGameManager: fee list without a game state, dropped");
  gs->MinBoot = 0;
  gs->MaxBoot = 0;
  auto& fees = gs->gameinfo.bootInfo;
  fees.clear();
  const auto& list = BasicStuff::At(data, "tables_category");
  if (!list.is_array()) return eng::LogWarning("GMDS: tables_category is not a list");
  for (const auto& entry : list)
    fees.push_back({BasicStuff::ReadInt(entry, "fee"), BasicStuff::Read(entry, "_id")});
  // With no fees the limits stay 0 and the set-up screens are not reset.
  if (fees.empty()) return;
  gs->MinBoot = fees.front().bootValue;
  gs->MaxBoot = fees.back().bootValue;
  // Has to come after the list is filled, as both screens go back to its first fee and ask for the
  // prize that belongs to it.
  if (auto* online = OnlineController::Inst) online->changeSelectedPlayersButton("TwoPlayers");
  if (auto* friends = PlayWithFriendsController::Inst) friends->changeSelectedPlayersButton("TwoPlayers");
}

// The answer does not say which screen asked, so the oldest open ask decides. If the online screen
// asked first and the friends screen second, the first prize goes to the online screen and the
// next to the friends screen. A prize whose screen no longer exists is dropped.
void LudoGameManager::OnRecieve_GWA_Data(const EventEnvelope& data) {
  // Taken first: an answer without a prize still answers the oldest ask.
  const auto asker = prizeAsks_.Answered();
  if (!asker) return eng::LogWarning("GWA: a prize nobody asked for, dropped");
  const std::string win = BasicStuff::Read(data, "win_amount");
  if (*asker == PrizeAsks::Asker::Online) {
    if (auto* online = OnlineController::Inst) online->setBootValue(win);
  } else if (auto* friends = PlayWithFriendsController::Inst) {
    friends->setBootValue(win);
  }
}

void LudoGameManager::AskPrize(PrizeAsks::Asker who, int ms, int bv, bool fromPlus) {
  const bool sent =
      SendRequest("LudoGameManager", LudoRequests::SEND_GWA_DATA(ms, bv, false, false, "", fromPlus));
  // An ask that was not sent gets no answer. Recording it anyway would shift the later prizes to
  // the wrong screen.
  if (sent) prizeAsks_.Sent(who);
}

// This and the methods below pass straight on to PanelAnimations, so the other screens can animate
// their panels through Inst.
void LudoGameManager::OpenPanelWithAnim(eng::GameObject* Panel) { PanelAnimations::OpenPanelWithAnim(Panel); }
void LudoGameManager::ClosePanelWithAnim(eng::GameObject* Panel) { PanelAnimations::ClosePanelWithAnim(Panel); }
void LudoGameManager::OpenButtonsWithAnim(eng::GameObject* Btn) { PanelAnimations::OpenButtonsWithAnim(Btn); }
void LudoGameManager::CloseButtonsWithAnim(eng::GameObject* Btn) { PanelAnimations::CloseButtonsWithAnim(Btn); }
void LudoGameManager::OpenPanelWithBlackBgAnim(eng::GameObject* Panel) {
  PanelAnimations::OpenPanelWithBlackBgAnim(Panel);
}
void LudoGameManager::ClosePanelWithBlackBgAnim(eng::GameObject* Panel) {
  PanelAnimations::ClosePanelWithBlackBgAnim(Panel);
}
void LudoGameManager::BlackMaskPanelDefaultChange(eng::GameObject* panel) {
  PanelAnimations::BlackMaskPanelDefaultChange(panel);
}

void LudoGameManager::ChangeScaleBlackMaskPanels() {
  for (auto* panel : {localScreen.get(), computerScreen.get(), onlineMultiplayer.get(), playWithFriends.get()})
    BlackMaskPanelDefaultChange(panel);
}

void LudoGameManager::openKeyBoard(eng::InputField* inputField) {
  if (inputField) eng::Engine::Get().events().Focus(inputField);
}
