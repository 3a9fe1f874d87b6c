#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/PlatformEvent.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace eng {

class GameObject;
class InputField;
class ScrollView;

// Routes pointer and key events to the UI: hit testing walks the tree from the top drawn
// object down (the highest sorting layer first), skipping what is hidden (scale 0), inactive or not a raycast target; a
// blocking image (such as a modal overlay) stops the walk.
class EventSystem {
 public:
  void Handle(const PlatformEvent& event, const std::vector<GameObject*>& roots);
  // The topmost object at a canvas point that takes pointer input, or nullptr.
  GameObject* HitTest(Vec2 point, const std::vector<GameObject*>& roots) const;
  // A finger's tap on the centre of an object: it lands only if that object (or a child of it)
  // is what the hit test finds there. True when a button or field took it.
  bool Tap(GameObject* target, const std::vector<GameObject*>& roots);
  // Focuses the field and replaces its text, as typing would.
  bool Type(GameObject* target, const std::string& text, const std::vector<GameObject*>& roots);
  // Focuses a field from code, as a tap on it would (the device keyboard opens); false for a
  // field that is not interactable, enabled and visible.
  bool Focus(InputField* field);
  // The field that typing goes to: focused, and still visible.
  InputField* focused() const;
  // Ends the focused field's edit.
  void ClearFocus();
  // The back key (Escape on the desktop); the lobbies open their exit popup on it.
  Event<> backPressed;
  // How far (canvas units) a press may travel on a scroll view before it becomes a drag.
  float dragThreshold = 12;

 private:
  void pointerDown(Vec2 at, const std::vector<GameObject*>& roots);
  void pointerMove(Vec2 at);
  void pointerUp(Vec2 at, const std::vector<GameObject*>& roots);
  void wheel(Vec2 at, float notches, const std::vector<GameObject*>& roots);
  void releasePress();
  // A press released on `hit`: clicks its button or focuses its field.
  bool activate(GameObject* hit);

  Ref<InputField> focused_;
  Ref<GameObject> pressed_;  // the button or field under the press
  Ref<ScrollView> dragged_;  // the scroll view a press may drag
  bool down_ = false;
  bool dragging_ = false;
  Vec2 downAt_{}, lastAt_{};
};

}  // namespace eng
