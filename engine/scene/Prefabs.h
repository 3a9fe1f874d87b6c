#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

class GameObject;

// Object templates made by code and known by resource path ("TeenPatti/chipPrefab"): a game
// registers each builder at start-up, and each Instantiate builds a fresh copy.
class Prefabs {
 public:
  using Builder = std::function<void(GameObject& root)>;

  void Register(const std::string& path, Builder builder);
  bool Has(std::string_view path) const;
  // A new object named after the path's last part, built apart, then put under `parent` (and
  // woken there when the parent is live); nullptr, logged, for an unknown path or no parent.
  GameObject* Instantiate(std::string_view path, GameObject* parent) const;
  void Clear() { builders_.clear(); }

 private:
  std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace eng
