/*
 * Pairs three scene names with the functions that build them.
 */
#include "app/Scenes.h"

#include "core/DeploymentConfig.h"
#include "core/SceneNames.h"
#include "engine/scene/SceneManager.h"
#include "shell/dashboard/GameSelectionScene.h"
#include "shell/login/LoginScene.h"
#include "shell/splash/SplaceScene.h"

void RegisterScenes(eng::SceneManager& scenes, const DeploymentConfig& deployment) {
  // The lambda holds its own copy of the deployment, since the caller's object may be a temporary,
  // as in the overload below.
  scenes.Register(SceneNames::Splace, [deployment](eng::GameObject& root) { BuildSplace(root, deployment); });
  scenes.Register(SceneNames::Login, BuildLogin);
  scenes.Register(SceneNames::GameSelection, BuildGameSelection);
}

void RegisterScenes(eng::SceneManager& scenes) {
  RegisterScenes(scenes, DeploymentConfig::Load(DeploymentConfig::DefaultPath()));
}
