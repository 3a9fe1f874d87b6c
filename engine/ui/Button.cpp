/*
 * Derives the tint from the button's state and raises onClick.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"

namespace eng {

Color Button::tint() const {
  if (!interactable) return disabledTint;
  return pressed_ ? pressedTint : Color::White;
}

bool Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  onClick.Raise();
  return true;
}

std::shared_ptr<Component> Button::Clone() const {
  auto copy = CloneAs<Button>(*this);
  // The event system releases only the object it recorded, so a clone made during a press would
  // stay drawn as pressed.
  static_cast<Button&>(*copy).pressed_ = false;
  return copy;
}

}  // namespace eng
