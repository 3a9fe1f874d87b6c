/*
 * Turns popup calls into scale tweens on the engine's tween system. The public methods check their
 * object through Usable, then hand the work to Open, Close and SetBackdrop, which assume a live
 * object. Plain panels and buttons are scaled themselves, while black-mask panels have their first
 * child scaled and their backdrop image switched on or off.
 */
#include "shell/anim/PanelAnimations.h"

#include <string>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"

namespace {

// A popup call on a missing object is a screen wiring fault: logged, never a crash.
bool Usable(eng::GameObject* target, const char* what) {
  if (target && !target->destroyed()) return true;
  eng::LogWarning(std::string("PanelAnimations: ") + what + " on a missing object");
  return false;
}

}  // namespace

// No starting scale is set, so the object grows from whatever scale it has now and must be at 0 to
// open from nothing. A plain open ends 0.5 s after the call: 0.2 s delay plus 0.3 s duration.
void PanelAnimations::Open(eng::GameObject* target, float delay) {
  eng::Engine::Get().tweens().Scale(target, 1, kOpenDuration).delay(delay).ease(eng::Ease::Spring);
}

// EaseOutBack runs slightly past 0 before it settles, whereas EaseInBack first swells the object a
// little beyond its scale and then shrinks it.
void PanelAnimations::Close(eng::GameObject* target, bool backSwingOut) {
  eng::Engine::Get().tweens().Scale(target, 0, kCloseDuration).ease(backSwingOut ? eng::Ease::EaseOutBack
                                                                               : eng::Ease::EaseInBack);
}

void PanelAnimations::SetBackdrop(eng::GameObject* panel, bool on) {
  if (auto* backdrop = panel->GetComponent<eng::Image>())
    backdrop->SetEnabled(on);
  else
    eng::LogWarning("PanelAnimations: black-mask panel " + panel->name() + " has no backdrop image");
}

void PanelAnimations::OpenPanelWithAnim(eng::GameObject* Panel) {
  if (Usable(Panel, "OpenPanelWithAnim")) Open(Panel, kOpenDelay);
}

void PanelAnimations::ClosePanelWithAnim(eng::GameObject* Panel) {
  if (Usable(Panel, "ClosePanelWithAnim")) Close(Panel, false);
}

void PanelAnimations::OpenButtonsWithAnim(eng::GameObject* Btn) {
  if (Usable(Btn, "OpenButtonsWithAnim")) Open(Btn, kOpenDelay);
}

void PanelAnimations::CloseButtonsWithAnim(eng::GameObject* Btn) {
  if (Usable(Btn, "CloseButtonsWithAnim")) Close(Btn, false);
}

void PanelAnimations::OpenPanelWithBlackBgAnim(eng::GameObject* Panel) {
  if (!Usable(Panel, "OpenPanelWithBlackBgAnim")) return;
  SetBackdrop(Panel, true);
  // A panel without children gets its backdrop and nothing else.
  if (auto* box = Panel->GetChild(0)) Open(box, 0);
}

void PanelAnimations::ClosePanelWithBlackBgAnim(eng::GameObject* Panel) {
  if (!Usable(Panel, "ClosePanelWithBlackBgAnim")) return;
  if (auto* box = Panel->GetChild(0)) Close(box, true);
  SetBackdrop(Panel, false);
}

void PanelAnimations::BlackMaskPanelDefaultChange(eng::GameObject* panel) {
  if (!Usable(panel, "BlackMaskPanelDefaultChange")) return;
  if (auto* box = panel->GetChild(0)) {
    // An empty scale tween replaces a running open, which would otherwise bring the box back.
    eng::Engine::Get().tweens().Scale(box, 0, 0);
    box->rect().SetScale(0);
  }
  SetBackdrop(panel, false);
  panel->rect().SetScale(1);
}
