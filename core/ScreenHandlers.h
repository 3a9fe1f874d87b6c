#pragma once
#include "core/HandlerSlots.h"

// The handlers of the server events that the shell's screens own, by controller and method.
// The dispatcher (SocketEventReceiver) calls them; the shell binds them at install, with
// BindInst so that an event for a screen that is not loaded is dropped. Each game keeps its own
// in its protocol folder (LudoHandlers, TambolaHandlers, TeenPattiHandlers).
struct ScreenHandlers : HandlerSlots {
  static SlotTable& Table() {
    static SlotTable table("shell");
    return table;
  }

  struct {
    TextSlot OpenLoadingScreen{Table(), "LoadingOverlay::OpenLoadingScreen"};
    CallSlot CloseLoadingScreen{Table(), "LoadingOverlay::CloseLoadingScreen"};
  } LoadingOverlay;
  struct {
    DataSlot OnClickReceiveSPError{Table(), "Login::OnClickReceiveSPError"};
  } Login;
  struct {
    TextSlot SetUlt{Table(), "LoginProccess::Ult"};
  } LoginProccess;
  struct {
    DataSlot OnReceive_PD_Event{Table(), "CoinStoreController::OnReceive_PD_Event"};
  } CoinStoreController;
  struct {
    DataSlot OnReceiveMPData{Table(), "StatisticsController::OnReceiveMPData"};
  } StatisticsController;
};
