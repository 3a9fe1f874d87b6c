/*
 * Opens the loading overlay only after the join request went out, so a failed send does not leave
 * the player waiting behind it.
 */
#include "teenpatti/lobby/PlaynowCell.h"

#include "shell/loading/LudoLoading.h"
#include "shell/sound/SoundManager.h"

void PlaynowCell::OnClickPlayNowBtn() {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySoundTeenPatti(sounds->ButtonClick);
  if (!SendPlay("tnormal")) return;
  if (auto* overlay = LudoLoading::Inst) overlay->OpenLoadingScreen(kPleaseWait);
}
