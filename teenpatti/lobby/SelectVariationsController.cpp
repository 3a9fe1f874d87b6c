/*
 * Turns a tap on a variation button into the game kind kept in GS and a request naming the same
 * kind, and closes the popup.
 */
#include "teenpatti/lobby/SelectVariationsController.h"

#include "core/GS.h"
#include "core/SocketEventManager.h"
#include "engine/scene/GameObject.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/kit/LobbyServices.h"
#include "shell/kit/PopupKit.h"
#include "shell/kit/SendRequest.h"
#include "teenpatti/lobby/TeenPattiLobbyNames.h"
#include "teenpatti/protocol/TeenPattiRequests.h"

void SelectVariationsController::onClickButtons(const std::string& btnName) {
  LobbyServices::ClickAlways();
  GS::VariatoinsType kind;
  const char* mode = nullptr;
  if (btnName == TeenPattiLobbyNames::kJoker) {
    kind = GS::VariatoinsType::JOKER;
    mode = "joker";
  } else if (btnName == TeenPattiLobbyNames::kRevolving) {
    kind = GS::VariatoinsType::REVOLVING;
    mode = "revolving";
  } else if (btnName == TeenPattiLobbyNames::kMuflis) {
    kind = GS::VariatoinsType::MUFLIS;
    mode = "muflis";
  } else {
    // An unknown name ends here, after the click: nothing is stored or sent, and kind, which has
    // no value yet, is never read.
    return;
  }
  // Stored before the request goes out, so the kind is already set when an answer arrives.
  if (GS::Inst) GS::Inst->variatoinsType = kind;
  SendRequest("SelectVariationsController", TeenPattiRequests::SEND_GV_DATA(mode));
}

void SelectVariationsController::onCloseBtn() {
  PanelAnimations::ClosePanelWithAnim(gameObject().Find(PopupKit::kBox));
  gameObject().rect().SetScale(0);
}
