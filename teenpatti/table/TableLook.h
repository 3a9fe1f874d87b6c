#pragma once
#include <string>

namespace eng {
class GameObject;
class Button;
}  // namespace eng

// Hidden is scale zero and shown is scale one; the objects stay active. Hiding stops the object's
// scale tweens, so what is hidden stays hidden. Each call tolerates a missing object, so a seat or
// table without some mark still works.
struct TableLook {
  static void Hide(eng::GameObject* object);
  static void Show(eng::GameObject* object);
  static bool Shown(const eng::GameObject* object);
  static void SetActive(eng::GameObject* object, bool active);
  // The text of `object`'s child `child` (or of the object itself with child -1).
  static void SetText(eng::GameObject* object, const std::string& text, int child = -1);
  static void SetInteractable(eng::Button* button, bool on);
};
