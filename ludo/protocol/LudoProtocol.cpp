/*
 * Connects Ludo's server events to the slots that the screens bind. Install fills the "ludo" rows
 * of the dispatcher and then registers the game's entry. When an event arrives, its row looks up a
 * slot in LudoHandlers::screens and calls it with the envelope, with one value read from it or
 * with nothing; PSCO loads the table scene instead. The slot is looked up at the time of the
 * event, so a screen may bind after Install has run.
 */
#include "ludo/protocol/LudoProtocol.h"

#include "core/BasicStuff.h"
#include "core/EventDispatcher.h"
#include "core/GameRegistry.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SocketEventReceiver.h"
#include "engine/platform/Log.h"
#include "ludo/protocol/LudoHandlers.h"

namespace {

using Json = EventEnvelope;
using Receiver = SocketEventReceiver;

LudoHandlers& Ludo() { return LudoHandlers::screens; }

// Only the Ludo table reads it; elsewhere nothing would close the overlay.
void TableData(const Json& d) {
  if (Receiver::ActiveScene() != SceneNames::LudoPlay) {
    eng::LogWarning("TAD outside the Ludo table, dropped");
    return;
  }
  // The overlay opens before the data is handed on, so a handler that closes it finds it open; in
  // the other order it would stay on screen.
  Receiver::OpenOverlay();
  Ludo().Readers.TAD_DATA_SET(d);
}

// CPT and FTAJ share one slot and both pass through Receiver::Refusal. IC is registered for the
// dashboard scene alone.
void RegisterRows() {
  EventDispatcher::For("ludo")
      .On("CPT", [](const Json& d) { Receiver::Refusal(Ludo().LudoGameManager.OnReceiveFTAJ, d); })
      .On("FTAJ", [](const Json& d) { Receiver::Refusal(Ludo().LudoGameManager.OnReceiveFTAJ, d); })
      .On("GACM", [](const Json& d) { Ludo().ChatScreenController.OnReceive_MsgCell(d); })
      .On("GMDS", [](const Json& d) { Ludo().LudoGameManager.OnRecieve_GMDS_Data(d); })
      .On("GTI", [](const Json& d) { Ludo().Readers.Set_GTI_Data(d); })
      .On("GWA", [](const Json& d) { Ludo().LudoGameManager.OnRecieve_GWA_Data(d); })
      .On("JT", [](const Json& d) { Ludo().Readers.setJTData(d); })
      .On("KUK", [](const Json& d) { Ludo().Readers.KUK_SET(d); })
      .On("LT", [](const Json& d) { Ludo().LudoMatchController.RemovePlayerWhenDisconnect(BasicStuff::ReadInt(d, "si")); })
      .On("MUK", [](const Json& d) { Ludo().Readers.MUK_SET_DATA(d); })
      .On("PSCO", [](const Json&) { Receiver::LoadNow(SceneNames::LudoPlay); })
      .On("PTT", [](const Json& d) { Ludo().CreateSearchingPlayer.OnReceivePTT_StartTimers(d); })
      .On("PVT_T_R", [](const Json&) { Ludo().CreateSearchingPlayer.OnReceivePTT_T_R_Event(); })
      .On("RC", [](const Json& d) { Ludo().Readers.RC_Set_Data(d); })
      .On("RJT_GTI", [](const Json& d) { Ludo().Readers.RJT_GTI_SET(d); })
      .On("SEMOJI", [](const Json& d) { Ludo().LudoEmojiController.OnReceiveEmojiEvent(d); })
      .On("SMIT", [](const Json& d) { Ludo().GameManager.OnReceiveSMIT(d); })
      .On("TAD", TableData)
      .On("TUT", [](const Json&) { Ludo().LudoMatchController.RESET_turn(); })
      .On("UTS", [](const Json& d) { Ludo().Readers.UTS_Set_Data(d); })
      .On("WD", [](const Json& d) { Ludo().GameManager.OnReceiveWinnerevent(d); })
      .OnScene("IC", SceneNames::LudoDashBoard, [](const Json&) { Ludo().LudoGameManager.OnReceiveIC_CHIPS(); });
}

}  // namespace

void LudoProtocol::Install() {
  RegisterRows();
  GameEntry entry;
  entry.game = GS::GameSelection::Ludo;
  entry.serverName = "Ludo";
  entry.open = &GS::LudoStatus;
  entry.tableScene = SceneNames::LudoPlay;
  // A table the player returns to is played by the classic rules.
  entry.returningToTable = [] {
    // Without a GS instance there is no mode to set, and the return goes on without it.
    if (GS::Inst) GS::Inst->gameMode = GS::GameMode::CLASSIC;
  };
  entry.roomAlert = [](const std::string& msg) { Ludo().PlayWithFriendsController.openAlertPopup(msg); };
  // The entry keeps the slot's address, not its present value, so later changes of the flag are
  // seen through it. The address stays valid because LudoHandlers::screens is static.
  entry.resultIn = &Ludo().GameManager.isWinner;
  GameRegistry::Register(std::move(entry));
}
