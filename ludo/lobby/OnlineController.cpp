/*
 * Drives the online set-up screen, where seat count, colour and entry fee together make up the
 * request for a table. Changing the seats or the fee asks for a new prize through the lobby, which
 * later hands the answer to setBootValue. When a new fee list arrives, the lobby calls
 * changeSelectedPlayersButton to return the screen to two players and the first fee.
 */
#include "ludo/lobby/OnlineController.h"

#include "core/SocketEventManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/lobby/Lookup.h"
#include "ludo/lobby/LudoGameManager.h"
#include "ludo/lobby/LudoLobbyNames.h"
#include "ludo/protocol/LudoRequests.h"
#include "shell/kit/LobbyServices.h"
#include "shell/kit/PopupKit.h"
#include "shell/kit/SendRequest.h"

using Lookup::At;

void OnlineController::Awake() {
  Inst = this;
  eng::GameObject* bg = gameObject().Find(PopupKit::kBox);
  twoPlayerBtn = At<eng::Image>(bg, "PlayerSelection/TwoPlayer/SelectBtn");
  fourPlayerBtn = At<eng::Image>(bg, "PlayerSelection/FourPlayer/SelectBtn");
  colours.Find(bg);
  winAmount = Lookup::AtChild<eng::Text>(bg, "GameSelection/MainIcon/WinBG", 0);
  fees.bootValueText = At<eng::Text>(bg, "GameSelection/MainIcon/EntryText");
  fees.plusBTn = At<eng::Button>(bg, "GameSelection/PlusBtn");
  fees.minusBtn = At<eng::Button>(bg, "GameSelection/MinusBtn");
  playNowBtn = At<eng::Button>(bg, "PlayButton");
}

void OnlineController::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

// A name that is neither seat count is taken as a colour. A colour asks for no prize, since the
// ask carries just seats and fee.
void OnlineController::onSelectButton(const std::string& btnName) {
  LobbyServices::Click();
  if (btnName == LudoLobbyNames::kTwoPlayer) {
    ChooseCount(PlayerSelection::TWO_PLAYERS);
    AskPrize(false);
  } else if (btnName == LudoLobbyNames::kFourPlayer) {
    ChooseCount(PlayerSelection::FOUR_PLAYERS);
    AskPrize(false);
  } else {
    colours.Pick(btnName);
  }
}

void OnlineController::ChooseCount(PlayerSelection count) {
  playerSelection = count;
  ChooseRadio({&twoPlayerBtn, &fourPlayerBtn},
              count == PlayerSelection::FOUR_PLAYERS ? fourPlayerBtn : twoPlayerBtn);
}

void OnlineController::AskPrize(bool fromPlus) {
  const auto fee = fees.Fee();
  if (!fee) return;  // no fee list yet: nothing to ask about
  if (auto* lobby = LudoGameManager::Inst) lobby->AskPrize(PrizeAsks::Asker::Online, seats(), *fee, fromPlus);
}

void OnlineController::onClickPlusBtn() {
  LobbyServices::Click();
  fees.Step(+1);
  AskPrize(true);
}

void OnlineController::onClickMinusBtn() {
  LobbyServices::Click();
  fees.Step(-1);
  AskPrize(true);
}

// Without a fee nothing is sent, and the overlay stays closed, as no answer would come to end the
// wait.
void OnlineController::onclickPlayNowBtn() {
  LobbyServices::Click();
  const auto fee = fees.Fee();
  if (!fee) return;
  const int ms = seats();
  SendRequest("OnlineController", LudoRequests::SEND_FTAJ_DATA(ms, *fee, false, "", "normal", colours.tokenName));
  if (auto* play = playNowBtn.get()) play->interactable = false;
  // The button comes back after 3 s whether or not an answer has arrived.
  Invoke("enablePlaybtn", kPlayLock, [this] { enablePlaybtn(); });
  LobbyServices::OpenOverlay();
}

void OnlineController::changeSelectedPlayersButton(const std::string& str) {
  ChooseRadio({&twoPlayerBtn, &fourPlayerBtn}, twoPlayerBtn);
  // Without a first fee the stepper buttons and the prize are left alone.
  if (!fees.First()) return;
  onSelectPlayerNo(str);
}

// The stepper buttons are set for the first fee in the list: nothing lies below it, so minus is
// off and plus is on.
void OnlineController::onSelectPlayerNo(const std::string& str) {
  if (auto* minus = fees.minusBtn.get()) minus->interactable = false;
  if (auto* plus = fees.plusBTn.get()) plus->interactable = true;
  enablePlaybtn();
  if (str == "TwoPlayers") {
    playerSelection = PlayerSelection::TWO_PLAYERS;
    AskPrize(false);
  } else if (str == "FourPlayers") {
    playerSelection = PlayerSelection::FOUR_PLAYERS;
    AskPrize(false);
  }
}

void OnlineController::setBootValue(const std::string& winValue) {
  if (auto* text = winAmount.get()) text->text = winValue;
}

void OnlineController::enablePlaybtn() {
  if (auto* play = playNowBtn.get()) play->interactable = true;
}
