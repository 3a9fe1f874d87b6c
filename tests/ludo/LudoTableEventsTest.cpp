// The server's table events read through the fake link: seating, turn starts in all their
// cases, rolls, moves, captures and the rejoin snapshot, every request checked as exact text.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "core/SceneNames.h"
#include "engine/audio/Audio.h"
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
#include "shell/loading/LoadingOverlay.h"
#include "tests/ludo/LudoTable.h"
#include "tests/support/LogCapture.h"

namespace {

using Json = nlohmann::ordered_json;
using Requests = std::vector<std::string>;

// One entry of "pi" as TAD and the snapshot carry it: the seat at the top, the name and colour
// nested under "ui". GTI entries differ, with the token beside the seat.
Json Player(int si, const char* name, const char* colour) {
  return {{"si", si}, {"ui", {{"un", name}, {"pp", ""}, {"token", colour}}}};
}

// Seen from seat 1 playing green, at a table of four: P1 green (1), P2 yellow (2), P3 blue (3),
// P4 red (0).
Json FourPlayers() {
  // The empty object is an unoccupied entry, so list position and seat differ after it: Meera is
  // seat 2 at index 3 and Kabir seat 3 at index 4. Tests that edit an entry by index rely on this
  // order.
  return Json::array({Player(0, "Ravi", "red"), Player(1, "Asha", "green"), Json::object(),
                      Player(2, "Meera", "yellow"), Player(3, "Kabir", "blue")});
}

// The "_id" here replaces the "tb-1" that LudoTable starts with, and comes back as "tbid" in the
// roll requests the tests compare.
Json Tad() { return {{"ap", 4}, {"is_teamup", false}, {"bv", 100}, {"_id", "tb-9"}, {"gt", "normal"}, {"pi", FourPlayers()}}; }

Json Snapshot(int timer, Json extra = Json::object()) {
  Json pi = FourPlayers();
  // The wire counts steps one lower than the board does, with -1 for a token at home. The entry 4
  // becomes MovementStep 5 for G2, 56 becomes 57 for G4, and red's 10 becomes 11 for R1.
  pi[1]["dvp"] = {-1, 4, 20, 56};
  pi[0]["dvp"] = {10, -1, -1, -1};
  pi[3]["dvp"] = {-1, -1, -1, -1};
  pi[4]["dvp"] = {-1, -1, -1, -1};
  // By default it is the user's own turn, as "tos" equals "si", with `timer` seconds left of the
  // 26 in "tt".
  Json d = {{"winner_declare", false}, {"ap", 4}, {"is_teamup", false}, {"si", 1}, {"uid", "u-asha"},
            {"bv", 100}, {"_id", "tb-9"}, {"gt", "normal"}, {"pi", pi}, {"tos", 1}, {"uldv", 4},
            {"Timer", timer}, {"tt", 26}, {"leave_players", Json::array()}, {"partner_left", false},
            {"isAuto", false}, {"r_status", ""}};
  // Replaces whole top-level keys and does not merge into nested ones. A case that changes one
  // player's entry therefore edits the finished snapshot, since passing a new "pi" would lose the
  // "dvp" lists set above.
  for (auto& [k, v] : extra.items()) d[k] = v;
  return d;
}

// Passed as the `before` hook, so seat and ID are in place when the scene loads. The ID matches
// the "uid" of Snapshot and is sent as "_id" when the client asks to rejoin.
void SeatOne(GS& gs) {
  gs.userinfo.Player_Seat = 1;
  gs.userinfo.ID = "u-asha";
}

class LudoTableEvents : public ::testing::Test {
 protected:
  LudoTableEvents() : table("green", false, 4, GS::OfflineMode::Single, SeatOne) {}

