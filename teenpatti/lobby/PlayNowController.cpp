/*
 * Publishes the list through `Inst` once it starts; on destroy it clears `Inst` only if no other
 * list has taken it over.
 */
#include "teenpatti/lobby/PlayNowController.h"

#include "shell/sound/SoundManager.h"

void PlayNowController::Start() {
  Inst = this;
  TableListPanel::Start();
}

void PlayNowController::OnDestroy() {
  TableListPanel::OnDestroy();
  if (Inst == this) Inst = nullptr;
}

void PlayNowController::onCloseLosdBtn() {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySoundTeenPatti(sounds->ButtonClick);
  Close();
}
