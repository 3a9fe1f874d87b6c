// After the shell and every game are installed, each event the server sends has exactly one
// owner, and no owner can take a name (or a screen's part of one) that another holds.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/Install.h"
#include "core/DeploymentConfig.h"
#include "core/EventDispatcher.h"
#include "core/GameRegistry.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"

namespace {

using Owners = std::map<std::pair<std::string, std::string>, std::string>;  // (name, scene) -> owner

// The protocol as the server speaks it: every event name with its owner, and the parts of
// shared events that a screen handles.
const Owners& Catalogue() {
  // The lambda runs once, on the first call, and the tests then share the finished map as a
  // constant.
  static const Owners owners = [] {
    Owners o;
    // An empty scene in the key stands for the event as a whole, so ("IC", "") can sit beside
    // ("IC", a lobby) with a different owner.
    for (const char* en : {"SP", "NCC", "IC", "UC", "ERROR", "WC", "MP", "PD", "RTS", "SETTING"}) o[{en, ""}] = "core";
    for (const char* en : {"CPT", "FTAJ", "GACM", "GMDS", "GTI", "GWA", "JT", "KUK", "LT", "MUK", "PSCO", "PTT",
                           "PVT_T_R", "RC", "RJT_GTI", "SEMOJI", "SMIT", "TAD", "TUT", "UTS", "WD"})
      o[{en, ""}] = "ludo";
    for (const char* en : {"CLAIM", "CN", "CPTT", "DJB", "DLT", "FTAJT", "GAT", "GTIT", "IFPT", "JTT", "LTT", "PSCOT",
                           "REPT", "RJTT", "TADT", "WFP", "WINT"})
      o[{en, ""}] = "tambola";
    for (const char* en : {"BVL", "chips", "GTITP", "GV", "NU", "PACK", "PLAYTP", "removeUser", "req_respons",
                           "req_sideshow_recive", "RJTP", "SC", "SEE_CARD", "SG", "SHOW", "timeOutuser", "turn",
                           "WATCH", "WFPP", "winner"})
      o[{en, ""}] = "teenpatti";
    o[{"IC", SceneNames::LudoDashBoard}] = "ludo";
    o[{"IC", SceneNames::TambolaDashBoard}] = "tambola";
    // Both lobby names get rows because keys match by exact text: a row for one would not cover
    // the other.
    for (const char* lobby : {SceneNames::TeenpattiDashBoard, SceneNames::TeenPattiDashBoard}) {
      o[{"IC", lobby}] = "teenpatti";
      o[{"ERROR", lobby}] = "teenpatti";
    }
    o[{"UC", SceneNames::TeenPattiPlay}] = "teenpatti";
    return o;
  }();
  return owners;
}

Owners Registered() {
  Owners owners;
  for (const auto& row : EventDispatcher::Rows()) {
    // emplace keeps the first row and reports a repeat. Assigning by key would let a second row
    // overwrite the first, and the comparison with the catalogue could then pass despite the
    // duplicate.
    const bool added = owners.emplace(std::pair{row.en, row.scene}, row.owner).second;
    EXPECT_TRUE(added) << row.en << " " << row.scene << " listed twice";
  }
  return owners;
}

class ProtocolOwnersTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallAll(engine.scenes(), DeploymentConfig{}); }
  eng::Engine engine;
};

TEST_F(ProtocolOwnersTest, EveryEventOfTheProtocolHasItsOneOwnerAndNothingElseIsRegistered) {
  // Map equality works both ways: a missing row, an extra row and a changed owner each fail here.
  EXPECT_EQ(Registered(), Catalogue());
  // "update_chips" is known to the server and deliberately left unowned.
  EXPECT_EQ(EventDispatcher::Find("update_chips"), nullptr);
}

TEST_F(ProtocolOwnersTest, ASecondInstallKeepsEachNameWithItsOwner) {
  // Runs over the rows SetUp has just made. An owner may register its own name again, which
  // replaces the handler, so nothing throws and no row is added.
  InstallAll(engine.scenes(), DeploymentConfig{});
  EXPECT_EQ(Registered(), Catalogue());
}

TEST_F(ProtocolOwnersTest, ANameOrAScreensPartHeldByAnotherOwnerCannotBeTaken) {
  // A usable handler, so the first three refusals can come only from ownership. The last call is
  // the reverse: "ludo" does own "GTI", and the null handler is what gets refused.
  auto noop = [](const EventEnvelope&) {};
  EXPECT_THROW(EventDispatcher::For("tambola").On("UTS", noop), std::logic_error);
  EXPECT_THROW(EventDispatcher::For("ludo").On("SP", noop), std::logic_error);
  EXPECT_THROW(EventDispatcher::For("core").OnScene("IC", SceneNames::TambolaDashBoard, noop), std::logic_error);
  EXPECT_THROW(EventDispatcher::For("ludo").On("GTI", nullptr), std::logic_error);
  // A refused call must leave every row and owner as it was.
  EXPECT_EQ(Registered(), Catalogue());
}

TEST_F(ProtocolOwnersTest, EveryGameNamesItsTableAndTheNameTheServerOpensItBy) {
  struct Case {
    GS::GameSelection game;
    const char* table;
    const char* serverName;
    // A pointer to member picks out one flag of GS without needing a GS object.
    bool GS::*open;
  };
  const Case cases[] = {{GS::GameSelection::Ludo, SceneNames::LudoPlay, "Ludo", &GS::LudoStatus},
                        {GS::GameSelection::Tambola, SceneNames::TambolaPlay, "Tambola", &GS::TambolaStatus},
                        {GS::GameSelection::TeenPatti, SceneNames::TeenPattiPlay, "Teenpatti", &GS::TeenpattiStatus}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serverName);
    const GameEntry* entry = GameRegistry::Of(c.game);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->tableScene, c.table);
    // Compares addresses: the table scene and the server name must both lead to the very entry
    // found by game, not to an equal copy.
    EXPECT_EQ(GameRegistry::AtTable(c.table), entry);
    EXPECT_EQ(GameRegistry::Named(c.serverName), entry);
    EXPECT_EQ(entry->open, c.open);
  }
}

}  // namespace
