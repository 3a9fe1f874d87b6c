#pragma once
#include <cstdint>
#include <vector>

namespace eng {

class Component;
class GameObject;

// The per-frame walk of the tree: Start for components that have not started, then Update of
// every active, enabled component. Components added during the walk start next frame. The
// list of components is gathered again only when the tree changed (Object::TreeVersion).
class Lifecycle {
 public:
  // Start of every awake component that has not started yet.
  void Start(const std::vector<GameObject*>& roots);
  // Start of those made since, then Update.
  void Update(const std::vector<GameObject*>& roots);
  void BroadcastPause(const std::vector<GameObject*>& roots, bool paused);

 private:
  const std::vector<Component*>& live(const std::vector<GameObject*>& roots);
  std::vector<Component*> live_;
  std::vector<GameObject*> roots_;
  std::uint64_t version_ = 0;
  bool gathered_ = false;
  bool allStarted_ = false;  // every component of `live_` has started
};

}  // namespace eng
