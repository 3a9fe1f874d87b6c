#pragma once

namespace eng {
class SceneManager;
}

namespace tambola {

// Registers the Tambola scenes and binds the Tambola slots (TambolaHandlers); called once from app/
// at start-up.
void Install(eng::SceneManager& scenes);

}  // namespace tambola
