#include "tambola/lobby/TicketManager.h"

#include "core/GS.h"
#include "core/SocketEventManager.h"
#include "engine/platform/Log.h"
#include "shell/kit/SendRequest.h"
#include "shell/loading/LudoLoading.h"
#include "shell/sound/SoundManager.h"
#include "tambola/protocol/TambolaRequests.h"

std::string TicketManager::BuyMode(const std::string& modename) {
  if (modename == "normal") return "normal";
  if (modename == "playBlitz") return "blitz";
  return "";
}

void TicketManager::OnclickBuyPlay() {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySound(sounds->ButtonClick);
  auto* gs = GS::Inst;
  const std::string mode = BuyMode(gs ? gs->modename : "");
  // Only a normal or blitz game is bought here; anything else would leave the overlay up.
  if (mode.empty()) {
    eng::LogWarning("TicketManager: no ticket game in lobby mode \"" + (gs ? gs->modename : "") + "\", nothing bought");
    return;
  }
  gs->ticketNumber = ticketNumber;
  if (auto* overlay = LudoLoading::Inst) overlay->OpenLoadingScreen(LudoLoading::kPleaseWait);
  SendRequest("TicketManager",
              [&](SocketEventManager&) { return TambolaRequests::SEND_FTAJT_DATA(ticketNumber, ticketFee, mode); });
}
