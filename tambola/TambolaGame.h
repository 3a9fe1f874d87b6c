#pragma once

namespace eng {
class SceneManager;
}

namespace tambola {

// Registers the Tambola scenes and binds the Tambola slots (TambolaHandlers); called once from app/
// at start-up.
void Install(eng::SceneManager& scenes);
// Binds the Tambola slots only (tests that build the scenes themselves).
void BindSlots();

}  // namespace tambola
