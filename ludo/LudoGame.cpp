#include "ludo/LudoGame.h"

namespace ludo {

void Install(eng::SceneManager&) {}

}  // namespace ludo
