/*
 * Keeps Inst pointing at the lobby's settings screen while it lives.
 */
#include "ludo/lobby/LudoSettingController.h"

void LudoSettingController::Awake() {
  Inst = this;
  SettingsController::Awake();
}

void LudoSettingController::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}
