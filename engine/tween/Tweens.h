#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/tween/Ease.h"

namespace eng {

enum class TweenKind { Move, Scale, Rotate, Fade, Value, RotateY };

// Runs tweens in game time, after routines. A tween ends with its object. When a move, scale,
// rotate or fade tween begins (after its delay) it replaces the older tweens of its kind on its
// object, running or still waiting: the latest asked for wins. Lookups by object or id cost what
// that object has, not what runs.
class Tweens {
 public:
  class Handle {
   public:
    Handle(Tweens* owner, int id) : owner_(owner), id_(id) {}
    Handle& delay(float seconds);
    Handle& ease(Ease curve);
    Handle& onUpdate(std::function<void(Vec2)> fn);
    Handle& onComplete(std::function<void()> fn);
    int id() const { return id_; }

   private:
    Tweens* owner_;
    int id_;
  };

  // Uniform scale to `to`.
  Handle Scale(GameObject* target, float to, float duration);
  Handle Scale(GameObject* target, Vec2 to, float duration);
  // The anchored position to `to`.
  Handle Move(GameObject* target, Vec2 to, float duration);
  // The world position (GameObject::position) to `to`, in a straight line on the canvas.
  Handle MoveWorld(GameObject* target, Vec2 to, float duration);
  Handle Rotate(GameObject* target, float toDegrees, float duration);
  // The turn about the vertical axis (RectTransform::rotationY) to `toDegrees`.
  Handle RotateY(GameObject* target, float toDegrees, float duration);
  Handle Fade(GameObject* target, float toAlpha, float duration);
  // A value from `from` to `to`, handed to onUpdate each frame; owned by `owner`.
  Handle Value(GameObject* owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onUpdate);

  void Cancel(int id);
  void Cancel(GameObject* target);  // every tween of the object, without completion calls
  // Every tween of a kind, of one object or (nullptr) of every object, without completion calls.
  void Cancel(TweenKind kind, GameObject* target = nullptr);
  bool IsTweening(GameObject* target) const;
  std::size_t count() const { return tweens_.size(); }
  // Tweens looked at by the lookups of one object so far, for tests that bound their cost.
  std::uint64_t targetVisits() const { return targetVisits_; }

  void Tick(float dt);
  void Clear();

 private:
  struct Tween {
    int id;
    Ref<GameObject> target;
    TweenKind kind;
    Vec2 from, to;
    float duration, delay = 0, elapsed = 0;
    Ease curve = Ease::Linear;
    bool begun = false, cancelled = false;
    bool world = false;  // a move in world space
    std::function<void(Vec2)> update;
    std::function<void()> complete;
  };
  Handle add(GameObject* target, TweenKind kind, Vec2 to, float duration);
  Tween* find(int id);
  // Calls `fn` with each listed tween of `target` (cancelled ones included).
  template <class Self, class Fn>
  static void forTarget(Self& self, const GameObject* target, Fn fn);
  void reindex();
  void begin(Tween& t, GameObject& target);
  Vec2 current(const Tween& t, GameObject& target) const;
  void apply(const Tween& t, GameObject& target, Vec2 value) const;

  std::vector<Tween> tweens_;
  // Position in tweens_ by id, and ids by object; rebuilt when ended tweens are dropped.
  std::unordered_map<int, std::size_t> at_;
  std::unordered_map<const GameObject*, std::vector<int>> byTarget_;
  int next_ = 1;
  mutable std::uint64_t targetVisits_ = 0;
};

}  // namespace eng
