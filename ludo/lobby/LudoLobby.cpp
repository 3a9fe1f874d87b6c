/*
 * Registers the lobby scene and connects server events and pause steps to the lobby's screens. The
 * slots are bound by member pointer, with no object passed, so this can run before a lobby scene
 * exists.
 */
#include "ludo/lobby/LudoLobby.h"

#include "core/PauseSteps.h"
#include "core/SceneNames.h"
#include "engine/scene/SceneManager.h"
#include "ludo/lobby/CreateSearchingPlayer.h"
#include "ludo/lobby/LobbyScene.h"
#include "ludo/lobby/LudoGameManager.h"
#include "ludo/lobby/PlayWithFriendsController.h"
#include "ludo/protocol/LudoHandlers.h"

namespace ludo {

void InstallLobby(eng::SceneManager& scenes) {
  scenes.Register(SceneNames::LudoDashBoard, BuildLudoDashBoard);
  auto& s = LudoHandlers::screens;
  s.LudoGameManager.OnReceiveFTAJ.BindInst(&LudoGameManager::OnReceiveFTAJ);
  s.LudoGameManager.OnRecieve_GMDS_Data.BindInst(&LudoGameManager::OnRecieve_GMDS_Data);
  s.LudoGameManager.OnRecieve_GWA_Data.BindInst(&LudoGameManager::OnRecieve_GWA_Data);
  s.LudoGameManager.OnReceiveIC_CHIPS.BindInst(&LudoGameManager::OnReceiveIC_CHIPS);
  s.Readers.setJTData.Bind(&CreateSearchingPlayer::setJTData);
  s.CreateSearchingPlayer.OnReceivePTT_StartTimers.BindInst(&CreateSearchingPlayer::OnReceivePTT_StartTimers);
  s.CreateSearchingPlayer.OnReceivePTT_T_R_Event.BindInst(&CreateSearchingPlayer::OnReceivePTT_T_R_Event);
  auto& pause = PauseSteps::screens.CreateSearchingPlayer;
  // Written out as a lambda because it gives back a value: without a create waiting screen, or
  // with one already destroyed, the caller gets nullopt, which differs from a real count of 0.
  pause.Startsec.Bind([]() -> std::optional<int> {
    auto* screen = CreateSearchingPlayer::Inst;
    if (!screen || screen->destroyed()) return std::nullopt;
    return screen->Startsec;
  });
  pause.stopTimer.BindInst(&CreateSearchingPlayer::stopTimer);
  pause.DisplayCurrentSec.BindInst(&CreateSearchingPlayer::DisplayCurrentSec);
  s.PlayWithFriendsController.openAlertPopup.BindInst(&PlayWithFriendsController::openAlertPopup);
}

}  // namespace ludo
