#include "ludo/LudoGame.h"

#include "core/GS.h"
#include "core/LudoHandlers.h"
#include "core/SceneNames.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "ludo/lobby/LudoLobby.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoPlayScene.h"

namespace ludo {

namespace {

// Server table events never reach a game played on this device.
bool LocalGame() { return GS::Inst && GS::Inst->gameType == GS::GameType::OFFLINELOCAL; }

}  // namespace

void Install(eng::SceneManager& scenes) {
  InstallLobby(scenes);
  scenes.Register(SceneNames::LudoPlay, BuildLudoPlay);

  auto& s = LudoHandlers::screens;
  s.LudoMatchController.RESET_turn.Bind([] {
    auto* mc = LudoMatchController::Inst;
    if (LocalGame() || !mc) return eng::LogWarning("TUT: no online table loaded, event dropped");
    mc->RESET_turn();
  });
  s.LudoMatchController.RemovePlayerWhenDisconnect.Bind([](int si) {
    auto* mc = LudoMatchController::Inst;
    if (LocalGame() || !mc) return eng::LogWarning("LT: no online table loaded, event dropped");
    if (si < 0 || si > 3) return eng::LogWarning("LT: seat " + std::to_string(si) + " out of range");
    mc->RemovePlayerWhenDisconnect(si);
  });
}

}  // namespace ludo
