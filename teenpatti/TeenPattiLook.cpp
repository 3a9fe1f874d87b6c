/*
 * Builds a centred picture under the given parent; it is no raycast target, so a picture laid over
 * a button does not take the button's taps.
 */
#include "teenpatti/TeenPattiLook.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

eng::GameObject* TeenPattiLook::Picture(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                                        eng::Vec2 position, eng::Vec2 size, eng::Color color) {
  auto* object = parent.AddChild(name);
  auto* image = object->AddComponent<eng::Image>(sprite, color);
  image->raycastTarget = false;
  image->preserveAspect = true;
  object->rect().Place({0.5f, 0.5f}, position, size);
  return object;
}
