/*
 * Connects Teen Patti to the scene manager and to the incoming events at start-up. Install
 * registers the lobby and table builders, calls BindSlots and then installs the hidden-cards mask.
 * BindSlots installs the protocol and ties the handler slots to methods of the table and lobby
 * screens. The bindings take member function pointers and no object, so they can be made before a
 * screen exists.
 */
#include "teenpatti/TeenPattiGame.h"

#include "core/SceneNames.h"
#include "engine/scene/SceneManager.h"
#include "teenpatti/lobby/PlayNowController.h"
#include "teenpatti/lobby/TeenPattiDashBoardScene.h"
#include "teenpatti/lobby/TeenPattiGameManager.h"
#include "teenpatti/lobby/VariationController.h"
#include "teenpatti/protocol/TeenPattiHandlers.h"
#include "teenpatti/protocol/TeenPattiProtocol.h"
#include "teenpatti/table/HiddenCardsMask.h"
#include "teenpatti/table/TeenPattiMatchController.h"
#include "teenpatti/table/TeenPattiPlayScene.h"

namespace teenpatti {

// A new event slot for these screens is bound here and not in Install, because callers that build
// the scenes themselves run this function alone.
void BindSlots() {
  TeenPattiProtocol::Install();
  auto& s = TeenPattiHandlers::screens;
  using Table = TeenPattiMatchController;
  auto& t = s.TeenPattiMatchController;
  t.OnReceiveChips.BindInst(&Table::OnReceiveChips);
  t.OnReceiveNU.BindInst(&Table::OnReceiveNU);
  t.onReceivePack.BindInst(&Table::onReceivePack);
  t.OnReceiveRespondeSideSHow.BindInst(&Table::OnReceiveRespondeSideSHow);
  t.OnReceiveSideSHow.BindInst(&Table::OnReceiveSideSHow);
  t.ReceiveRJTT.BindInst(&Table::ReceiveRJTT);
  t.ReceiveGTIEvent.BindInst(&Table::ReceiveGTIEvent);
  // The one slot here bound with BindRoutine; the others use BindInst.
  t.onReceiveSCData.BindRoutine(&Table::onReceiveSCData);
  t.onReceiveSee_Cards.BindInst(&Table::onReceiveSee_Cards);
  t.SetGameStartTxt.BindInst(&Table::SetGameStartTxt);
  t.OnReceiveShowCards.BindInst(&Table::OnReceiveShowCards);
  t.CloseGameStarttxt.BindInst(&Table::CloseGameStarttxt);
  // The slot and the method differ in spelling here, SetActive_player against SetActivePlayer,
  // while the other pairs share one name.
  t.SetActive_player.BindInst(&Table::SetActivePlayer);
  t.WhenTimerStarted.BindInst(&Table::WhenTimerStarted);
  t.OnReceiveUC.BindInst(&Table::OnReceiveUC);
  t.onReceiveWatchPLayerEvent.BindInst(&Table::onReceiveWatchPLayerEvent);
  t.OnReceiveWaitForPlayer.BindInst(&Table::OnReceiveWaitForPlayer);
  t.OnReceiveWinner.BindInst(&Table::OnReceiveWinner);
  t.OnReceiveRemove_USER.BindInst(&Table::OnReceiveRemove_USER);
  s.TeenPattiGameManager.onReceive_Error_Event.BindInst(&TeenPattiGameManager::onReceive_Error_Event);
  s.TeenPattiGameManager.onReceive_IC_Event.BindInst(&TeenPattiGameManager::onReceive_IC_Event);
  s.TeenPattiGameManager.OnReceivePLAYTP.BindInst(&TeenPattiGameManager::OnReceivePLAYTP);
  s.PlayNowController.OnReceive_BVL_Event.BindInst(&PlayNowController::OnReceive_BVL_Event);
  s.VariationController.OnReceive_GV_Event.BindInst(&VariationController::OnReceive_GV_Event);
}

void Install(eng::SceneManager& scenes) {
  scenes.Register(SceneNames::TeenpattiDashBoard, BuildTeenPattiDashBoard);
  // The table's ways back name the lobby with a capital P.
  scenes.Alias(SceneNames::TeenPattiDashBoard, SceneNames::TeenpattiDashBoard);
  scenes.Register(SceneNames::TeenPattiPlay, BuildTeenPattiPlay);
  BindSlots();
  HiddenCardsMask::Install();
}

}  // namespace teenpatti
