/*
 * Wires the Ludo game into the engine by connecting slots in LudoHandlers::screens to the code
 * that answers them. Table events go to LudoTableEvents functions, while match, chat and emoji
 * events go to members of their controllers. Nothing is handled here: each binding only decides
 * who is called later.
 */
#include "ludo/LudoGame.h"

#include "core/SceneNames.h"
#include "engine/scene/SceneManager.h"
#include "ludo/lobby/LudoLobby.h"
#include "ludo/lobby/PrivateRoomSeat.h"
#include "ludo/match/ChatScreenController.h"
#include "ludo/match/LudoEmojiController.h"
#include "ludo/protocol/LudoHandlers.h"
#include "ludo/protocol/LudoProtocol.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoPlayScene.h"
#include "ludo/table/LudoTableEvents.h"

namespace ludo {

void Install(eng::SceneManager& scenes) {
  InstallLobby(scenes);
  scenes.Register(SceneNames::LudoPlay, BuildLudoPlay);
  LudoProtocol::Install();

  auto& s = LudoHandlers::screens;
  // One slot feeds two readers from the same envelope: the table takes the data first, then the
  // private room seating.
  s.Readers.Set_GTI_Data.Bind([](const EventEnvelope& d) {
    LudoTableEvents::Set_GTI_Data(d);
    SeatInPrivateRoom(d);
  });
  s.Readers.TAD_DATA_SET.Bind(LudoTableEvents::TAD_DATA_SET);
  s.Readers.UTS_Set_Data.Bind(LudoTableEvents::UTS_Set_Data);
  s.Readers.RC_Set_Data.Bind(LudoTableEvents::RC_Set_Data);
  s.Readers.MUK_SET_DATA.Bind(LudoTableEvents::MUK_SET_DATA);
  s.Readers.KUK_SET.Bind(LudoTableEvents::KUK_SET);
  s.Readers.RJT_GTI_SET.BindRoutine(&LudoMatchController::RJT_GTI_SET);
  s.GameManager.OnReceiveSMIT.BindInst(&GameManager::OnReceiveSMIT);
  s.GameManager.OnReceiveWinnerevent.BindInst(&GameManager::OnReceiveWinnerevent);
  // Inst is tested before it is used, so the answer is false when there is no GameManager or it is
  // already destroyed.
  s.GameManager.isWinner.Bind([] { return GameManager::Inst && !GameManager::Inst->destroyed() && GameManager::Inst->isWinner; });
  s.ChatScreenController.OnReceive_MsgCell.BindInst(&ChatScreenController::OnReceive_MsgCell);
  s.LudoEmojiController.OnReceiveEmojiEvent.BindInst(&LudoEmojiController::OnReceiveEmojiEvent);
  // The names differ across this binding: RESET_turn runs TUT, and RemovePlayerWhenDisconnect
  // below runs LT.
  s.LudoMatchController.RESET_turn.Bind(LudoTableEvents::TUT);
  s.LudoMatchController.RemovePlayerWhenDisconnect.Bind(LudoTableEvents::LT);
}

}  // namespace ludo
