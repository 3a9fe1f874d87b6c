#pragma once

namespace eng {
class SceneManager;
}

namespace teenpatti {

// Registers the Teen Patti scenes and the Teen Patti events (TeenPattiProtocol) and binds the
// Teen Patti slots (TeenPattiHandlers); called once from app/ at start-up.
void Install(eng::SceneManager& scenes);
// Registers the events and binds the slots alone (tests that build the scenes themselves).
void BindSlots();

}  // namespace teenpatti
