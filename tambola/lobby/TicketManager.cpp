/*
 * Buys the card's offer: the lobby mode becomes the request's mode, the overlay opens and "FTAJT"
 * is sent.
 */
#include "tambola/lobby/TicketManager.h"

#include "core/GS.h"
#include "core/SocketEventManager.h"
#include "engine/platform/Log.h"
#include "shell/kit/LobbyServices.h"
#include "shell/kit/SendRequest.h"
#include "tambola/lobby/TambolaLobbyNames.h"
#include "tambola/protocol/TambolaRequests.h"

// The two names differ for blitz: lobby mode "playBlitz" is sent as "blitz".
std::string TicketManager::BuyMode(const std::string& modename) {
  if (modename == TambolaLobbyNames::kModeNormal) return "normal";
  if (modename == TambolaLobbyNames::kModeBlitz) return "blitz";
  return "";
}

void TicketManager::OnclickBuyPlay() {
  LobbyServices::Click();
  auto* gs = GS::Inst;
  const std::string mode = BuyMode(gs ? gs->modename : "");
  // Only a normal or blitz game is bought here; anything else would leave the overlay up.
  if (mode.empty()) {
    eng::LogWarning("TicketManager: no ticket game in lobby mode \"" + (gs ? gs->modename : "") + "\", nothing bought");
    return;
  }
  // gs cannot be null here: without a GS the mode is empty and the method has already returned.
  gs->ticketNumber = ticketNumber;
  LobbyServices::OpenOverlay();
  SendRequest("TicketManager", TambolaRequests::SEND_FTAJT_DATA(ticketNumber, ticketFee, mode));
}
