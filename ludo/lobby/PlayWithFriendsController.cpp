/*
 * Drives the friends set-up screen: first the seat count, then creating a room with a drawn code
 * or joining one with a typed code. Next asks for the fee list, and the lobby answers it by
 * calling changeSelectedPlayersButton, which asks for the prize. Creating or joining records the
 * choice in playerFriendState and raises the overlay; OpenWaitforPlayerPopup later lowers it and
 * uses that state to pick the waiting screen. The lobby's backToHomeSelection is moved along at
 * each step, so the back button closes what is in view.
 */
#include "ludo/lobby/PlayWithFriendsController.h"

#include <algorithm>
#include <cctype>

#include "core/SocketEventManager.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ludo/lobby/CreateSearchingPlayer.h"
#include "ludo/lobby/Lookup.h"
#include "ludo/lobby/LudoGameManager.h"
#include "ludo/lobby/LudoLobbyNames.h"
#include "ludo/lobby/RoomCode.h"
#include "ludo/protocol/LudoRequests.h"
#include "shell/kit/LobbyServices.h"
#include "shell/kit/PopupKit.h"
#include "shell/kit/SendRequest.h"

namespace {

using Lookup::At;
using Lookup::SetScale;

}  // namespace

void PlayWithFriendsController::Awake() {
  Inst = this;
  eng::GameObject* bg = gameObject().Find(PopupKit::kBox);
  colours.Find(bg);
  creatRoom = Lookup::Child(bg, "CreateRoomScreen");
  joinRoom = Lookup::Child(bg, "JoinRoomScreen");
  eng::GameObject* root = Lookup::SceneRoot(gameObject());
  createPlayerFindScreen = root->FindDeep("PlayerFindingScreenCreate");
  joinPlayerFindScreen = root->FindDeep("PlayerFindingScreenJoin");
  winAmount = Lookup::AtChild<eng::Text>(bg, "CreateRoomScreen/MainIcon/WinBG", 0);
  fees.bootValueText = At<eng::Text>(bg, "CreateRoomScreen/MainIcon/EntryText");
  fees.plusBTn = At<eng::Button>(bg, "CreateRoomScreen/PlusBtn");
  fees.minusBtn = At<eng::Button>(bg, "CreateRoomScreen/MinusBtn");
  alertPopUp = Lookup::Child(bg, "Alert");
  alertText = At<eng::Text>(bg, "Alert/titleText");
  playerSelect = gameObject().Find("PlayerSelect");
  twoPlayerBtn = At<eng::Image>(playerSelect.get(), "PlayerSelection/TwoPlayer/SelectBtn");
  threePlayerBtn = At<eng::Image>(playerSelect.get(), "PlayerSelection/ThreePlayer/SelectBtn");
  fourPlayerBtn = At<eng::Image>(playerSelect.get(), "PlayerSelection/FourPlayer/SelectBtn");
}

void PlayWithFriendsController::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

// A name that matches none of the buttons is taken as a colour.
void PlayWithFriendsController::onSelectButton(const std::string& btnName) {
  LobbyServices::Click();
  if (btnName == LudoLobbyNames::kTwoPlayer) {
    ChooseSize(PlayerSelection::TWO_PLAYERS);
  } else if (btnName == LudoLobbyNames::kThreePlayer) {
    ChooseSize(PlayerSelection::THREE_PLAYERS);
  } else if (btnName == LudoLobbyNames::kFourPlayer) {
    ChooseSize(PlayerSelection::FOUR_PLAYERS);
  } else if (btnName == LudoLobbyNames::kNext) {
    Next();
  } else if (btnName == LudoLobbyNames::kCreateTab) {
    ShowPanel(true);
  } else if (btnName == LudoLobbyNames::kJoinTab) {
    ShowPanel(false);
  } else if (btnName == LudoLobbyNames::kCreate) {
    CreateRoom();
  } else if (btnName == LudoLobbyNames::kJoin) {
    JoinRoom();
  } else if (btnName == LudoLobbyNames::kFriendsOk) {
    if (auto* lobby = LudoGameManager::Inst) lobby->ClosePanelWithAnim(alertPopUp.get());
  } else {
    colours.Pick(btnName);
  }
}

void PlayWithFriendsController::ChooseSize(PlayerSelection size) {
  playerSelection = size;
  // Relies on the sizes being numbered from 0 for two players: a value of 1 gives three seats and
  // 2 gives four.
  maxPlayer = static_cast<int>(size) + 2;
  eng::Ref<eng::Image>& chosen = size == PlayerSelection::TWO_PLAYERS     ? twoPlayerBtn
                                 : size == PlayerSelection::THREE_PLAYERS ? threePlayerBtn
                                                                          : fourPlayerBtn;
  ChooseRadio({&twoPlayerBtn, &threePlayerBtn, &fourPlayerBtn}, chosen);
}

// Exactly one of the two panels is at scale 1, and the marker on its tab follows it.
void PlayWithFriendsController::ShowPanel(bool create) {
  SetScale(creatRoom.get(), create ? 1 : 0);
  SetScale(joinRoom.get(), create ? 0 : 1);
  eng::GameObject* bg = gameObject().Find(PopupKit::kBox);
  SetScale(Lookup::Child(bg, std::string("createRoom/") + kTabMarker), create ? 1 : 0);
  SetScale(Lookup::Child(bg, std::string("joinroom/") + kTabMarker), create ? 0 : 1);
}

