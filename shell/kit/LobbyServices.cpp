#include "shell/kit/LobbyServices.h"

#include "shell/loading/LudoLoading.h"
#include "shell/sound/SoundManager.h"

namespace LobbyServices {

void OpenOverlay() {
  if (auto* overlay = LudoLoading::Inst) overlay->OpenLoadingScreen(LudoLoading::kPleaseWait);
}

void CloseOverlay() {
  if (auto* overlay = LudoLoading::Inst) overlay->CloseLoadingScreen();
}

void Click() {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySound(sounds->ButtonClick);
}

void ClickAlways() {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySoundTeenPatti(sounds->ButtonClick);
}

}  // namespace LobbyServices