  // Delivers one event the way the server would and runs two frames, so checks made after it see
  // the table once the event has been read and the screen updated.
  void send(const std::string& en, const Json& data) {
    table.app.link.InjectResponse(MakeEnvelope(en, data));
    table.app.step.Settle([] { return true; });
    table.app.Frame();
    table.app.Frame();
  }
  // Brings the table to a started match: TAD seats the four players, RTS follows. The sent list is
  // cleared at the end because tests compare the complete list of requests with exact text.
  void seat() {
    send("TAD", Tad());
    send("RTS", Json::object());
    table.app.link.ClearSent();
  }
  // A complete, valid turn start for any seat. The "uid" stays "u-other" even for seat 1, so the
  // tests also show that the seat, and not this id, decides whose turn it is.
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
  // Seats go round the panels from the user's own: seat 1 is P1, 2 is P2, 3 is P3 and 0 wraps to
  // P4. Four players with four tokens each make the 16.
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
  // Seat 1 leads the list, comes again among the four players and then 10000 times more. That
  // makes 10001 repeats, which must cost a single log line and must not keep the later seats from
  // being read.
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
  // Index 4 is the last entry, so three valid players precede the bad seat. The check for zero
  // players below then proves that the list is judged as a whole before anyone is seated.
  badSeat["pi"][4]["si"] = 9;
  Json noFee = Tad();
  noFee.erase("bv");
  Json badColour = Tad();
  badColour["pi"][3]["ui"]["token"] = "purple";
  const std::vector<Case> cases = {
      {"during a match, without an RTS", true, Tad(), "a match is already set up"},
      {"a seat that is none", false, badSeat, "si 9 is no seat"},
      {"a key missing", false, noFee, "bv"},
      {"a colour that is none", false, badColour, "token \"purple\" is none of the four colours"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new table per case, because a table that already has a match refuses TAD for that reason
    // alone and would hide the one under test.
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
    // Capturing starts after the optional seating, so the count covers just the TAD under test.
    LogCapture log;
    deliver("TAD", c.data);
    EXPECT_FALSE(LoadingOverlay::Inst->showing());
    EXPECT_EQ(log.Count("TAD not applied: "), 1) << log.text();
    EXPECT_TRUE(log.Has(c.why)) << log.text();
    // A refused TAD changes nobody: the four already seated stay, and an empty table stays empty.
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
  // Seat 3 sits opposite seat 1. With "partner_left" set, its turn arms the dice on P3 for the
  // user, while the same event without the flag would be another player's turn.
  EXPECT_EQ(table.mc().gamePlaystep, GamePlay::RollDice);
  EXPECT_TRUE(table.panel("P3").dice()->myTurn);
  EXPECT_FALSE(arrow("P1"));
  ASSERT_TRUE(table.app.Tap("P3/Dice"));
  // The request names seat 3, whose dice was tapped, and not the user's own seat 1. Comparing the
  // whole list also proves that the tap sent one request and that the turn starts sent none.
  EXPECT_EQ(table.app.Requests(), (Requests{R"({"en":"RC","data":{"si":3,"tbid":"tb-9"}})"}));
  // Another seat: nothing to roll.
  send("UTS", uts(2, 4));
  EXPECT_EQ(table.mc().gamePlaystep, GamePlay::None);
  EXPECT_FALSE(table.panel("P2").dice()->myTurn);
  EXPECT_FALSE(table.app.gs->UserTurn);
  // Bad values end the reader: nothing changes.
  send("UTS", uts(7, 4));
  // Still 2 from the previous event, so the seat was checked before it was stored.
  EXPECT_EQ(table.mc().ActivePlayer, 2);
}

// Everything of the table that a bad event could touch, as text: turn, dice, tokens, panels,
// seating, overlay and sounds.
std::string TableState(LudoTable& table) {
  auto& mc = table.mc();
  const GS& gs = *table.app.gs;
  std::ostringstream out;
  // Enums are cast and flags print as 0 or 1, so two states compare as plain strings and a failing
  // comparison shows which field moved. A field added to the table that an event can change
  // belongs in here too, or the bad-event test will not notice it.
  out << "step " << static_cast<int>(mc.gamePlaystep) << " active " << mc.ActivePlayer << " dice " << mc.dicenumber
      << " last " << mc.LastDiceNumber << " killed " << mc.IsTokenKilled << " killing " << mc.KillingToken << " kills "
      << mc.killplayerid.size() << " property " << static_cast<int>(mc.movement_property) << " players "
      << mc.match_detail.player_info.size() << "\nturn " << gs.UserTurn << gs.LastTurn << gs.Partner_Left
      << gs.IsThirdSix << " seat " << gs.userinfo.Player_Seat << " colour " << gs.userinfo.tokenColor << " table "
      << gs.gameinfo.tabelId << " max " << gs.MaxPlayer << " boot " << gs.bootData.bootValue << "\n";
  // Empty references are skipped. A token prints as its name and step, with a star while it may be
  // moved, so G1 at step 5 reads "G1@5".
  for (auto& ref : table.gm().ALLKUKARIS)
    if (auto* t = ref.get()) out << t->gameObject().name() << "@" << t->MovementStep << (t->movement_able ? "*" : "") << " ";
  for (const char* name : {"P1", "P2", "P3", "P4"}) {
    auto& p = table.panel(name);
    out << "\n" << name << " turn " << p.dice()->myTurn << " arrow " << p.Arrow.get()->activeSelf() << " ring "
        << p.timerFill.get()->enabled() << " rolling " << p.dice()->rolling();
  }
  // The count of sounds played grows with each one, so an event that is refused but still makes a
  // noise shows up as a difference.
  out << "\noverlay " << LoadingOverlay::Inst->showing() << " sounds " << table.app.engine.audio().played().size();
  return out.str();
}

// A file that cannot be opened gives an empty string, and two of those would compare equal. The
// caller therefore asserts that the first picture is not empty before relying on the comparison.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A bad value in any table event is found before the screen changes: one line in the log, and
// the table, its picture and the wire as they were.
TEST_F(LudoTableEvents, ABadEventLeavesTheTableAsItWas) {
  struct Case {
    const char* en;
    Json data;
    const char* told;  // the one log line's text
  };
  // Both helpers take the event by value, so the shared valid bases below stay whole and each use
  // spoils a copy.
  auto with = [](Json d, const char* key, Json value) {
    d[key] = std::move(value);
    return d;
  };
  auto without = [](Json d, const char* key) {
    d.erase(key);
    return d;
  };
  // Valid events to start from. Since a case breaks one key of them, the refusal can be put down
  // to that key.
  const Json move = {{"si", 1}, {"kukari", 0}, {"dv", 3}};
  const Json capture = {{"kukari", 0}, {"si", 0}};
  const Json roll = {{"si", 1}, {"ak_si", 1}};
  const Json gti = {{"_id", "tb-3"}, {"is_teamup", false}, {"si", 1}, {"bv", 50}, {"uid", "u-asha"}, {"gt", "normal"},
                    {"pi", Json::array({{{"uid", "u-asha"}, {"si", 1}, {"token", "green"}}})}};
  Json purpleSnapshot = Snapshot(5);
  purpleSnapshot["pi"][1]["ui"]["token"] = "purple";
  Json farSnapshot = Snapshot(5);
  farSnapshot["pi"][1]["dvp"] = {-1, 4, 99, 56};
  Json longSnapshot = Snapshot(5);
  longSnapshot["pi"][1]["dvp"] = {-1, 4, 20, 56, 3};
  // Texts that stop after "not applied: " belong to a missing key or a wrong type, where the rest
  // of the line is not pinned. The others name the offending value. LT has a wording of its own.
  const std::vector<Case> cases = {
      {"UTS", with(uts(7, 4), "si", 7), "UTS not applied: si 7 is no seat"},
      {"UTS", with(uts(1, 4), "si", -1), "UTS not applied: si -1 is no seat"},
      {"UTS", uts(1, 9), "UTS not applied: dice value 9 out of range"},
      {"UTS", uts(2, 0), "UTS not applied: dice value 0 out of range"},
      {"UTS", with(uts(1, 4), "dv", "six"), "UTS not applied: "},
      {"UTS", without(uts(1, 4), "dv"), "UTS not applied: "},
      {"UTS", without(uts(3, 4), "partner_left"), "UTS not applied: "},
      {"UTS", without(uts(1, 4), "IsTtsix"), "UTS not applied: "},
      {"RC", with(roll, "si", 9), "RC not applied: si 9 is no seat"},
      {"RC", with(roll, "ak_si", 4), "RC not applied: ak_si 4 is no seat"},
      {"RC", without(roll, "ak_si"), "RC not applied: "},
      {"MUK", with(move, "si", 5), "MUK not applied: si 5 is no seat"},
      {"MUK", with(move, "kukari", 4), "MUK not applied: kukari 4 is no token"},
      {"MUK", with(move, "kukari", -1), "MUK not applied: kukari -1 is no token"},
      {"MUK", with(move, "dv", 0), "MUK not applied: dice value 0 out of range"},
      {"MUK", with(move, "dv", 7), "MUK not applied: dice value 7 out of range"},
      {"MUK", without(move, "dv"), "MUK not applied: "},
      {"KUK", with(capture, "kukari", 4), "KUK not applied: kukari 4 is no token"},
      {"KUK", with(capture, "si", 9), "KUK not applied: si 9 is no seat"},
      {"KUK", without(capture, "si"), "KUK not applied: "},
      {"TAD", Tad(), "TAD not applied: a match is already set up"},
      {"RJT_GTI", Snapshot(5, {{"tos", 9}}), "RJT_GTI not applied: tos 9 is no seat"},
      {"RJT_GTI", Snapshot(5, {{"si", 6}}), "RJT_GTI not applied: si 6 is no seat"},
      {"RJT_GTI", Snapshot(5, {{"ap", 0}}), "RJT_GTI not applied: ap 0 is no player count"},
      {"RJT_GTI", purpleSnapshot, "RJT_GTI not applied: token \"purple\" is none of the four colours"},
      {"RJT_GTI", farSnapshot, "RJT_GTI not applied: dvp 99 is no step"},
      {"RJT_GTI", longSnapshot, "RJT_GTI not applied: dvp of seat 1 names more tokens than a yard has"},
      {"RJT_GTI", without(Snapshot(5), "uldv"), "RJT_GTI not applied: "},
      {"GTI", with(gti, "si", 5), "GTI not applied: si 5 is no seat"},
      {"GTI", with(gti, "pi", Json::array({{{"uid", "u-asha"}, {"si", 1}, {"token", "pink"}}})),
       "GTI not applied: token \"pink\" is none of the four colours"},
      {"LT", {{"si", 9}}, "LT: seat 9 out of range"},
  };
  seat();
  // Sets up a capture in reach: three steps from green's 5 is 8, the same square as red's 21. A
  // move or capture applied by mistake would change the tokens in both the text and the picture.
  table.token("G1").SetPlayerPosition(5);
  table.token("R1").SetPlayerPosition(21);
  table.app.Frame();
  const std::string before = TableState(table);
  const std::string picture = Bytes(table.Shot("LudoBadEvents", "before"));
  ASSERT_FALSE(picture.empty());
  // The cases share one table and are compared with the same starting state, so a change leaked by
  // one case also fails those after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.en) + " " + c.data.dump());
    LogCapture log;
    send(c.en, c.data);
    EXPECT_EQ(log.Count(c.told), 1) << log.text();
    EXPECT_EQ(TableState(table), before);
    // Equal bytes also require that nothing on the screen is still animating while the frames of
    // send go by.
    EXPECT_EQ(Bytes(table.Shot("LudoBadEvents", "after")), picture);
    EXPECT_TRUE(table.app.Requests().empty());
  }
}

TEST_F(LudoTableEvents, ATurnStartBeforeTheSeatAsksForTheSnapshot) {
  // Undoes the seat that SeatOne gave, which leaves the client not knowing where it sits. It
  // cannot place the turn, so it asks for the snapshot under its own ID.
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
  // The tap only asks for the roll. The dice is rolled when the server's RC arrives, and shows the
  // value 3 kept from the UTS.
  send("RC", {{"si", 1}, {"ak_si", 1}});
  table.app.Advance(0.4);
  // Only G1 can move with a three: it goes by itself, reporting the capture.
  EXPECT_EQ(table.app.Requests().back(),
            R"({"en":"MUK","data":{"wk":true,"kukari":0,"dv":3,"kill":[{"osi":0,"okukari":0}]}})");
  // The capture is announced before the move that causes it, so KUK has to be remembered until MUK
  // brings G1 from 5 to 8. Only then is R1 sent back to 0.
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


TEST(LudoRejoin, SnapshotRestoresTheBoardAndTheTurn) {
  struct Case {
    const char* name;
    Json data;
    bool ringRuns;
    GamePlay step;
    bool autoPlay;
    Requests sent;
  };
  // "Timer" is the time left, so 5 of 26 means that 21 seconds have run. With 1 second left the
  // turn is not resumed: no ring and no step to play. "RD" skips the roll and goes straight to
  // choosing a token.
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
    // Drops whatever loading the table sent, so the list compared below holds just what the
    // snapshot caused.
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
      // The ring shows the share of time left, 5/26 or about 0.19. The lower bound is looser
      // because the ring keeps running down during the frames above: 0.05 of 26 seconds allows 1.3
      // seconds.
      EXPECT_LT(ring->fillAmount, 5.0f / 26 + 0.02f);
      EXPECT_GT(ring->fillAmount, 5.0f / 26 - 0.05f);
    }
    EXPECT_EQ(fresh.mc().gamePlaystep, c.step);
    EXPECT_EQ(fresh.mc().AutoTurn, c.autoPlay);
    EXPECT_EQ(fresh.app.Requests(), c.sent);
    EXPECT_FALSE(LoadingOverlay::Inst->showing());
    // A restarted turn's panel plays its "ProfileTurn" glow once.
    auto* animator = fresh.panel("P1").animator.get();
    ASSERT_NE(animator, nullptr);
    // The glow goes with the ring, so the case with 1 second left stays idle from the start. After
    // another second the glow has ended in the other cases too.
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
    // Takes away the user's own colour alone. The other three entries still name theirs, which is
    // what the seating is worked out from.
    if (!c.ownEntryNamesIt) snapshot["pi"][1]["ui"].erase("token");
    fresh.app.link.InjectResponse(MakeEnvelope("RJT_GTI", snapshot));
    fresh.app.step.Settle([] { return true; });
    for (int i = 0; i < 4; ++i) fresh.app.Frame();
    EXPECT_EQ(fresh.app.gs->userinfo.tokenColor, "green");
    // Panel and tokens must agree with the new colour, not just the stored value. Steps are
    // checked by token name, so a board still turned for "blue" or for no colour would put them in
    // the wrong yards.
    EXPECT_EQ(fresh.panel("P1").tokenColor, "green");
    EXPECT_EQ(fresh.gm().ALLKUKARIS.size(), 16u);
    EXPECT_EQ(fresh.token("G2").MovementStep, 5);
    EXPECT_EQ(fresh.token("R1").MovementStep, 11);
    EXPECT_FALSE(LoadingOverlay::Inst->showing());
  }
}

// A turn time that cannot be so restores the board without a turn ring, and lifts the overlay.
TEST(LudoRejoin, ASnapshotWithAnImpossibleTurnTimeStillEndsWithTheOverlayClosed) {
  // No total, a negative total, and more time left than the total of 26. Both keys are passed as
  // extras and replace those of the snapshot.
  for (const Json& times : {Json{{"Timer", 5}, {"tt", 0}}, Json{{"Timer", 5}, {"tt", -3}}, Json{{"Timer", 30}, {"tt", 26}}}) {
    SCOPED_TRACE(times.dump());
    LudoTable fresh("green", false, 4, GS::OfflineMode::Single, SeatOne);
    fresh.app.link.InjectResponse(MakeEnvelope("RJT_GTI", Snapshot(5, times)));
    fresh.app.step.Settle([] { return true; });
    for (int i = 0; i < 4; ++i) fresh.app.Frame();
    EXPECT_EQ(fresh.token("G2").MovementStep, 5);
    EXPECT_FALSE(fresh.panel("P1").timerFill.get()->enabled());
    EXPECT_FALSE(LoadingOverlay::Inst->showing());
  }
}

TEST_F(LudoTableEvents, ASecondSnapshotLeavesNoDanglingTokenNorDoubledPlayer) {
  send("RJT_GTI", Snapshot(5));
  send("RJT_GTI", Snapshot(5));
  table.app.Frame();
  // The second snapshot must replace the first: adding to it would give 32 tokens and 8 players.
  // Square 5 of green's path holds G2 once, so the old token has also left the square it stood on.
  EXPECT_EQ(table.gm().ALLKUKARIS.size(), 16u);
  EXPECT_EQ(table.mc().match_detail.player_info.size(), 4u);
  EXPECT_EQ(table.yard("green").All_player.size(), 4u);
  EXPECT_EQ(table.yard("green").PathSquare(5)->PlayerAdd.size(), 1u);
}

TEST_F(LudoTableEvents, ASnapshotWithoutTheUserOrADecidedGameEndsTheRejoin) {
  Json gone = Snapshot(5);
  // Removes the user's own entry at index 1 and leaves the other players. The game is then treated
  // as over for this user.
  gone["pi"].erase(1);
  send("RJT_GTI", gone);
  EXPECT_TRUE(table.looks().ISWinner);
  EXPECT_EQ(table.mc().gamePlaystep, GamePlay::None);
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
  // Keeps requests from the first half out of the exact comparison. A decided game is not
  // restored; the client sends GGML instead.
  table.app.link.ClearSent();
  send("RJT_GTI", Snapshot(5, {{"winner_declare", true}}));
  EXPECT_EQ(table.app.Requests(), (Requests{R"({"en":"GGML","data":{}})"}));
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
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
    // Opened by hand in each round, since otherwise the overlay could already be closed and the
    // check below would prove nothing.
    LoadingOverlay::Inst->OpenLoadingScreen(LoadingOverlay::kPleaseWait);
    LogCapture log;
    send("RJT_GTI", data);
    EXPECT_FALSE(LoadingOverlay::Inst->showing());
    // Counts the common part of the line, so a second refusal with another reason would fail the
    // case as well.
    EXPECT_EQ(log.Count("not applied: "), 1) << log.text();
    EXPECT_TRUE(log.Has(why)) << log.text();
  }
}

