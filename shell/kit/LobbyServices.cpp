/*
 * Looks each service up through its static Inst at the moment of the call, so nothing is kept
 * between calls and a missing object makes the call do nothing.
 */
#include "shell/kit/LobbyServices.h"

#include "shell/loading/LoadingOverlay.h"
#include "shell/sound/SoundManager.h"

namespace LobbyServices {

void OpenOverlay() {
  if (auto* overlay = LoadingOverlay::Inst) overlay->OpenLoadingScreen(LoadingOverlay::kPleaseWait);
}

void CloseOverlay() {
  if (auto* overlay = LoadingOverlay::Inst) overlay->CloseLoadingScreen();
}

void Click() {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySound(sounds->ButtonClick);
}

void ClickAlways() {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySoundTeenPatti(sounds->ButtonClick);
}

}  // namespace LobbyServices
