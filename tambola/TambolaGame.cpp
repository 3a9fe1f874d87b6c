#include "tambola/TambolaGame.h"

namespace tambola {

void Install(eng::SceneManager&) {}

}  // namespace tambola
