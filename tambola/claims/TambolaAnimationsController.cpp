/*
 * Shows the banner for a claimed prize and hides it again after kShowFor seconds: setAnimations
 * scales the object up, opens the matching prize with its clip, starts the burst and schedules
 * disableAnimatons.
 */
#include "tambola/claims/TambolaAnimationsController.h"

#include "engine/scene/GameObject.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/sound/SoundManager.h"

void TambolaAnimationsController::Awake() { Inst = this; }

void TambolaAnimationsController::OnDestroy() {
  // A newer instance may already have taken Inst, and this one must not clear it.
  if (Inst == this) Inst = nullptr;
}

void TambolaAnimationsController::setAnimations(const std::string& claim) {
  gameObject().rect().SetScale(1);
  // A claim that matches no prize skips the prize object and the clip.
  if (const Prize* prize = Prize::ByClaim(claim)) {
    PanelAnimations::OpenPanelWithAnim(prizes[prize->id].get());
    if (auto* sounds = SoundManager::Inst) sounds->PlaySound(sounds->*(prize->clip));
  }
  if (auto* object = animator.get()) object->SetActive(true);
  // Each call has its own close; the first one due hides whatever is showing by then.
  Invoke("disableAnimatons", kShowFor, [this] { disableAnimatons(); });
}

void TambolaAnimationsController::disableAnimatons() {
  gameObject().rect().SetScale(0);
  for (auto& prize : prizes)
    if (auto* object = prize.get()) object->rect().SetScale(0);
  if (auto* object = animator.get()) object->SetActive(false);
}
