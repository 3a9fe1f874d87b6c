/*
 * Sets the object's alpha from the button's interactable flag every frame, looking the button up
 * again when the handle is empty or points into another object.
 */
#include "shell/look/ButtonDimmer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

void ButtonDimmer::Update() {
  eng::Button* button = button_.get();
  if (!button || &button->gameObject() != &gameObject()) button_ = button = gameObject().GetComponent<eng::Button>();
  if (button) gameObject().alpha = button->interactable ? 1 : kDimmed;
}