TEST(LudoSeating, GtiGivesTheOwnColourAndSeat) {
  // Starts with "blue" and seat 0, both different from what GTI brings, so the checks cannot pass
  // on values left from the start.
  LudoTable table("blue", false);
  Json gti = {{"_id", "tb-3"}, {"is_teamup", false}, {"si", 1}, {"bv", 50}, {"uid", "u-asha"}, {"gt", "private"},
              {"pi", Json::array({{{"uid", "u-ravi"}, {"si", 0}, {"token", "red"}}, Json::object(),
                                  {{"uid", "u-asha"}, {"si", 1}, {"token", "yellow"}},
                                  {{"uid", "u-kabir"}, {"si", 3}, {"token", "blue"}}})}};
  // Set before the event, so the last check shows that reading a GTI with "gt" as "private" keeps
  // the table private.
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

namespace {

// The server's table events find the live table in one place: with no table loaded (the player
// has left it) or at a game on this device, each is dropped with one line and nothing is sent.
TEST(LudoTableEventsDropped, WithoutAnOnlineTableEveryTableEventIsDroppedWithOneLine) {
  struct Event {
    const char* en;
    Json data;
    const char* gone;   // told once the table has gone
    const char* local;  // told at a game on this device
  };
  // The events carry in-range seats, tokens and dice values, so the lines told concern the table
  // and not the data. TAD and RJT_GTI word the missing table differently from the rest.
  const std::vector<Event> events = {
      {"UTS", {{"si", 1}, {"IsTtsix", false}, {"dv", 5}, {"is_kill", false}}, "UTS: no table loaded",
       "UTS: a game on this device is played"},
      {"RC", {{"si", 1}, {"ak_si", 1}}, "RC: no table loaded", "RC: a game on this device is played"},
      {"MUK", {{"si", 1}, {"kukari", 0}, {"dv", 3}}, "MUK: no table loaded", "MUK: a game on this device is played"},
      {"KUK", {{"kukari", 0}, {"si", 0}}, "KUK: no table loaded", "KUK: a game on this device is played"},
      {"TUT", Json::object(), "TUT: no table loaded", "TUT: a game on this device is played"},
      {"LT", {{"si", 0}}, "LT: no table loaded", "LT: a game on this device is played"},
      {"TAD", Tad(), "TAD outside the Ludo table", "TAD: a game on this device is played"},
      {"RJT_GTI", Snapshot(5), "RJT_GTI_SET: screen not loaded", "RJT_GTI: a game on this device is played"},
  };
  for (bool local : {false, true}) {
    SCOPED_TRACE(local ? "a game on this device" : "the table has gone");
    LudoTable table("green", local, 4, GS::OfflineMode::Single, SeatOne);
    // The online table is loaded first and then left for another scene, as when a player walks out
    // while events are still on their way. The local case stays at its table.
    if (!local) table.app.Load(SceneNames::GameSelection);
    table.app.link.ClearSent();
    for (const auto& e : events) {
      SCOPED_TRACE(e.en);
      // A new capture per event, so the count of one cannot be met by a line from an earlier
      // event. The sent list is not cleared between events, so one request would fail all later
      // checks too.
      LogCapture log;
      table.app.link.InjectResponse(MakeEnvelope(e.en, e.data));
      table.app.step.Settle([] { return true; });
      table.app.Frame();
      table.app.Frame();
      EXPECT_EQ(log.Count(local ? e.local : e.gone), 1) << log.text();
      EXPECT_TRUE(table.app.Requests().empty());
    }
  }
}

}  // namespace
