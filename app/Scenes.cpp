#include "app/Scenes.h"

#include "engine/scene/SceneManager.h"

void RegisterScenes(eng::SceneManager& scenes) {
  scenes.Register("Splace", [](eng::GameObject&) {});
}
