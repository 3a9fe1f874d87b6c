#pragma once

namespace eng {
class SceneManager;
}

namespace ludo {

// Registers the Ludo scenes and the Ludo events (LudoProtocol) and binds the Ludo slots
// (LudoHandlers); called once from app/ at start-up.
void Install(eng::SceneManager& scenes);

}  // namespace ludo
