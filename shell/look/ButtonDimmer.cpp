#include "shell/look/ButtonDimmer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

void ButtonDimmer::Update() {
  if (auto* button = gameObject().GetComponent<eng::Button>()) gameObject().alpha = button->interactable ? 1 : kDimmed;
}
