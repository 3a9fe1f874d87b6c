/*
 * Maps the server's Teen Patti event names to handler slots and enters the game in the registry.
 * Most rows pass the event straight on; a joined table and a new round first wait kTableDelay in a
 * routine on the app-wide receiver, and a turn is split into several calls. Some rows apply only
 * in a certain scene.
 */
#include "teenpatti/protocol/TeenPattiProtocol.h"

#include <stdexcept>

#include "core/BasicStuff.h"
#include "core/EventDispatcher.h"
#include "core/GameRegistry.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SocketEventReceiver.h"
#include "engine/time/Routine.h"
#include "teenpatti/protocol/TeenPattiHandlers.h"

namespace {

using Json = EventEnvelope;
using Receiver = SocketEventReceiver;

TeenPattiHandlers& TeenPatti() { return TeenPattiHandlers::screens; }

// The app-wide receiver runs the delays, so that they outlive the scene load they wait for.
Receiver& AppWide() {
  if (!Receiver::Inst) throw std::runtime_error("event receiver not loaded");
  return *Receiver::Inst;
}

// Takes the data by value, because the routine goes on after the event's handler has returned; a
// reference could then point to data that is gone.
eng::Routine getGTI(Json data) {
  co_await eng::WaitForSeconds(TeenPattiProtocol::kTableDelay);
  TeenPatti().TeenPattiMatchController.ReceiveGTIEvent(data);
}

eng::Routine getNU(Json data) {
  co_await eng::WaitForSeconds(TeenPattiProtocol::kTableDelay);
  TeenPatti().TeenPattiMatchController.OnReceiveNU(data);
}

// Starts loading the table scene at once and hands over the same event 0.2 s later, so the table
// screen has time to come up and bind its slot. The receiver is fetched first, so without one this
// throws before anything changes.
void TableJoined(const Json& d) {
  Receiver& receiver = AppWide();
  receiver.isERROR = false;
  Receiver::LoadNow(SceneNames::TeenPattiPlay);
  if (!GS::Inst) throw std::runtime_error("global state not loaded");
  GS::Inst->table_ID = BasicStuff::Read(d, "_id");
  receiver.StartCoroutine(getGTI(d));
}

// The order matters to the table: the start text goes away and the active player is set before the
// timer starts. An event with data.ct of 2 makes player 2 active, then starts the timer with 0 and
// the whole event.
void Turn(const Json& d) {
  auto& table = TeenPatti().TeenPattiMatchController;
  table.CloseGameStarttxt();
  table.SetActive_player(BasicStuff::ReadInt(d, {"data", "ct"}));
  table.WhenTimerStarted(0, d);
}

void RegisterRows() {
  // Capturing this by reference is sound because the slots are a static that lives as long as the
  // program. Rows look up a slot's binding only when an event comes, so they can be registered
  // before the screens bind.
  auto& t = TeenPatti().TeenPattiMatchController;
  EventDispatcher::For("teenpatti")
      .On("BVL", [](const Json& d) { TeenPatti().PlayNowController.OnReceive_BVL_Event(d); })
      .On("chips", [&t](const Json& d) { t.OnReceiveChips(d); })
      .On("GTITP", TableJoined)
      .On("GV", [](const Json& d) { TeenPatti().VariationController.OnReceive_GV_Event(d); })
      .On("NU", [](const Json& d) { AppWide().StartCoroutine(getNU(d)); })
      .On("PACK", [&t](const Json& d) { t.onReceivePack(d, true); })
      .On("PLAYTP", [](const Json& d) { Receiver::Refusal(TeenPatti().TeenPattiGameManager.OnReceivePLAYTP, d); })
      .On("removeUser", [&t](const Json& d) { t.OnReceiveRemove_USER(d); })
      .On("req_respons", [&t](const Json& d) { t.OnReceiveRespondeSideSHow(d); })
      .On("req_sideshow_recive", [&t](const Json& d) { t.OnReceiveSideSHow(d); })
      .On("RJTP", [&t](const Json& d) { t.ReceiveRJTT(d); })
      .On("SC", [&t](const Json& d) { t.onReceiveSCData(d); })
      .On("SEE_CARD", [&t](const Json& d) { t.onReceiveSee_Cards(d); })
      .On("SG", [&t](const Json& d) { t.SetGameStartTxt(BasicStuff::ReadInt(d, "time")); })
      .On("SHOW", [&t](const Json& d) { t.OnReceiveShowCards(d); })
      .On("timeOutuser", [&t](const Json& d) { t.onReceivePack(d, false); })
      .On("turn", Turn)
      .On("WATCH", [&t](const Json& d) { t.onReceiveWatchPLayerEvent(BasicStuff::At(d, {"data", "tableInfo"})); })
      .On("WFPP", [&t](const Json&) { t.OnReceiveWaitForPlayer(); })
      .On("winner",
          [&t](const Json& d) {
            // A winner that arrives while another scene is active is ignored.
            if (Receiver::ActiveScene() == SceneNames::TeenPattiPlay) t.OnReceiveWinner(d);
          })
      .OnScene("UC", SceneNames::TeenPattiPlay, [&t](const Json& d) { t.OnReceiveUC(d); });
  // The lobby is registered under both spellings of its name; either one is the lobby.
  for (const char* lobby : {SceneNames::TeenpattiDashBoard, SceneNames::TeenPattiDashBoard})
    EventDispatcher::For("teenpatti")
        .OnScene("IC", lobby, [](const Json&) { TeenPatti().TeenPattiGameManager.onReceive_IC_Event(); })
        .OnScene("ERROR", lobby, [](const Json& d) { TeenPatti().TeenPattiGameManager.onReceive_Error_Event(d); });
}

}  // namespace

void TeenPattiProtocol::Install() {
  RegisterRows();
  GameEntry entry;
  entry.game = GS::GameSelection::TeenPatti;
  entry.serverName = "Teenpatti";
  // A pointer and not a value, so the status is looked up when it is needed instead of being fixed
  // at install.
  entry.open = &GS::TeenpattiStatus;
  entry.tableScene = SceneNames::TeenPattiPlay;
  GameRegistry::Register(std::move(entry));
}
