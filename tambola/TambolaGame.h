#pragma once

namespace eng {
class SceneManager;
}

namespace tambola {

// Registers the Tambola scenes and the Tambola events (TambolaProtocol) and binds the Tambola
// slots (TambolaHandlers); called once from app/ at start-up.
void Install(eng::SceneManager& scenes);
// Registers the events and binds the slots only (tests that build the scenes themselves).
void BindSlots();

}  // namespace tambola
