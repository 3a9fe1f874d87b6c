// The server's table events read through the fake link: seating, turn starts in all their
// cases, rolls, moves, captures and the rejoin snapshot, every request checked as exact text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoBoxProperty.h"
#include "ludo/table/LudoDice.h"
#include "ludo/table/LudoGS.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoPlayer.h"
#include "ludo/table/Players.h"
#include "shell/loading/LudoLoading.h"
#include "tests/ludo/LudoTable.h"
#include "tests/support/LogCapture.h"

namespace {

using Json = nlohmann::ordered_json;
using Requests = std::vector<std::string>;

Json Player(int si, const char* name, const char* colour) {
  return {{"si", si}, {"ui", {{"un", name}, {"pp", ""}, {"token", colour}}}};
}

// Seen from seat 1 playing green, at a table of four: P1 green (1), P2 yellow (2), P3 blue (3),
// P4 red (0).
Json FourPlayers() {
  return Json::array({Player(0, "Ravi", "red"), Player(1, "Asha", "green"), Json::object(),
                      Player(2, "Meera", "yellow"), Player(3, "Kabir", "blue")});
}

Json Tad() { return {{"ap", 4}, {"is_teamup", false}, {"bv", 100}, {"_id", "tb-9"}, {"gt", "normal"}, {"pi", FourPlayers()}}; }

void SeatOne(GS& gs) {
  gs.userinfo.Player_Seat = 1;
  gs.userinfo.ID = "u-asha";
}

class LudoTableEvents : public ::testing::Test {
 protected:
  LudoTableEvents() : table("green", false, 4, GS::OfflineMode::Single, SeatOne) {}

  void send(const std::string& en, const Json& data) {
    table.app.link.InjectResponse(MakeEnvelope(en, data));
    table.app.step.Settle([] { return true; });
    table.app.Frame();
    table.app.Frame();
  }
  void seat() {
    send("TAD", Tad());
    send("RTS", Json::object());
    table.app.link.ClearSent();
  }
  Json uts(int si, int dv, Json extra = Json::object()) {
    Json d = {{"si", si}, {"IsTtsix", false}, {"partner_left", false}, {"uid", "u-other"}, {"dv", dv}, {"is_kill", false}};
    for (auto& [k, v] : extra.items()) d[k] = v;
    return d;
  }
  bool arrow(const char* panel) { return table.panel(panel).Arrow.get()->activeSelf(); }

