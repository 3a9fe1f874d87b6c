#pragma once

class DeploymentConfig;

namespace eng {
class SceneManager;
}

// Installs core's events, the shell and every game: their scenes by name, their server events
// and their handler slots. The start-up scene sets up the server link from `deployment`.
void InstallAll(eng::SceneManager& scenes, const DeploymentConfig& deployment);
// The same with the build's deployment settings file.
void InstallAll(eng::SceneManager& scenes);
