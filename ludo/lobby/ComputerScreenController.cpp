/*
 * Keeps the player count and token colour picked on a set-up screen and sends both in one request
 * when play is pressed. Awake looks up the radio images that the button handler later switches.
 */
#include "ludo/lobby/ComputerScreenController.h"

#include "core/SocketEventManager.h"
#include "engine/ui/Image.h"
#include "ludo/lobby/Lookup.h"
#include "ludo/lobby/LudoLobbyNames.h"
#include "ludo/protocol/LudoRequests.h"
#include "shell/kit/LobbyServices.h"
#include "shell/kit/PopupKit.h"
#include "shell/kit/SendRequest.h"

void ComputerScreenController::Awake() {
  Inst = this;
  eng::GameObject* bg = gameObject().Find(PopupKit::kBox);
  twoPlayerBtn = Lookup::At<eng::Image>(bg, "PlayerSelection/TwoPlayer/SelectBtn");
  fourPlayerBtn = Lookup::At<eng::Image>(bg, "PlayerSelection/FourPlayer/SelectBtn");
  colours.Find(bg);
}

void ComputerScreenController::OnDestroy() {
  // Cleared only by its current holder, so an old screen destroyed after a new one's Awake leaves
  // the new Inst in place.
  if (Inst == this) Inst = nullptr;
}

void ComputerScreenController::onSelectButton(const std::string& btnName) {
  LobbyServices::Click();
  if (btnName == LudoLobbyNames::kTwoPlayer) {
    playerSelection = PlayerSelection::TWO_PLAYERS;
    ChooseRadio({&twoPlayerBtn, &fourPlayerBtn}, twoPlayerBtn);
  } else if (btnName == LudoLobbyNames::kFourPlayer) {
    playerSelection = PlayerSelection::FOUR_PLAYERS;
    ChooseRadio({&twoPlayerBtn, &fourPlayerBtn}, fourPlayerBtn);
  } else {
    // Any other name is tried as a colour; the result of Pick is ignored.
    colours.Pick(btnName);
  }
}

void ComputerScreenController::onclickPlayNowBtn() {
  LobbyServices::Click();
  // FOUR_PLAYERS gives 4; any other selection gives 2.
  const int ms = playerSelection == PlayerSelection::FOUR_PLAYERS ? 4 : 2;
  SendRequest("ComputerScreenController", LudoRequests::SEND_FTAJ_DATA(ms, 0, false, "", "normal", colours.tokenName));
  LobbyServices::OpenOverlay();
}
