/*
 * Guards the lobby's use of three app-wide services, so that screens can call them without
 * checking for a missing instance; a missing one is logged by Send and silently ignored by the
 * others.
 */
#include "ludo/lobby/LobbyServices.h"

#include "core/SocketEventManager.h"
#include "core/SocketHandler.h"
#include "engine/platform/Log.h"
#include "shell/loading/LudoLoading.h"
#include "shell/sound/SoundManager.h"

namespace LobbyServices {

bool Send(const std::function<EventEnvelope(SocketEventManager&)>& build) {
  auto* requests = SocketEventManager::Inst;
  auto* link = SocketHandler::Inst;
  if (!requests || !link) {
    eng::LogError("Ludo lobby: no link to send on");
    return false;
  }
  // `build` runs after both checks, so it gets a real catalogue and is not called when sending is
  // impossible.
  link->SendData(build(*requests));
  return true;
}

void OpenOverlay() {
  if (auto* overlay = LudoLoading::Inst) overlay->OpenLoadingScreen(LudoLoading::kPleaseWait);
}

void CloseOverlay() {
  if (auto* overlay = LudoLoading::Inst) overlay->CloseLoadingScreen();
}

void Click() {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySound(sounds->ButtonClick);
}

}  // namespace LobbyServices
