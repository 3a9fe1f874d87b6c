#pragma once
#include <vector>

namespace eng {

class Component;
class GameObject;

// The per-frame walk of the tree: Start for components that have not started, then Update of
// every active, enabled component. Components added during the walk start next frame.
class Lifecycle {
 public:
  void Update(const std::vector<GameObject*>& roots);
  void BroadcastPause(const std::vector<GameObject*>& roots, bool paused);

 private:
  void collect(GameObject& object);
  std::vector<Component*> live_;
};

}  // namespace eng
