#pragma once

class DeploymentConfig;

namespace eng {
class SceneManager;
}

// Every scene of the app by name; the start-up scene sets up the server link from `deployment`.
void RegisterScenes(eng::SceneManager& scenes, const DeploymentConfig& deployment);
// The same with the build's deployment settings file.
void RegisterScenes(eng::SceneManager& scenes);
