#include "ludo/LudoGame.h"

#include "ludo/lobby/LudoLobby.h"

namespace ludo {

void Install(eng::SceneManager& scenes) { InstallLobby(scenes); }

}  // namespace ludo
