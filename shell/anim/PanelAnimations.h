#pragma once

namespace eng {
class GameObject;
}

// The popup animations every screen shares: a popup grows from nothing with an overshooting
// spring after a short pause and shrinks back quickly with a small backward swing. Each call
// starts a scale tween and returns; the tween belongs to the object and ends with it. A new
// scale tween replaces the one running on the object, so a close started during an open ends
// closed (and the other way round). Hidden means scale 0; nothing here deactivates objects.
//
// A black-mask panel carries its dark full-screen backdrop image and has the popup box as its
// first child; the panel itself stays at scale one.
class PanelAnimations {
 public:
  static constexpr float kOpenDelay = 0.2f;
  static constexpr float kOpenDuration = 0.3f;
  static constexpr float kCloseDuration = 0.1f;

  static void OpenPanelWithAnim(eng::GameObject* Panel);
  static void ClosePanelWithAnim(eng::GameObject* Panel);
  static void OpenButtonsWithAnim(eng::GameObject* Btn);
  static void CloseButtonsWithAnim(eng::GameObject* Btn);
  // Backdrop on, then the box springs open (no delay).
  static void OpenPanelWithBlackBgAnim(eng::GameObject* Panel);
  // The box shrinks; the backdrop goes at once, without waiting for the box.
  static void ClosePanelWithBlackBgAnim(eng::GameObject* Panel);
  // No animation: box at scale 0, backdrop off, panel at scale 1.
  static void BlackMaskPanelDefaultChange(eng::GameObject* panel);

 private:
  static void Open(eng::GameObject* target, float delay);
  static void Close(eng::GameObject* target, bool backSwingOut);
  static void SetBackdrop(eng::GameObject* panel, bool on);
};
