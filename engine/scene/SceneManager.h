#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"

namespace eng {

// Scenes are functions that build a tree under the given root. One scene is loaded at a time;
// objects moved to the persistent root survive loads. A load requested during a frame is
// applied once, between update and draw.
class SceneManager {
 public:
  using Builder = std::function<void(GameObject& root)>;

  SceneManager();
  void Register(const std::string& name, Builder builder);
  void Unregister(const std::string& name);
  // Another name that loads the same scene; the active name is the one that was loaded.
  void Alias(const std::string& alias, const std::string& name);
  bool Has(const std::string& name) const;
  // Registered scene names (aliases left out), in name order.
  std::vector<std::string> names() const;

  void LoadScene(const std::string& name);
  bool loadPending() const { return !pending_.empty(); }
  // Applies a requested load; true when a scene was replaced.
  bool ApplyPending();

  const std::string& activeSceneName() const { return active_; }
  // Scenes loaded so far: a scene loaded again has the same name but a higher count.
  int loads() const { return loads_; }
  GameObject* sceneRoot() const { return scene_.get(); }
  GameObject* persistentRoot() const { return persistent_.get(); }
  void DontDestroyOnLoad(GameObject* object);

  // First live object of this name, or "a/b" path from a root object's name; the persistent
  // objects are searched after the scene.
  GameObject* Find(std::string_view nameOrPath) const;
  // The canvas size both roots fill; set from the screen orientation.
  void SetCanvasSize(Vec2 size);
  Vec2 canvasSize() const { return canvas_; }

  // (old scene name, new scene name), raised after the new scene's objects woke.
  Event<const std::string&, const std::string&> activeSceneChanged;

  void Clear();

 private:
  std::shared_ptr<GameObject> makeRoot(const std::string& name) const;

  std::map<std::string, Builder, std::less<>> builders_;
  std::map<std::string, std::string, std::less<>> aliases_;
  std::shared_ptr<GameObject> scene_, persistent_;
  std::string active_, pending_;
  int loads_ = 0;
  Vec2 canvas_{720, 1280};
};

}  // namespace eng
