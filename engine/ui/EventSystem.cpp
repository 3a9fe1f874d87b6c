/*
 * Turns platform events into clicks, drags, wheel scrolls and typing. A press, release or wheel
 * turn is hit-tested against the roots, and a walk up from the hit object finds the button, field
 * or scroll view concerned. pointerDown records what it found, pointerMove may turn the press into
 * a drag, and pointerUp activates the target only if no drag began and the release finds the same
 * one. Tap reaches the same activation without a press, and typed text goes to the focused field.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EnabledComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Placement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SortingLayers.h"

namespace eng {

namespace {

// Takes pointer input: a raycast graphic, or a button, field or scroll view over its rectangle.
bool raycastTarget(const GameObject& object) {
  for (auto& c : object.components()) {
    if (!c->enabled() || c->destroyed()) continue;
    auto* g = dynamic_cast<Graphic*>(c.get());
    if ((g && g->raycastTarget) || dynamic_cast<Button*>(c.get()) || dynamic_cast<InputField*>(c.get()) ||
        dynamic_cast<ScrollView*>(c.get()))
      return true;
  }
  return false;
}

// Searches depth first, the last child first and the object itself after its children, so what is
// drawn later wins. An object that takes no input is passed through, and a child may be hit
// outside its parent's rectangle unless a scroll view clips it.
GameObject* hitIn(GameObject& object, const Placement& at, Vec2 point) {
  if (!object.activeSelf() || object.destroyed() || object.rect().hidden()) return nullptr;
  // A scroll view's viewport clips its content for taps as it does for drawing.
  if (EnabledComponent<ScrollView>(object) && !at.Contains(point)) return nullptr;
  // Reverse iterators rather than views::reverse, which clang 14 (the fuzz build) cannot use
  // with this standard library.
  const auto& children = object.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const auto& child = *it;
    if (!child->sortingOrder)  // else hit as its own layer
      if (auto* hit = hitIn(*child, at.Child(child->rect()), point)) return hit;
  }
  return raycastTarget(object) && at.Contains(point) ? &object : nullptr;
}

// The button or field that a press on `hit` belongs to: the nearest on it or its ancestors.
GameObject* selectableOf(GameObject* hit) {
  for (auto* at = hit; at; at = at->parent())
    if (EnabledComponent<Button>(*at) || EnabledComponent<InputField>(*at)) return at;
  return nullptr;
}

ScrollView* scrollViewOf(GameObject* hit) {
  for (auto* at = hit; at; at = at->parent())
    if (auto* sv = EnabledComponent<ScrollView>(*at)) return sv;
  return nullptr;
}

bool within(const GameObject* object, const GameObject* ancestor) {
  for (auto* at = object; at; at = at->parent())
    if (at == ancestor) return true;
  return false;
}

}  // namespace

GameObject* EventSystem::HitTest(Vec2 point, const std::vector<GameObject*>& roots) const {
  Vec2 canvas = CurrentCanvas();
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    if (!*root) continue;
    auto layers = SortingLayers(**root, canvas);
    // The walk starts at the layer's own object and never meets a scroll view above it, so the
    // layer's clip has to be tested here.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
      if (!layer->clipped || layer->clip.contains(point))
        if (auto* hit = hitIn(*layer->object, layer->at, point)) return hit;
  }
  return nullptr;
}

// A hidden or disabled field gets no typing but is not forgotten: focused_ stays set, so typing
// reaches it again once it is back.
InputField* EventSystem::focused() const {
  InputField* field = focused_.get();
  return field && field->enabled() && field->gameObject().visibleInHierarchy() ? field : nullptr;
}

void EventSystem::ClearFocus() {
  if (auto* field = focused_.get()) field->SetFocused(false);
  focused_ = nullptr;
}

bool EventSystem::activate(GameObject* hit) {
  GameObject* target = selectableOf(hit);
  InputField* field = target ? EnabledComponent<InputField>(*target) : nullptr;
  // A tap on a button or on nothing selectable leaves field null, so the old edit ends here,
  // before any onClick handler runs.
  if (focused_.get() && focused_.get() != field) ClearFocus();
  if (!target) return false;
  if (auto* button = EnabledComponent<Button>(*target)) return button->Click();
  return Focus(field);
}

bool EventSystem::Focus(InputField* field) {
  if (!field || !field->interactable || !field->isActiveAndEnabled() || !field->gameObject().visibleInHierarchy())
    return false;
  // Focusing the field that already has the focus skips this, so its edit goes on without an
  // onEndEdit.
  if (focused_.get() != field) ClearFocus();
  focused_ = field;
  field->SetFocused(true);
  return true;
}

bool EventSystem::Tap(GameObject* target, const std::vector<GameObject*>& roots) {
  if (!target || target->destroyed()) return false;
  Vec2 centre = Placement::Of(*target, CurrentCanvas()).screenCenter();
  GameObject* hit = HitTest(centre, roots);
  // No hit at all fails here too, as the walk up from nullptr ends at once.
  if (!within(hit, target)) {
    LogDebug("tap on " + target->path() + " lands on " + (hit ? hit->path() : std::string("nothing")));
    return false;
  }
  // The hit is activated rather than the target, so tapping a panel with a button at its centre
  // clicks that button.
  return activate(hit);
}

bool EventSystem::Type(GameObject* target, const std::string& text, const std::vector<GameObject*>& roots) {
  if (!Tap(target, roots)) return false;
  // Tap also succeeds on a button, which ends the previous focus, so there may be no field to type
  // into.
  InputField* field = focused();
  if (!field) return false;
  // Clearing first and then inserting passes the text through the same filter as typing. Listeners
  // may hear two changes, one to empty and one to the new text.
  field->SetText({});
  field->Insert(text);
  return true;
}

void EventSystem::releasePress() {
  if (auto* object = pressed_.get())
    if (auto* button = EnabledComponent<Button>(*object)) button->pressed_ = false;
  pressed_ = nullptr;
}

void EventSystem::pointerDown(Vec2 at, const std::vector<GameObject*>& roots) {
  // Clears the pressed look left by an earlier press that never got its release.
  releasePress();
  GameObject* hit = HitTest(at, roots);
  GameObject* target = selectableOf(hit);
  if (focused_.get() && (!target || focused_.get() != EnabledComponent<InputField>(*target))) ClearFocus();
  pressed_ = target;
  // A button that is not interactable is still recorded as the target but does not look pressed;
  // Click refuses it on release.
  if (auto* button = target ? EnabledComponent<Button>(*target) : nullptr) button->pressed_ = button->interactable;
  // Looked up from the hit, not from the target, so a press on a button inside a list can still
  // drag the list.
  dragged_ = scrollViewOf(hit);
  down_ = true;
  dragging_ = false;
  downAt_ = lastAt_ = at;
}

void EventSystem::pointerMove(Vec2 at) {
  if (!down_) return;
  ScrollView* sv = dragged_.get();
  // Distance is measured from the press, but scrolling from the last position. With a threshold of
  // 12, a press at y = 0 moved to 10 and then 15 starts the drag at 15 and scrolls by 5, not 15.
  if (sv && !dragging_ && std::hypot(at.x - downAt_.x, at.y - downAt_.y) > dragThreshold) {
    dragging_ = true;
    releasePress();  // a drag is not a click
  }
  if (sv && dragging_) sv->ScrollBy(at - lastAt_);
  lastAt_ = at;
}

void EventSystem::pointerUp(Vec2 at, const std::vector<GameObject*>& roots) {
  // Read before releasePress clears it. All press state is reset before activate, so a click
  // handler finds no press in progress.
  GameObject* pressed = pressed_.get();
  bool click = down_ && !dragging_ && pressed;
  releasePress();
  down_ = dragging_ = false;
  dragged_ = nullptr;
  if (!click) return;
  GameObject* hit = HitTest(at, roots);
  // Compares the selectable objects, not the raw hits, so sliding from a button's label to its
  // icon still clicks.
  if (selectableOf(hit) == pressed) activate(hit);
}

void EventSystem::wheel(Vec2 at, float notches, const std::vector<GameObject*>& roots) {
  ScrollView* sv = scrollViewOf(HitTest(at, roots));
  if (!sv) return;
  float step = notches * sv->wheelStep;
  sv->ScrollBy(sv->vertical ? Vec2{0, step} : Vec2{step, 0});
}

void EventSystem::Handle(const PlatformEvent& event, const std::vector<GameObject*>& roots) {
  using T = PlatformEvent::Type;
  switch (event.type) {
    case T::PointerDown: pointerDown(event.position, roots); break;
    case T::PointerMove: pointerMove(event.position); break;
    case T::PointerUp: pointerUp(event.position, roots); break;
    case T::Wheel: wheel(event.position, event.wheel, roots); break;
    case T::TextInput:
      if (auto* field = focused()) field->Insert(event.text);
      break;
    case T::Backspace:
      if (auto* field = focused()) field->Backspace();
      break;
    case T::Enter: ClearFocus(); break;
    case T::Back: backPressed.Raise(); break;
    case T::Quit:
    case T::Pause:
    case T::Resume: break;
  }
}

}  // namespace eng
