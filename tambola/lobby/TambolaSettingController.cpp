/*
 * Adds the lobby's own back button to the shared settings screen and keeps Inst pointing at the
 * live one.
 */
#include "tambola/lobby/TambolaSettingController.h"

#include "engine/scene/GameObject.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/kit/PopupKit.h"

void TambolaSettingController::Awake() {
  Inst = this;
  // The base Awake still has to run, as this override replaces it.
  SettingsController::Awake();
}

void TambolaSettingController::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

void TambolaSettingController::OnOtherButton(const std::string& btnName) {
  // Other names are ignored here.
  if (btnName != kBack) return;
  PanelAnimations::ClosePanelWithAnim(PopupKit::Box(&gameObject()));
  PanelAnimations::CloseButtonsWithAnim(gameObject().Find(PopupKit::kBackToHome));
  gameObject().rect().SetScale(0);
}
