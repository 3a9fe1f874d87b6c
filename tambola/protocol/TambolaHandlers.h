#pragma once
#include "core/HandlerSlots.h"

// The handlers that the Tambola screens own: server events and the table's result flag for the
// jingle player. The Tambola screens bind them at install; the Tambola rows of the dispatcher
// (TambolaProtocol) and the jingle player call them.
struct TambolaHandlers : HandlerSlots {
  static TambolaHandlers screens;

  static SlotTable& Table() {
    static SlotTable table("tambola");
    return table;
  }

  // Table events the dispatcher hands on under its own name.
  struct {
    DataSlot GTIT_Data{Table(), "SocketEventReceiver::GTIT_Data"};
    DataSlot setJTTData{Table(), "SocketEventReceiver::setJTTData"};
    // Also clears the dispatcher's "CN" gate once the snapshot is applied.
    DataSlot set_RJTT_GTI_Data{Table(), "SocketEventReceiver::set_RJTT_GTI_Data"};
    DataSlot TADT_DATA_SET{Table(), "SocketEventReceiver::TADT_DATA_SET"};
  } Readers;
  struct {
    DataSlot OnReceiveCLAIM{Table(), "TambolaMatchController::OnReceiveCLAIM"};
    DataSlot OnReceiveCN{Table(), "TambolaMatchController::OnReceiveCN"};
    DataSlot OnReceiveDeleteTicket{Table(), "TambolaMatchController::OnReceiveDeleteTicket"};
    DataSlot OnReceiveLTT{Table(), "TambolaMatchController::OnReceiveLTT"};
    DataSlot OnReceiveWINT{Table(), "TambolaMatchController::OnReceiveWINT"};
    // A result ("WINT") has arrived at this table: until then the jingle player stays muted.
    FlagSlot isWinner{Table(), "TambolaMatchController::isWinner"};
  } TambolaMatchController;
  struct {
    DataSlot OnReceiveFTAJ{Table(), "TambolaGameManager::OnReceiveFTAJ"};
    DataSlot OnReceiveGAT{Table(), "TambolaGameManager::OnReceiveGAT"};
    CallSlot OnReceiveIC_CHIPS{Table(), "TambolaGameManager::OnReceiveIC_CHIPS"};
  } TambolaGameManager;
  struct {
    CallSlot onReceive_DJB_Event{Table(), "TambolaCreateJoinController::onReceive_DJB_Event"};
    DataSlot onReceiveIFPTEvent{Table(), "TambolaCreateJoinController::onReceiveIFPTEvent"};
    CallSlot onReceive_RFPT_Event{Table(), "TambolaCreateJoinController::onReceive_RFPT_Event"};
    DataSlot onReceiveWFPEvent{Table(), "TambolaCreateJoinController::onReceiveWFPEvent"};
    TextSlot openAlertPopup{Table(), "TambolaCreateJoinController::openAlertPopup"};
  } TambolaCreateJoinController;
};