// Leaves the seat count for the box with the create and join panels. The fee list is asked for
// here, once the size is settled, so the prize ask that follows its arrival carries the chosen
// maxPlayer.
void PlayWithFriendsController::Next() {
  SendRequest("PlayWithFriendsController", LudoRequests::SEND_GMDS_DATA());
  SetScale(&gameObject(), 1);
  auto* lobby = LudoGameManager::Inst;
  if (!lobby) return;
  lobby->ClosePanelWithAnim(lobby->selectPlayerInPlayFriends.get());
  // From here on the back button has to close the box; the seat-count panel it pointed at is
  // already closing.
  lobby->backToHomeSelection = lobby->playwithfriendsSelection;
  lobby->OpenPanelWithAnim(lobby->backToHomeSelection.get());
  lobby->OpenButtonsWithAnim(gameObject().Find(LudoGameManager::kBackToHome));
}

// Draws a new code on each press and gives it to the waiting screen, so the code shown there is
// the same one that is sent.
void PlayWithFriendsController::CreateRoom() {
  auto* waiting = CreateSearchingPlayer::Inst;
  if (waiting) {
    waiting->randomString = RoomCode::Draw();
    waiting->setRandomstring(fees.bootAmount);
  }
  playerFriendState = PlayerFriendState::Create;
  const auto fee = fees.Fee();
  // Without a fee list there is nothing to ask for, and nothing would close the overlay.
  if (!fee || !waiting) return eng::LogWarning("PlayWithFriendsController: no fee or waiting screen, no room");
  LobbyServices::OpenOverlay();
  SendRequest("PlayWithFriendsController",
              LudoRequests::SEND_CPT_DATA(*fee, maxPlayer, waiting->randomString, colours.tokenName));
}

void PlayWithFriendsController::JoinRoom() {
  playerFriendState = PlayerFriendState::Join;
  // An empty code is answered here with the alert, before the overlay goes up, because no request
  // follows that could end the wait.
  if (joinId.empty()) return openAlertPopup(kNoRoomCode);
  LobbyServices::OpenOverlay();
  // Codes are upper-case letters and digits; a code typed in lower case is the same code.
  std::string code = joinId;
  // The lambda takes an unsigned char because toupper is undefined for negative values, which a
  // plain char can hold. A typed "ab12" is sent as "AB12", while joinId keeps what was typed.
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
  SendRequest("PlayWithFriendsController",
              [code, token = colours.tokenName](SocketEventManager& m) { return m.SEND_JFPT_DATA(code, token); });
}

// Uses maxPlayer as the seat count; without a fee there is nothing to ask about.
void PlayWithFriendsController::AskPrize(bool fromPlus) {
  const auto fee = fees.Fee();
  if (!fee) return;
  if (auto* lobby = LudoGameManager::Inst) lobby->AskPrize(PrizeAsks::Asker::Friends, maxPlayer, *fee, fromPlus);
}

void PlayWithFriendsController::onClickPlusBtn() {
  LobbyServices::Click();
  fees.Step(+1);
  AskPrize(true);
}

void PlayWithFriendsController::onClickMinusBtn() {
  LobbyServices::Click();
  fees.Step(-1);
  AskPrize(true);
}

// Keeps the typed code for JoinRoom, which reads joinId and not the field.
void PlayWithFriendsController::OnEnterEndJoinId(eng::InputField* inputField) {
  if (inputField) joinId = inputField->text;
}

void PlayWithFriendsController::changeSelectedPlayersButton(const std::string& str) {
  if (fees.First()) onSelectPlayerNo(str);
}

// The argument is ignored because the size was already chosen on the previous panel. The lobby
// passes "TwoPlayers" when fees arrive, but after a choice of three players the prize is still
// asked for three seats. The stepper buttons are set for the first fee, with nothing below it.
void PlayWithFriendsController::onSelectPlayerNo(const std::string& /*str*/) {
  if (auto* minus = fees.minusBtn.get()) minus->interactable = false;
  if (auto* plus = fees.plusBTn.get()) plus->interactable = true;
  AskPrize(false);
}

void PlayWithFriendsController::setBootValue(const std::string& winValue) {
  if (auto* text = winAmount.get()) text->text = winValue;
}

void PlayWithFriendsController::openAlertPopup(const std::string& msg) {
  if (auto* lobby = LudoGameManager::Inst) lobby->OpenPanelWithAnim(alertPopUp.get());
  if (auto* text = alertText.get()) text->text = msg;
}

// Swaps this set-up screen for the waiting screen. The overlay is closed first, so it also goes
// away when there is no screen to open. Any state other than Join leads to the create screen.
void PlayWithFriendsController::OpenWaitforPlayerPopup() {
  LobbyServices::CloseOverlay();
  eng::GameObject* screen =
      (playerFriendState == PlayerFriendState::Join ? joinPlayerFindScreen : createPlayerFindScreen).get();
  if (!screen) return eng::LogWarning("PlayWithFriendsController: no waiting screen to open");
  SetScale(screen, 1);
  if (auto* lobby = LudoGameManager::Inst) {
    // The waiting screen's box becomes the panel to close, so the back button hides that screen
    // and the lobby leaves the room.
    lobby->backToHomeSelection = screen->Find(PopupKit::kBox);
    lobby->OpenPanelWithAnim(lobby->backToHomeSelection.get());
    lobby->OpenButtonsWithAnim(screen->Find(LudoGameManager::kBackToHome));
  }
  // The box is hidden along with its screen; Next brings both back when the player sets up another
  // room.
  SetScale(&gameObject(), 0);
  SetScale(gameObject().Find(PopupKit::kBox), 0);
}
