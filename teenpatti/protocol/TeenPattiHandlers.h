/*
 * Stands between the server events and the screens: the dispatcher's rows call slots, and the
 * screens bind their methods to them, so the protocol code needs no screen headers. Each slot
 * enters itself in one shared table under a "Class::method" label.
 */
#pragma once
#include "core/HandlerSlots.h"

// The handlers of the server events that the Teen Patti screens own. The Teen Patti screens bind
// them at install; the Teen Patti rows of the dispatcher (TeenPattiProtocol) call them.
struct TeenPattiHandlers : HandlerSlots {
  static TeenPattiHandlers screens;

  // A function-local static is built on its first use, so the table exists before the first slot
  // of screens registers in it, whatever order the program's statics start in.
  static SlotTable& Table() {
    static SlotTable table("teenpatti");
    return table;
  }

  // The groups are unnamed structs whose members carry the screen classes' names, so a call
  // through a slot reads like a call on the screen.
  struct {
    DataSlot OnReceiveChips{Table(), "TeenPattiMatchController::OnReceiveChips"};
    DataSlot OnReceiveNU{Table(), "TeenPattiMatchController::OnReceiveNU"};
    // The flag tells two events apart: "PACK" passes true and "timeOutuser" passes false.
    ScreenSlot<void(Data, bool)> onReceivePack{Table(), "TeenPattiMatchController::onReceivePack"};
    DataSlot OnReceiveRespondeSideSHow{Table(), "TeenPattiMatchController::OnReceiveRespondeSideSHow"};
    DataSlot OnReceiveSideSHow{Table(), "TeenPattiMatchController::OnReceiveSideSHow"};
    DataSlot ReceiveRJTT{Table(), "TeenPattiMatchController::ReceiveRJTT"};
    DataSlot ReceiveGTIEvent{Table(), "TeenPattiMatchController::ReceiveGTIEvent"};
    RoutineSlot onReceiveSCData{Table(), "TeenPattiMatchController::onReceiveSCData"};
    DataSlot onReceiveSee_Cards{Table(), "TeenPattiMatchController::onReceiveSee_Cards"};
    IntSlot SetGameStartTxt{Table(), "TeenPattiMatchController::SetGameStartTxt"};
    DataSlot OnReceiveShowCards{Table(), "TeenPattiMatchController::OnReceiveShowCards"};
    CallSlot CloseGameStarttxt{Table(), "TeenPattiMatchController::CloseGameStarttxt"};
    // TeenPattiMatchController::Active_player, a static of the table.
    IntSlot SetActive_player{Table(), "TeenPattiMatchController::Active_player"};
    // Takes a number before the event's data; the "turn" event passes 0.
    ScreenSlot<void(int, Data)> WhenTimerStarted{Table(), "TeenPattiMatchController::WhenTimerStarted"};
    DataSlot OnReceiveUC{Table(), "TeenPattiMatchController::OnReceiveUC"};
    DataSlot onReceiveWatchPLayerEvent{Table(), "TeenPattiMatchController::onReceiveWatchPLayerEvent"};
    // Takes no data, so the contents of "WFPP" are dropped on the way.
    CallSlot OnReceiveWaitForPlayer{Table(), "TeenPattiMatchController::OnReceiveWaitForPlayer"};
    DataSlot OnReceiveWinner{Table(), "TeenPattiMatchController::OnReceiveWinner"};
    DataSlot OnReceiveRemove_USER{Table(), "TeenPattiMatchController::OnReceiveRemove_USER"};
  } TeenPattiMatchController;
  struct {
    DataSlot onReceive_Error_Event{Table(), "TeenPattiGameManager::onReceive_Error_Event"};
    CallSlot onReceive_IC_Event{Table(), "TeenPattiGameManager::onReceive_IC_Event"};
    // Handed as a slot to Receiver::Refusal instead of being called directly by its row.
    DataSlot OnReceivePLAYTP{Table(), "TeenPattiGameManager::OnReceivePLAYTP"};
  } TeenPattiGameManager;
  struct {
    DataSlot OnReceive_BVL_Event{Table(), "PlayNowController::OnReceive_BVL_Event"};
  } PlayNowController;
  struct {
    DataSlot OnReceive_GV_Event{Table(), "VariationController::OnReceive_GV_Event"};
  } VariationController;
};