  LudoTable table;
};

TEST_F(LudoTableEvents, TadSeatsThePlayersOnTheirPanels) {
  seat();
  EXPECT_EQ(table.gm().ActivePlayerList.size(), 4u);
  EXPECT_EQ(table.panel("P1").UserName.get()->text, "Asha");
  EXPECT_EQ(table.panel("P4").UserName.get()->text, "Ravi");
  EXPECT_EQ(table.yard("green").player, 1);
  EXPECT_EQ(table.yard("red").player, 0);
  EXPECT_EQ(table.gm().ALLKUKARIS.size(), 16u);
  EXPECT_EQ(table.app.gs->userinfo.Current_Table_ID, "tb-9");
}

// A hostile list naming one seat over and over sits that player once, at the cost of the seats.
TEST_F(LudoTableEvents, TadReadsEachSeatOnceHoweverOftenTheListRepeatsIt) {
  Json tad = Tad();
  Json pi = FourPlayers();
  for (int i = 0; i < 10000; ++i) pi.push_back(Player(1, "Asha", "green"));
  tad["pi"] = Json::array({Player(1, "Asha", "green")});
  for (const auto& e : pi) tad["pi"].push_back(e);
  LogCapture log;
  send("TAD", tad);
  EXPECT_EQ(table.gm().ActivePlayerList.size(), 4u);
  EXPECT_EQ(table.mc().match_detail.player_info.size(), 4u);
  EXPECT_EQ(table.gm().ALLKUKARIS.size(), 16u);
  EXPECT_EQ(log.Count("repeating a seat ignored"), 1) << log.text();
}

// A "TAD" that cannot be applied opens no wait over the table: the exit is in reach at once.
TEST_F(LudoTableEvents, ATadThatCannotBeAppliedClosesTheOverlayWithOneLine) {
  struct Case {
    const char* name;
    bool seatedFirst;
    Json data;
    const char* why;
  };
  Json badSeat = Tad();
  badSeat["pi"][4]["si"] = 9;
  Json noFee = Tad();
  noFee.erase("bv");
  const std::vector<Case> cases = {
      {"during a match, without an RTS", true, Tad(), "a match is already set up"},
      {"a seat that is none", false, badSeat, "si 9 is no seat"},
      {"a key missing", false, noFee, "bv"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LudoTable fresh("green", false, 4, GS::OfflineMode::Single, SeatOne);
    auto deliver = [&](const char* en, const Json& data) {
      fresh.app.link.InjectResponse(MakeEnvelope(en, data));
      fresh.app.step.Settle([] { return true; });
      fresh.app.Frame();
    };
    if (c.seatedFirst) {
      deliver("TAD", Tad());
      deliver("RTS", Json::object());
    }
    LogCapture log;
    deliver("TAD", c.data);
    EXPECT_FALSE(LudoLoading::Inst->showing());
    EXPECT_EQ(log.Count("TAD not applied: "), 1) << log.text();
    EXPECT_TRUE(log.Has(c.why)) << log.text();
    EXPECT_EQ(fresh.mc().match_detail.player_info.size(), c.seatedFirst ? 4u : 0u);
  }
}

TEST_F(LudoTableEvents, TurnStartsInEachCase) {
  seat();
  // Own turn: roll armed, arrow shown, the value kept for the roll.
  send("UTS", uts(1, 5));
  EXPECT_EQ(table.mc().gamePlaystep, GamePlay::RollDice);
  EXPECT_TRUE(table.panel("P1").dice()->myTurn);
  EXPECT_TRUE(arrow("P1"));
  EXPECT_EQ(table.mc().dicenumber, 5);
  EXPECT_TRUE(table.app.gs->UserTurn);
  // The partner (seat 3) left: the user rolls for it, the own arrow is hidden.
  send("UTS", uts(3, 2, {{"partner_left", true}}));
  EXPECT_EQ(table.mc().gamePlaystep, GamePlay::RollDice);
  EXPECT_TRUE(table.panel("P3").dice()->myTurn);
  EXPECT_FALSE(arrow("P1"));
  ASSERT_TRUE(table.app.Tap("P3/Dice"));
  EXPECT_EQ(table.app.Requests(), (Requests{R"({"en":"RC","data":{"si":3,"tbid":"tb-9"}})"}));
  // Another seat: nothing to roll.
  send("UTS", uts(2, 4));
  EXPECT_EQ(table.mc().gamePlaystep, GamePlay::None);
  EXPECT_FALSE(table.panel("P2").dice()->myTurn);
  EXPECT_FALSE(table.app.gs->UserTurn);
  // Bad values end the reader: nothing changes.
  send("UTS", uts(7, 4));
  EXPECT_EQ(table.mc().ActivePlayer, 2);
}

TEST_F(LudoTableEvents, ATurnStartBeforeTheSeatAsksForTheSnapshot) {
  table.app.gs->userinfo.Player_Seat = -1;
  table.app.link.ClearSent();
  send("UTS", uts(0, 3));
  EXPECT_EQ(table.app.Requests(), (Requests{R"({"en":"RJT","data":{"_id":"u-asha","gt":""}})"}));
}

TEST_F(LudoTableEvents, RollMoveAndCaptureFromTheServer) {
  seat();
  table.token("G1").SetPlayerPosition(5);
  table.token("R1").SetPlayerPosition(21);  // red's 21 is green's 8
  send("UTS", uts(1, 3));
  table.app.Tap("P1/Dice");
  EXPECT_EQ(table.app.Requests(), (Requests{R"({"en":"RC","data":{"si":1,"tbid":"tb-9"}})"}));
  send("RC", {{"si", 1}, {"ak_si", 1}});
  table.app.Advance(0.4);
  // Only G1 can move with a three: it goes by itself, reporting the capture.
  EXPECT_EQ(table.app.Requests().back(),
            R"({"en":"MUK","data":{"wk":true,"kukari":0,"dv":3,"kill":[{"osi":0,"okukari":0}]}})");
  send("KUK", {{"kukari", 0}, {"si", 0}});
  send("MUK", {{"si", 1}, {"kukari", 0}, {"dv", 3}});
  table.app.Advance(1.3);  // the mover has landed; the captured token is on its way home
  table.Shot("LudoTableEvents", "capture");
  table.app.Advance(1.7);
  EXPECT_EQ(table.token("G1").MovementStep, 8);
  EXPECT_EQ(table.token("R1").MovementStep, 0);
  EXPECT_TRUE(table.yard("green").killtoken);
  // A move for a token the wire cannot name does nothing.
  send("MUK", {{"si", 1}, {"kukari", 4}, {"dv", 3}});
  send("KUK", {{"kukari", 0}, {"si", 9}});
  EXPECT_FALSE(table.mc().KillingToken);
}

Json Snapshot(int timer, Json extra = Json::object()) {
  Json pi = FourPlayers();
  pi[1]["dvp"] = {-1, 4, 20, 56};
  pi[0]["dvp"] = {10, -1, -1, -1};
  pi[3]["dvp"] = {-1, -1, -1, -1};
  pi[4]["dvp"] = {-1, -1, -1, -1};
  Json d = {{"winner_declare", false}, {"ap", 4}, {"is_teamup", false}, {"si", 1}, {"uid", "u-asha"},
            {"bv", 100}, {"_id", "tb-9"}, {"gt", "normal"}, {"pi", pi}, {"tos", 1}, {"uldv", 4},
            {"Timer", timer}, {"tt", 26}, {"leave_players", Json::array()}, {"partner_left", false},
            {"isAuto", false}, {"r_status", ""}};
  for (auto& [k, v] : extra.items()) d[k] = v;
  return d;
}

TEST(LudoRejoin, SnapshotRestoresTheBoardAndTheTurn) {
  struct Case {
    const char* name;
    Json data;
    bool ringRuns;
    GamePlay step;
    bool autoPlay;
    Requests sent;
  };
  const std::vector<Case> cases = {
      {"Timer 5 of 26: the ring goes on at 21 s run", Snapshot(5), true, GamePlay::RollDice, false, {}},
      {"Timer 1: the board only", Snapshot(1), false, GamePlay::None, false, {}},
      {"auto-play on", Snapshot(5, {{"isAuto", true}}), true, GamePlay::RollDice, true,
       {R"({"en":"UADR","data":{"isAuto":true}})"}},
      {"rolled already: the user chooses a token", Snapshot(5, {{"r_status", "RD"}}), true, GamePlay::PlayerMovement,
       false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LudoTable fresh("green", false, 4, GS::OfflineMode::Single, SeatOne);
    fresh.app.link.ClearSent();
    fresh.app.link.InjectResponse(MakeEnvelope("RJT_GTI", c.data));
    fresh.app.step.Settle([] { return true; });
    for (int i = 0; i < 4; ++i) fresh.app.Frame();
    EXPECT_EQ(fresh.token("G2").MovementStep, 5);
    EXPECT_EQ(fresh.token("G4").MovementStep, 57);
    EXPECT_EQ(fresh.token("R1").MovementStep, 11);
    EXPECT_EQ(fresh.gm().ALLKUKARIS.size(), 16u);
    EXPECT_EQ(fresh.mc().match_detail.player_info.size(), 4u);
    auto* ring = fresh.panel("P1").timerFill.get();
    EXPECT_EQ(ring->enabled(), c.ringRuns);
    if (c.ringRuns) {
      EXPECT_LT(ring->fillAmount, 5.0f / 26 + 0.02f);
      EXPECT_GT(ring->fillAmount, 5.0f / 26 - 0.05f);
    }
    EXPECT_EQ(fresh.mc().gamePlaystep, c.step);
    EXPECT_EQ(fresh.mc().AutoTurn, c.autoPlay);
    EXPECT_EQ(fresh.app.Requests(), c.sent);
    EXPECT_FALSE(LudoLoading::Inst->showing());
    // A restarted turn's panel plays its "ProfileTurn" glow once.
    auto* animator = fresh.panel("P1").animator.get();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->state(), c.ringRuns ? Players::kProfileTurn : Players::kIdle);
    fresh.app.Advance(1.0);
    EXPECT_EQ(animator->state(), Players::kIdle);
  }
}

// A client started again holds no colour, or the one of an earlier match: the snapshot's own
// entry names it, or else the seating does (seat 0 red, so seat 1 is green).
TEST(LudoRejoin, TheBoardTakesTheOwnColourFromTheSnapshot) {
  struct Case {
    const char* name;
    const char* held;
    bool ownEntryNamesIt;
  };
  for (const Case& c : {Case{"none held, own entry", "", true}, Case{"none held, from the seating", "", false},
                        Case{"an earlier match's colour", "blue", true}}) {
    SCOPED_TRACE(c.name);
    LudoTable fresh(c.held, false, 4, GS::OfflineMode::Single, SeatOne);
    Json snapshot = Snapshot(5);
    if (!c.ownEntryNamesIt) snapshot["pi"][1]["ui"].erase("token");
    fresh.app.link.InjectResponse(MakeEnvelope("RJT_GTI", snapshot));
    fresh.app.step.Settle([] { return true; });
    for (int i = 0; i < 4; ++i) fresh.app.Frame();
    EXPECT_EQ(fresh.app.gs->userinfo.tokenColor, "green");
    EXPECT_EQ(fresh.panel("P1").tokenColor, "green");
    EXPECT_EQ(fresh.gm().ALLKUKARIS.size(), 16u);
    EXPECT_EQ(fresh.token("G2").MovementStep, 5);
    EXPECT_EQ(fresh.token("R1").MovementStep, 11);
    EXPECT_FALSE(LudoLoading::Inst->showing());
  }
}

// A turn time that cannot be so restores the board without a turn ring, and lifts the overlay.
TEST(LudoRejoin, ASnapshotWithAnImpossibleTurnTimeStillEndsWithTheOverlayClosed) {
  for (const Json& times : {Json{{"Timer", 5}, {"tt", 0}}, Json{{"Timer", 5}, {"tt", -3}}, Json{{"Timer", 30}, {"tt", 26}}}) {
    SCOPED_TRACE(times.dump());
    LudoTable fresh("green", false, 4, GS::OfflineMode::Single, SeatOne);
    fresh.app.link.InjectResponse(MakeEnvelope("RJT_GTI", Snapshot(5, times)));
    fresh.app.step.Settle([] { return true; });
    for (int i = 0; i < 4; ++i) fresh.app.Frame();
    EXPECT_EQ(fresh.token("G2").MovementStep, 5);
    EXPECT_FALSE(fresh.panel("P1").timerFill.get()->enabled());
    EXPECT_FALSE(LudoLoading::Inst->showing());
  }
}

TEST_F(LudoTableEvents, ASecondSnapshotLeavesNoDanglingTokenNorDoubledPlayer) {
  send("RJT_GTI", Snapshot(5));
  send("RJT_GTI", Snapshot(5));
  table.app.Frame();
  EXPECT_EQ(table.gm().ALLKUKARIS.size(), 16u);
  EXPECT_EQ(table.mc().match_detail.player_info.size(), 4u);
  EXPECT_EQ(table.yard("green").All_player.size(), 4u);
  EXPECT_EQ(table.yard("green").PathSquare(5)->PlayerAdd.size(), 1u);
}

TEST_F(LudoTableEvents, ASnapshotWithoutTheUserOrADecidedGameEndsTheRejoin) {
  Json gone = Snapshot(5);
  gone["pi"].erase(1);
  send("RJT_GTI", gone);
  EXPECT_TRUE(LudoGS::Inst->ISWinner);
  EXPECT_EQ(table.mc().gamePlaystep, GamePlay::None);
  EXPECT_FALSE(LudoLoading::Inst->showing());
  table.app.link.ClearSent();
  send("RJT_GTI", Snapshot(5, {{"winner_declare", true}}));
  EXPECT_EQ(table.app.Requests(), (Requests{R"({"en":"GGML","data":{}})"}));
  EXPECT_FALSE(LudoLoading::Inst->showing());
}

// A return snapshot that contradicts the table ends at once with the overlay closed.
TEST_F(LudoTableEvents, ASnapshotThatCannotBeAppliedClosesTheOverlayAtOnce) {
  const std::vector<std::pair<Json, const char*>> cases = {
      {Snapshot(5, {{"tos", 9}}), "tos 9 is no seat"},
      {Snapshot(5, {{"Timer", 40}}), "turn time 40 of 26 out of range"},
      {Snapshot(5, {{"si", 6}}), "si 6 is no seat"},
  };
  for (const auto& [data, why] : cases) {
    SCOPED_TRACE(why);
    LudoLoading::Inst->OpenLoadingScreen(LudoLoading::kPleaseWait);
    LogCapture log;
    send("RJT_GTI", data);
    EXPECT_FALSE(LudoLoading::Inst->showing());
    EXPECT_EQ(log.Count("not applied: "), 1) << log.text();
    EXPECT_TRUE(log.Has(why)) << log.text();
  }
}

TEST(LudoSeating, GtiGivesTheOwnColourAndSeat) {
  LudoTable table("blue", false);
  Json gti = {{"_id", "tb-3"}, {"is_teamup", false}, {"si", 1}, {"bv", 50}, {"uid", "u-asha"}, {"gt", "private"},
              {"pi", Json::array({{{"uid", "u-ravi"}, {"si", 0}, {"token", "red"}}, Json::object(),
                                  {{"uid", "u-asha"}, {"si", 1}, {"token", "yellow"}},
                                  {{"uid", "u-kabir"}, {"si", 3}, {"token", "blue"}}})}};
  table.app.gs->gameTableType = GS::GameTableType::Private;
  table.app.link.InjectResponse(MakeEnvelope("GTI", gti));
  table.app.step.Settle([] { return true; });
  table.app.Frame();
  EXPECT_EQ(table.app.gs->userinfo.Player_Seat, 1);
  EXPECT_EQ(table.app.gs->userinfo.tokenColor, "yellow");
  EXPECT_EQ(table.app.gs->gameinfo.tabelId, "tb-3");
  EXPECT_EQ(table.app.gs->gameTableType, GS::GameTableType::Private);
}

}  // namespace
