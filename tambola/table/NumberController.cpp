/*
 * Awake caches the cell's own image and its first child's text, null without a child.
 */
#include "tambola/table/NumberController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void NumberController::Awake() {
  Ring = gameObject().GetComponent<eng::Image>();
  auto* first = gameObject().GetChild(0);
  numberText = first ? first->GetComponent<eng::Text>() : nullptr;
}
