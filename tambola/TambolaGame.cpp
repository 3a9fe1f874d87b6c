/*
 * Connects the Tambola classes to the slots through which the protocol handlers and the pause
 * steps reach them. Install registers the two scene builders and then calls BindSlots, which
 * registers the events and fills the slots. The slots hold functions rather than screen objects,
 * so binding can happen before a lobby or table has been built.
 */
#include "tambola/TambolaGame.h"

#include "core/PauseSteps.h"
#include "core/SceneNames.h"
#include "engine/scene/SceneManager.h"
#include "tambola/lobby/TambolaDashBoardScene.h"
#include "tambola/lobby/TambolaGameManager.h"
#include "tambola/protocol/TambolaHandlers.h"
#include "tambola/protocol/TambolaProtocol.h"
#include "tambola/room/TambolaCreateJoinController.h"
#include "tambola/snapshot/TableSnapshots.h"
#include "tambola/table/TambolaMatchController.h"
#include "tambola/table/TambolaPlayScene.h"

namespace tambola {

void BindSlots() {
  TambolaProtocol::Install();
  auto& s = TambolaHandlers::screens;
  // The readers are bound as functions of their own, with no screen instance, unlike the member
  // functions given to BindInst below.
  s.Readers.GTIT_Data.Bind(TableSnapshots::GTIT_Data);
  s.Readers.setJTTData.Bind(TableSnapshots::setJTTData);
  s.Readers.set_RJTT_GTI_Data.Bind(TableSnapshots::set_RJTT_GTI_Data);
  s.Readers.TADT_DATA_SET.Bind(TableSnapshots::TADT_DATA_SET);

  auto& table = s.TambolaMatchController;
  table.OnReceiveCLAIM.BindInst(&TambolaMatchController::OnReceiveCLAIM);
  table.OnReceiveCN.BindInst(&TambolaMatchController::OnReceiveCN);
  table.OnReceiveDeleteTicket.BindInst(&TambolaMatchController::OnReceiveDeleteTicket);
  table.OnReceiveLTT.BindInst(&TambolaMatchController::OnReceiveLTT);
  table.OnReceiveWINT.BindInst(&TambolaMatchController::OnReceiveWINT);
  // The table is looked up on each call and not captured, because it comes and goes with its
  // scene. The result tells the caller whether a live table took the call: no table, or a
  // destroyed one, gives false.
  PauseSteps::screens.TambolaMatchController.stopTimer.Bind([] {
    auto* t = TambolaMatchController::Inst;
    if (!t || t->destroyed()) return false;
    t->stopTimer();
    return true;
  });
  // Without a live table the answer is false, so a caller on another screen sees no winner.
  table.isWinner.Bind([] {
    auto* t = TambolaMatchController::Inst;
    return t && !t->destroyed() && t->isWinner;
  });

  auto& lobby = s.TambolaGameManager;
  lobby.OnReceiveFTAJ.BindInst(&TambolaGameManager::OnReceiveFTAJ);
  lobby.OnReceiveGAT.BindInst(&TambolaGameManager::OnReceiveGAT);
  lobby.OnReceiveIC_CHIPS.BindInst(&TambolaGameManager::OnReceiveIC_CHIPS);

  auto& room = s.TambolaCreateJoinController;
  room.onReceive_DJB_Event.BindInst(&TambolaCreateJoinController::onReceive_DJB_Event);
  room.onReceiveIFPTEvent.BindInst(&TambolaCreateJoinController::onReceiveIFPTEvent);
  room.onReceive_RFPT_Event.BindInst(&TambolaCreateJoinController::onReceive_RFPT_Event);
  room.onReceiveWFPEvent.BindInst(&TambolaCreateJoinController::onReceiveWFPEvent);
  room.openAlertPopup.BindInst(&TambolaCreateJoinController::openAlertPopup);
}

void Install(eng::SceneManager& scenes) {
  scenes.Register(SceneNames::TambolaDashBoard, BuildTambolaDashBoard);
  scenes.Register(SceneNames::TambolaPlay, BuildTambolaPlay);
  BindSlots();
}

}  // namespace tambola
