#pragma once

namespace eng {
class SceneManager;
}

namespace ludo {

// Registers the Ludo lobby scene and binds the slots of its screens.
void InstallLobby(eng::SceneManager& scenes);

}  // namespace ludo
