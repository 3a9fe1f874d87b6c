#include "app/Scenes.h"

#include "core/SceneNames.h"
#include "engine/scene/SceneManager.h"
#include "shell/dashboard/GameSelectionScene.h"

void RegisterScenes(eng::SceneManager& scenes) {
  scenes.Register("Splace", [](eng::GameObject&) {});
  scenes.Register(SceneNames::GameSelection, BuildGameSelection);
}
