/*
 * Loads the Ludo match scene into a shell harness and hands tests references to its live parts.
 * State goes into the shared GS first and the scene loads last. After that the accessors look
 * their object up again on every call, through a static instance or by scene name, so nothing is
 * cached across a scene change. An online table starts without seated players; they come from Seat
 * or from events the test injects.
 */
#include "tests/ludo/LudoTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "core/SceneNames.h"
#include "engine/scene/GameObject.h"
#include "ludo/LudoGame.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoBoardController.h"
#include "ludo/table/LudoGS.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoPlayer.h"
#include "ludo/table/Players.h"
#include "shell/loading/LoadingOverlay.h"
#include "tests/support/ClientRun.h"

namespace {

// Throws instead of using a gtest ASSERT, because a fatal assertion can only return from a void
// function and this one must yield a reference. The test then fails with the missing part's name.
template <class T>
T& Need(T* p, const std::string& what) {
  if (!p) throw std::runtime_error("no " + what + " on the table");
  return *p;
}

}  // namespace

LudoTable::LudoTable(const std::string& colour, bool local, int players, GS::OfflineMode mode,
                     const std::function<void(GS&)>& before) {
  ludo::Install(app.engine.scenes());
  auto& gs = *app.gs;
  gs.userinfo.tokenColor = colour;
  gs.gameType = local ? GS::GameType::OFFLINELOCAL : GS::GameType::CASHGAME;
  gs.offlineMode = mode;
  gs.offlinedata.maxseat = players;
  gs.offlinedata.FirstplayerName = "Asha";
  gs.offlinedata.TwoplayerName = "Ravi";
  gs.offlinedata.ThreeplayerName = "Meera";
  gs.offlinedata.FourplayerName = "Kabir";
  gs.userinfo.Player_Seat = 0;
  gs.userinfo.Current_Table_ID = "tb-1";
  // Runs after the defaults above, so a test can override any of them, and before the load, so the
  // scene starts with the changed state.
  if (before) before(gs);
  app.Load(SceneNames::LudoPlay);
}

LudoMatchController& LudoTable::mc() const { return Need(LudoMatchController::Inst, "engine"); }
GameManager& LudoTable::gm() const { return Need(GameManager::Inst, "match screen"); }
LudoGS& LudoTable::looks() const { return Need(gm().table ? gm().table->looks() : nullptr, "pictures"); }

Players& LudoTable::panel(const std::string& name) {
  auto* object = app.engine.scenes().Find(name);
  return Need(object ? object->GetComponent<Players>() : nullptr, "panel " + name);
}

LudoHomeController& LudoTable::yard(const std::string& colour) const {
  return Need(mc().ReceivePASSPlayer(colour), "yard " + colour);
}

LudoPlayer& LudoTable::token(const std::string& name) {
  auto* object = app.engine.scenes().Find("Board/Tokens/" + name);
  return Need(object ? object->GetComponent<LudoPlayer>() : nullptr, "token " + name);
}

// A listed seat without a panel is skipped, yet MaxPlayer still counts it. SETUP_Player runs last,
// once the active list and the match details are filled.
void LudoTable::Seat(int own, const std::vector<int>& seats) {
  app.gs->userinfo.Player_Seat = own;
  app.gs->MaxPlayer = static_cast<int>(seats.size());
  gm().SetPlayerSeatIndex(own);
  for (int s : seats) {
    auto* p = gm().GetPlayerSetIndex(s);
    if (!p) continue;
    p->GeneRatePlayer();
    gm().ActivePlayerList.emplace_back(p);
    PlayerInfo info;
    info.index = info.id = s;
    info.tokenName = p->tokenColor;
    mc().match_detail.player_info.push_back(info);
  }
  mc().SETUP_Player();
  // The table set-up closes the overlay the board opened.
  if (LoadingOverlay::Inst) LoadingOverlay::Inst->CloseLoadingScreen();
}

std::string LudoTable::Shot(const std::string& suite, const std::string& name) {
  const std::string dir = ClientRun::ArtifactDir(suite, "");
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/" + name + ".png";
  EXPECT_TRUE(app.engine.Screenshot(path)) << "screenshot not written: " << path;
  return path;
}
