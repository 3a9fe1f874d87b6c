/*
 * Connects Tambola to the shared event dispatcher and game registry. Install resets the table
 * state, registers one row per server event and then the game's entry. A row passes the event's
 * data to a slot in TambolaHandlers, which the screens bind, so this code needs no screen class.
 * The isCN gate links the parts: the entry's returningToTable sets it, and CalledNumber checks it.
 */
#include "tambola/protocol/TambolaProtocol.h"

#include "core/EventDispatcher.h"
#include "core/GameRegistry.h"
#include "core/GS.h"
#include "core/LogMask.h"
#include "core/SceneNames.h"
#include "core/SocketEventReceiver.h"
#include "engine/platform/Log.h"
#include "tambola/protocol/TambolaHandlers.h"
#include "tambola/protocol/TambolaTableState.h"

namespace {

using Json = EventEnvelope;
using Receiver = SocketEventReceiver;

TambolaHandlers& Tambola() { return TambolaHandlers::screens; }

// Dropped while a return to the table waits for its snapshot ("RJTT" lifts the gate).
void CalledNumber(const Json& d) {
  // Returning here also skips CloseOverlay, so an overlay that is up during the return stays up.
  if (TambolaTableState::Get().isCN) return;
  eng::LogInfo("get_____CNN__________");
  Tambola().TambolaMatchController.OnReceiveCN(d);
  // Closed after the handler, so the number is handled before the overlay goes.
  Receiver::CloseOverlay();
}

void RegisterRows() {
  // Event and slot names do not always match: "REPT" calls onReceive_RFPT_Event, and "CPTT" shares
  // OnReceiveFTAJ with "FTAJT". "IC" is tied to the dashboard scene, where the chips popup lives.
  EventDispatcher::For("tambola")
      .On("CLAIM", [](const Json& d) { Tambola().TambolaMatchController.OnReceiveCLAIM(d); })
      .On("CN", CalledNumber)
      .On("CPTT", [](const Json& d) { Receiver::Refusal(Tambola().TambolaGameManager.OnReceiveFTAJ, d); })
      .On("DJB", [](const Json&) { Tambola().TambolaCreateJoinController.onReceive_DJB_Event(); })
      .On("DLT", [](const Json& d) { Tambola().TambolaMatchController.OnReceiveDeleteTicket(d); })
      .On("FTAJT", [](const Json& d) { Receiver::Refusal(Tambola().TambolaGameManager.OnReceiveFTAJ, d); })
      .On("GAT", [](const Json& d) { Tambola().TambolaGameManager.OnReceiveGAT(d); })
      .On("GTIT", [](const Json& d) { Tambola().Readers.GTIT_Data(d); })
      .On("IFPT", [](const Json& d) { Tambola().TambolaCreateJoinController.onReceiveIFPTEvent(d); })
      .On("JTT", [](const Json& d) { Tambola().Readers.setJTTData(d); })
      .On("LTT", [](const Json& d) { Tambola().TambolaMatchController.OnReceiveLTT(d); })
      .On("PSCOT", [](const Json&) { Receiver::LoadNow(SceneNames::TambolaPlay); })
      .On("REPT", [](const Json&) { Tambola().TambolaCreateJoinController.onReceive_RFPT_Event(); })
      // The table snapshot; also clears the "CN" gate once applied (its reader's part).
      .On("RJTT",
          [](const Json& d) {
            eng::LogInfo("EN_my goddD___________________________" + LogMask::Text(d));
            Tambola().Readers.set_RJTT_GTI_Data(d);
          })
      .On("TADT", [](const Json& d) { Tambola().Readers.TADT_DATA_SET(d); })
      .On("WFP", [](const Json& d) { Tambola().TambolaCreateJoinController.onReceiveWFPEvent(d); })
      .On("WINT", [](const Json& d) { Tambola().TambolaMatchController.OnReceiveWINT(d); })
      .OnScene("IC", SceneNames::TambolaDashBoard, [](const Json&) { Tambola().TambolaGameManager.OnReceiveIC_CHIPS(); });
}

}  // namespace

void TambolaProtocol::Install() {
  // Reset comes first, so a gate left set by an earlier run cannot swallow the numbers of this
  // one.
  TambolaTableState::Reset();
  RegisterRows();
  GameEntry entry;
  entry.game = GS::GameSelection::Tambola;
  entry.serverName = "Tambola";
  entry.open = &GS::TambolaStatus;
  entry.tableScene = SceneNames::TambolaPlay;
  // The numbers called meanwhile wait until the table's snapshot is applied.
  entry.returningToTable = [] { TambolaTableState::Get().isCN = true; };
  entry.roomAlert = [](const std::string& msg) { Tambola().TambolaCreateJoinController.openAlertPopup(msg); };
  // A pointer into the static slot set, so it stays valid after entry is moved away.
  entry.resultIn = &Tambola().TambolaMatchController.isWinner;
  GameRegistry::Register(std::move(entry));
}
