#pragma once

class DeploymentConfig;

namespace eng {
class SceneManager;
}

namespace shell {

// Registers the shell's scenes (start-up, sign-in, dashboard) and binds its slots; called once
// from app/ at start-up, the start-up scene setting up the server link from `deployment`.
void Install(eng::SceneManager& scenes, const DeploymentConfig& deployment);
// Binds the shell's slots alone (tests that register their own scenes).
void BindSlots();

}  // namespace shell
