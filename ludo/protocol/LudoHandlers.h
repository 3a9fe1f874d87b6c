#pragma once
#include "core/HandlerSlots.h"

// The handlers that the Ludo screens own: server events and the table's result flag for the
// jingle player. The Ludo screens bind them at install; the Ludo rows of the dispatcher
// (LudoProtocol) and the jingle player call them.
struct LudoHandlers : HandlerSlots {
  static LudoHandlers screens;

  static SlotTable& Table() {
    static SlotTable table("ludo");
    return table;
  }

  // Table events the dispatcher hands on under its own name.
  struct {
    DataSlot Set_GTI_Data{Table(), "SocketEventReceiver::Set_GTI_Data"};
    DataSlot setJTData{Table(), "SocketEventReceiver::setJTData"};
    DataSlot KUK_SET{Table(), "SocketEventReceiver::KUK_SET"};
    DataSlot MUK_SET_DATA{Table(), "SocketEventReceiver::MUK_SET_DATA"};
    DataSlot RC_Set_Data{Table(), "SocketEventReceiver::RC_Set_Data"};
    RoutineSlot RJT_GTI_SET{Table(), "SocketEventReceiver::RJT_GTI_SET"};
    DataSlot TAD_DATA_SET{Table(), "SocketEventReceiver::TAD_DATA_SET"};
    DataSlot UTS_Set_Data{Table(), "SocketEventReceiver::UTS_Set_Data"};
  } Readers;
  struct {
    DataSlot OnReceiveFTAJ{Table(), "LudoGameManager::OnReceiveFTAJ"};
    DataSlot OnRecieve_GMDS_Data{Table(), "LudoGameManager::OnRecieve_GMDS_Data"};
    DataSlot OnRecieve_GWA_Data{Table(), "LudoGameManager::OnRecieve_GWA_Data"};
    CallSlot OnReceiveIC_CHIPS{Table(), "LudoGameManager::OnReceiveIC_CHIPS"};
  } LudoGameManager;
  struct {
    IntSlot RemovePlayerWhenDisconnect{Table(), "LudoMatchController::RemovePlayerWhenDisconnect"};
    CallSlot RESET_turn{Table(), "LudoMatchController::RESET_turn"};
  } LudoMatchController;
  struct {
    DataSlot OnReceiveSMIT{Table(), "GameManager::OnReceiveSMIT"};
    DataSlot OnReceiveWinnerevent{Table(), "GameManager::OnReceiveWinnerevent"};
    // A result ("WD") has arrived at this table: until then the jingle player stays muted.
    FlagSlot isWinner{Table(), "GameManager::isWinner"};
  } GameManager;
  struct {
    DataSlot OnReceive_MsgCell{Table(), "ChatScreenController::OnReceive_MsgCell"};
  } ChatScreenController;
  struct {
    DataSlot OnReceiveEmojiEvent{Table(), "LudoEmojiController::OnReceiveEmojiEvent"};
  } LudoEmojiController;
  struct {
    DataSlot OnReceivePTT_StartTimers{Table(), "CreateSearchingPlayer::OnReceivePTT_StartTimers"};
    CallSlot OnReceivePTT_T_R_Event{Table(), "CreateSearchingPlayer::OnReceivePTT_T_R_Event"};
  } CreateSearchingPlayer;
  struct {
    TextSlot openAlertPopup{Table(), "PlayWithFriendsController::openAlertPopup"};
  } PlayWithFriendsController;
};
