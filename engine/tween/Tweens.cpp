/*
 * Runs timed changes of an object's position, scale, rotation, alpha or a caller's value. The
 * factory methods only append an entry; Tick uses up its delay, lets begin read the starting
 * value, then eases, applies and calls back. Handles keep an id and look the entry up on each
 * call, because the vector can move or drop it. Cancelled and finished entries share one flag and
 * are erased at the end of Tick, so indices hold while callbacks run.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace eng {

namespace {
// Frame deltas add up with rounding; a tween this close to its end has ended.
constexpr float kEpsilon = 1e-5f;
}  // namespace

// Like the other setters, does nothing once the tween is erased.
Tweens::Handle& Tweens::Handle::delay(float seconds) {
  if (auto* t = owner_->find(id_)) t->delay = std::max(0.0f, seconds);
  return *this;
}

Tweens::Handle& Tweens::Handle::ease(Ease curve) {
  if (auto* t = owner_->find(id_)) t->curve = curve;
  return *this;
}

Tweens::Handle& Tweens::Handle::onUpdate(std::function<void(Vec2)> fn) {
  if (auto* t = owner_->find(id_)) t->update = std::move(fn);
  return *this;
}

Tweens::Handle& Tweens::Handle::onComplete(std::function<void()> fn) {
  if (auto* t = owner_->find(id_)) t->complete = std::move(fn);
  return *this;
}

Tweens::Tween* Tweens::find(int id) {
  for (auto& t : tweens_)
    if (t.id == id) return &t;
  return nullptr;
}

Tweens::Handle Tweens::add(GameObject* target, TweenKind kind, Vec2 to, float duration) {
  Tween t;
  t.id = next_++;
  t.target = Ref<GameObject>(target);
  t.kind = kind;
  t.to = to;
  // A zero duration is allowed: the tween jumps to its end on the first tick after its delay.
  t.duration = std::max(0.0f, duration);
  tweens_.push_back(std::move(t));
  return Handle(this, tweens_.back().id);
}

Tweens::Handle Tweens::Scale(GameObject* target, float to, float duration) {
  return add(target, TweenKind::Scale, {to, to}, duration);
}

Tweens::Handle Tweens::Scale(GameObject* target, Vec2 to, float duration) {
  return add(target, TweenKind::Scale, to, duration);
}

Tweens::Handle Tweens::Move(GameObject* target, Vec2 to, float duration) {
  return add(target, TweenKind::Move, to, duration);
}

Tweens::Handle Tweens::MoveWorld(GameObject* target, Vec2 to, float duration) {
  auto handle = add(target, TweenKind::Move, to, duration);
  find(handle.id())->world = true;
  return handle;
}

Tweens::Handle Tweens::Rotate(GameObject* target, float toDegrees, float duration) {
  // One-number kinds travel in x, and y stays 0.
  return add(target, TweenKind::Rotate, {toDegrees, 0}, duration);
}

Tweens::Handle Tweens::RotateY(GameObject* target, float toDegrees, float duration) {
  return add(target, TweenKind::RotateY, {toDegrees, 0}, duration);
}

Tweens::Handle Tweens::Fade(GameObject* target, float toAlpha, float duration) {
  return add(target, TweenKind::Fade, {toAlpha, 0}, duration);
}

Tweens::Handle Tweens::Value(GameObject* owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onUpdate) {
  auto handle = add(owner, TweenKind::Value, to, duration);
  auto* t = find(handle.id());
  t->from = from;
  t->update = std::move(onUpdate);
  return handle;
}

// The target keeps the value it has reached, and onComplete isn't called.
void Tweens::Cancel(int id) {
  if (auto* t = find(id)) t->cancelled = true;
}

void Tweens::Cancel(GameObject* target) {
  for (auto& t : tweens_)
    if (t.target.get() == target) t.cancelled = true;
}

// A null target cancels this kind on every object.
void Tweens::Cancel(TweenKind kind, GameObject* target) {
  for (auto& t : tweens_)
    if (t.kind == kind && (!target || t.target.get() == target)) t.cancelled = true;
}

void Tweens::begin(Tween& t, GameObject& target) {
  t.begun = true;
  // Read now and not when the tween was added, so a delayed tween starts from where the target is
  // by then. For Value, current hands back the caller's from unchanged.
  t.from = current(t, target);
  if (t.kind == TweenKind::Value) return;
  // The newer tween of a kind takes over: when id 7 begins, an older id 4 moving the same object
  // is cancelled. Local and world moves share a kind, so they replace each other too.
  for (auto& other : tweens_)
    if (other.id < t.id && other.kind == t.kind && other.target.get() == &target) other.cancelled = true;
}

// Counts tweens still in their delay.
bool Tweens::IsTweening(GameObject* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [target](const Tween& t) { return !t.cancelled && t.target.get() == target; });
}

Vec2 Tweens::current(const Tween& t, GameObject& target) const {
  switch (t.kind) {
    case TweenKind::Move: return t.world ? target.position() : target.rect().anchoredPosition;
    case TweenKind::Scale: return target.rect().scale;
    case TweenKind::Rotate: return {target.rect().rotation, 0};
    case TweenKind::RotateY: return {target.rect().rotationY, 0};
    case TweenKind::Fade: return {target.alpha, 0};
    case TweenKind::Value: return t.from;
  }
  return {};
}

void Tweens::apply(const Tween& t, GameObject& target, Vec2 value) const {
  switch (t.kind) {
    case TweenKind::Move:
      if (t.world)
        target.SetPosition(value);
      else
        target.rect().anchoredPosition = value;
      break;
    case TweenKind::Scale: target.rect().scale = value; break;
    case TweenKind::Rotate: target.rect().rotation = value.x; break;
    case TweenKind::RotateY: target.rect().rotationY = value.x; break;
    case TweenKind::Fade: target.alpha = value.x; break;
    case TweenKind::Value: break;
  }
}

void Tweens::Tick(float dt) {
  // Tweens added by a callback start next frame.
  for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
    Tween& t = tweens_[i];
    GameObject* target = t.target.get();
    if (t.cancelled || !target) {
      t.cancelled = true;
      continue;
    }
    float step = dt;
    if (t.delay > 0) {
      float used = std::min(t.delay, step);
      t.delay -= used;
      // The rest of the frame goes to the tween: delay 0.03 with dt 0.05 leaves 0.02 of motion.
      step -= used;
      if (t.delay > kEpsilon) continue;
    }
    if (!t.begun) begin(t, *target);
    t.elapsed += step;
    // The first test also keeps a zero duration from being divided by.
    float k = t.elapsed + kEpsilon >= t.duration ? 1 : t.elapsed / t.duration;
    Vec2 value{Evaluate(t.curve, t.from.x, t.to.x, k), Evaluate(t.curve, t.from.y, t.to.y, k)};
    apply(t, *target, value);
    // Copied, as the callback may add tweens and move the vector, freeing the function while it
    // runs; t may dangle afterwards for the same reason, hence tweens_[i] below.
    auto update = t.update;
    if (update) update(value);
    if (k >= 1 && !tweens_[i].cancelled) {
      // Set before complete runs, so IsTweening no longer counts this tween when the callback
      // asks.
      tweens_[i].cancelled = true;
      auto complete = std::move(tweens_[i].complete);
      if (complete) complete();
    }
  }
  std::erase_if(tweens_, [](const Tween& t) { return t.cancelled; });
}

}  // namespace eng
