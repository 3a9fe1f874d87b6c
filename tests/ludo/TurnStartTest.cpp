// Every turn start, the server's, a restored one after a return and a local one, leaves the table
// in one shape: only the starting seat's dice shows, ready to roll, and what an earlier turn left
// on another panel (its dice armed or rolling, its ring, glow and arrow) is gone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ludo/referee/OfflinePlaying.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoDice.h"
#include "ludo/table/LudoGS.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoReferee.h"
#include "ludo/table/LudoTableContext.h"
#include "ludo/table/Players.h"
#include "tests/ludo/LudoTable.h"

namespace {

using Json = nlohmann::ordered_json;

Json Player(int si, const char* name, const char* colour, Json dvp) {
  return {{"si", si}, {"ui", {{"un", name}, {"pp", ""}, {"token", colour}}}, {"dvp", std::move(dvp)}};
}

// Seat 1 plays green at a table of four: P1 green (1), P2 yellow (2), P3 blue (3), P4 red (0).
Json Players4() {
  const Json base = {-1, -1, -1, -1};
  return Json::array({Player(0, "Ravi", "red", base), Player(1, "Asha", "green", base),
                      Player(2, "Meera", "yellow", base), Player(3, "Kabir", "blue", base)});
}

void SeatOne(GS& gs) {
  gs.userinfo.Player_Seat = 1;
  gs.userinfo.ID = "u-asha";
}

void Deliver(LudoTable& table, const std::string& en, const Json& data) {
  table.app.link.InjectResponse(MakeEnvelope(en, data));
  table.app.step.Settle([] { return true; });
  table.app.Frame();
  table.app.Frame();
}

// What an earlier turn could have left on a panel.
void LeftOver(Players& p) {
  p.dice()->myTurn = true;
  p.dice()->image()->SetEnabled(true);
  p.dice()->ReceiveRollDice(false);
  p.ShowGlow(true);
  p.ShowArrow(true);
  p.timerFill.get()->SetEnabled(true);
}

bool Glow(Players& p) { return p.innerBg.get()->gameObject().GetChild(0)->GetComponent<eng::Image>()->enabled(); }

struct Case {
  const char* name;
  std::function<std::unique_ptr<LudoTable>()> open;
  std::function<void(LudoTable&)> start;  // starts the turn of the seat P1 shows
  bool timed;                             // a server's turn, with its ring
  bool glow;
};

TEST(TurnStart, EveryTurnStartLeavesOnlyTheStartingSeatsDiceArmed) {
  const Json tad = {{"ap", 4}, {"is_teamup", false}, {"bv", 100}, {"_id", "tb-9"}, {"gt", "normal"}, {"pi", Players4()}};
  const Json uts = {{"si", 1}, {"IsTtsix", false}, {"dv", 5}, {"is_kill", false}};
  Json snapshot = {{"winner_declare", false}, {"ap", 4}, {"is_teamup", false}, {"si", 1}, {"uid", "u-asha"},
                   {"bv", 100}, {"_id", "tb-9"}, {"gt", "normal"}, {"pi", Players4()}, {"tos", 1}, {"uldv", 4},
                   {"Timer", 20}, {"tt", 26}, {"leave_players", Json::array()}, {"isAuto", false}, {"r_status", ""}};
  auto online = [tad] {
    auto table = std::make_unique<LudoTable>("green", false, 4, GS::OfflineMode::Single, SeatOne);
    Deliver(*table, "TAD", tad);
    Deliver(*table, "RTS", Json::object());
    return table;
  };
  const std::vector<Case> cases = {
      {"the server's turn", online, [uts](LudoTable& t) { Deliver(t, "UTS", uts); }, true, true},
      {"a turn restored after a return", online, [snapshot](LudoTable& t) { Deliver(t, "RJT_GTI", snapshot); }, true,
       false},
      {"a turn on this device",
       [] { return std::make_unique<LudoTable>("blue", true, 4); },
       [](LudoTable& t) { dynamic_cast<OfflinePlaying&>(*t.gm().table->referee()).SetUTS(0); }, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto table = c.open();
    for (const char* name : {"P2", "P3"}) LeftOver(table->panel(name));
    c.start(*table);
    auto& own = table->panel("P1");
    EXPECT_EQ(table->mc().gamePlaystep, GamePlay::RollDice);
    EXPECT_TRUE(own.dice()->myTurn);
    EXPECT_TRUE(own.dice()->image()->enabled());
    EXPECT_EQ(own.dice()->image()->sprite, table->looks().ReloadDice);
    EXPECT_TRUE(own.Arrow.get()->activeSelf());
    EXPECT_EQ(own.timerFill.get()->enabled(), c.timed);
    EXPECT_EQ(Glow(own), c.glow);
    for (const char* name : {"P2", "P3", "P4"}) {
      SCOPED_TRACE(name);
      auto& p = table->panel(name);
      EXPECT_FALSE(p.dice()->myTurn);
      EXPECT_FALSE(p.dice()->image()->enabled());
      EXPECT_FALSE(p.dice()->rolling());
      EXPECT_FALSE(p.Arrow.get()->activeSelf());
      EXPECT_FALSE(p.timerFill.get()->enabled());
      EXPECT_FALSE(Glow(p));
    }
  }
}

}  // namespace
