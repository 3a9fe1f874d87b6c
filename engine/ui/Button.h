#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/Color.h"

namespace eng {

// Raises onClick when a press and release land on it. A button that is not interactable is
// drawn dimmed and ignores taps, but still blocks what lies beneath it. The tint applies to the
// graphics on the button's own object. A button is a raycast target over its whole rectangle.
class Button : public Component {
 public:
  Event<> onClick;
  bool interactable = true;
  Color pressedTint{200, 200, 200, 255};
  Color disabledTint{150, 150, 150, 200};

  // The multiplier for this object's graphics in the button's current state.
  Color tint() const;
  bool pressed() const { return pressed_; }
  // Raises onClick when interactable and active; true when it did.
  bool Click();

  void AddLook(LookHash& look) const override { look.Add(tint()); }
  std::shared_ptr<Component> Clone() const override;

 private:
  friend class EventSystem;
  bool pressed_ = false;
};

}  // namespace eng
