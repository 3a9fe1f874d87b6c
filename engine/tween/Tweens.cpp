/*
 * Animates object fields over time. The creating methods append a tween to one vector through add,
 * and Tick advances each one, writes its value to the target and runs its callbacks. Two indexes,
 * from id to position and from target to ids, spare most lookups a search; add extends them and
 * reindex rebuilds them after removals. Ending and cancelling only set a flag, and the tweens
 * leave the vector at the end of Tick, so positions hold while callbacks run.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace eng {

namespace {
// Frame deltas add up with rounding; a tween this close to its end has ended.
constexpr float kEpsilon = 1e-5f;
}  // namespace

// Like the other setters, does nothing once the tween has been removed, so a handle may be kept
// longer than its tween.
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

// The pointer is good only until the next add or removal, either of which may move the tweens.
Tweens::Tween* Tweens::find(int id) {
  auto it = at_.find(id);
  return it == at_.end() ? nullptr : &tweens_[it->second];
}

// Self is Tweens or const Tweens, so one body serves both Cancel and IsTweening.
template <class Self, class Fn>
void Tweens::forTarget(Self& self, const GameObject* target, Fn fn) {
  auto it = self.byTarget_.find(target);
  if (it == self.byTarget_.end()) return;
  for (int id : it->second) {
    auto at = self.at_.find(id);
    if (at == self.at_.end()) continue;
    auto& t = self.tweens_[at->second];
    // The index is keyed by plain address, which a new object may reuse after the old target is
    // freed; the weak handle shows whether the tween really belongs to this one.
    if (t.target.get() != target) continue;
    ++self.targetVisits_;
    fn(t);
  }
}

// Removal shifts the positions of later tweens, so both maps are built anew. Tweens whose target
// is gone get no target entry.
void Tweens::reindex() {
  at_.clear();
  byTarget_.clear();
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    at_.emplace(tweens_[i].id, i);
    if (auto* target = tweens_[i].target.get()) byTarget_[target].push_back(tweens_[i].id);
  }
}

void Tweens::Clear() {
  tweens_.clear();
  reindex();
}

Tweens::Handle Tweens::add(GameObject* target, TweenKind kind, Vec2 to, float duration) {
  Tween t;
  t.id = next_++;
  t.target = Ref<GameObject>(target);
  t.kind = kind;
  t.to = to;
  t.duration = std::max(0.0f, duration);
  // Taken before the push, when the size equals the position the new tween will have.
  at_.emplace(t.id, tweens_.size());
  byTarget_[target].push_back(t.id);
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
  // Setting this after add is early enough, since the start position is read only when the tween
  // begins.
  find(handle.id())->world = true;
  return handle;
}

Tweens::Handle Tweens::Rotate(GameObject* target, float toDegrees, float duration) {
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

void Tweens::Cancel(int id) {
  if (auto* t = find(id)) t->cancelled = true;
}

// Cancelled tweens stop where they are: the target keeps its current value and onComplete is not
// called.
void Tweens::Cancel(GameObject* target) {
  forTarget(*this, target, [](Tween& t) { t.cancelled = true; });
}

void Tweens::Cancel(TweenKind kind, GameObject* target) {
  auto cancel = [kind](Tween& t) {
    if (t.kind == kind) t.cancelled = true;
  };
  // Without a target, this cancels the kind on every object.
  if (target)
    forTarget(*this, target, cancel);
  else
    std::for_each(tweens_.begin(), tweens_.end(), cancel);
}

// Runs when the delay is over, not when the tween is made, so the start value is the one the
// target has by then. Older tweens of the same kind on the target are cancelled only now: a Move
// with a delay of 1 lets an earlier Move go on for that second. Value tweens are exempt, so
// several can run on one owner.
void Tweens::begin(Tween& t, GameObject& target) {
  t.begun = true;
  t.from = current(t, target);
  if (t.kind == TweenKind::Value) return;
  const int id = t.id;
  const TweenKind kind = t.kind;
  forTarget(*this, &target, [id, kind](Tween& other) {
    if (other.id < id && other.kind == kind) other.cancelled = true;
  });
}

// Tweens still in their delay count as well.
bool Tweens::IsTweening(GameObject* target) const {
  bool tweening = false;
  forTarget(*this, target, [&tweening](const Tween& t) { tweening |= !t.cancelled; });
  return tweening;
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

// Kinds with a single number use x alone. A Value tween writes nothing here; its number reaches
// the game through the update callback.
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
      // What the delay leaves of the frame goes to the movement. With a delay of 0.05 and frames
      // of 0.02, the third frame spends 0.01 on the delay and moves the tween by the other 0.01.
      float used = std::min(t.delay, step);
      t.delay -= used;
      step -= used;
      if (t.delay > kEpsilon) continue;
    }
    if (!t.begun) begin(t, *target);
    t.elapsed += step;
    // Snaps to exactly 1 near the end, so completion is not put off by rounding: 0.299995 of 0.3
    // counts as done. A zero duration also takes this branch, which avoids dividing by zero.
    float k = t.elapsed + kEpsilon >= t.duration ? 1 : t.elapsed / t.duration;
    Vec2 value{Evaluate(t.curve, t.from.x, t.to.x, k), Evaluate(t.curve, t.from.y, t.to.y, k)};
    apply(t, *target, value);
    // Copied because the callback may add tweens, and a growing vector would move the function
    // while it runs. The reference t may dangle afterwards, so the code below goes through
    // tweens_[i].
    auto update = t.update;
    if (update) update(value);
    // An update callback that cancels its own tween on the last step also prevents onComplete.
    if (k >= 1 && !tweens_[i].cancelled) {
      // Marked before the callback, so IsTweening called from onComplete no longer counts this
      // tween.
      tweens_[i].cancelled = true;
      auto complete = std::move(tweens_[i].complete);
      if (complete) complete();
    }
  }
  if (std::erase_if(tweens_, [](const Tween& t) { return t.cancelled; }) > 0) reindex();
}

}  // namespace eng
