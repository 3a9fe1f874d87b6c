#include "tambola/lobby/TambolaSettingController.h"

#include "engine/scene/GameObject.h"
#include "shell/anim/PanelAnimations.h"

void TambolaSettingController::Awake() {
  Inst = this;
  SettingsController::Awake();
}

void TambolaSettingController::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

void TambolaSettingController::OnOtherButton(const std::string& btnName) {
  if (btnName != "Back") return;
  PanelAnimations::ClosePanelWithAnim(gameObject().Find("BG"));
  PanelAnimations::CloseButtonsWithAnim(gameObject().Find("BackToHome"));
  gameObject().rect().SetScale(0);
}
