// The client binary against the test server's Teen Patti table, driven by scripts that wait for
// what a player would see: a hand from the lobby to the winner, a variation table, a link dropped
// mid-hand and the rejoin snapshot, and watching a running hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ClientRun.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestServer.h"

namespace {

using json = nlohmann::json;
using Lines = std::vector<std::string>;

// Seed 5 deals the player a hand that wins the side show.
const json kScenario =
    json::parse(R"({"table": {"module": "teenpatti", "options": {"countdown": 2, "think": 0.6, "rest": 30}, "seed": 5}})");

const Lines kToTheLobby = With(ClientRun::GuestSignIn(), {"at 0.3 tap teenpatti", "when scene TeenpattiDashBoard within 10"});
// Built from kToTheLobby, so it must stay below it: constants of one file are initialised from top
// to bottom, and the other order would copy an empty list.
const Lines kToAPlayNowTable = With(kToTheLobby, {"at 0.3 tap PlayNow", "when visible PlaynowCell1/PlayNowBtn within 10",
                                                  "at 0.3 tap PlaynowCell1/PlayNowBtn", "when scene TeenPattiPlay within 10"});

// Says whether some table line of the server's log holds `key` with this value; a null `value`
// asks just for the key. value() and contains() let lines without the fields pass by, where [] on
// a const json needs the key to exist.
bool TableLine(const TestServer& server, const char* key, const json& value) {
  for (const auto& l : server.Lines())
    if (l.value("type", "") == "table" && l.contains(key) && (value.is_null() || l[key] == value)) return true;
  return false;
}

// Searches the client's log for the literal text, so a search such as "en":"RJTP" depends on the
// log writing its JSON without spaces.
bool Logged(const ClientRun& run, const std::string& text) { return run.log.find(text) != std::string::npos; }

TEST(TeenPattiTableRun, AHandFromThePlayNowListToTheWinner) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(kScenario);
  ScratchDir dir;
  // After each move the script waits for another seat's ring before it waits for the own ring
  // again. Without that step the ring of the turn just played, still glowing, would satisfy the
  // wait at once and the next tap would fall in the wrong turn. The side show comes before the
  // show because seed 5 lets the player win it and stay in the hand.
  const ClientRun run = ClientRun::Start(
      *server, dir.file("data"), dir.path(), "TeenPattiTableRun", "hand", 90,
      With(kToAPlayNowTable, {
                                 "when visible GameStartText within 10",
                                 "when visible See within 20",
                                 "at 0.2 tap See",
                                 // The own seat's ring glows while it is the player's turn.
                                 "when visible Profile/1/TimerGlow within 20",
                                 "at 0.4 tap ChaalBtn",
                                 // Seats count round the table from the player's own, "1".
                                 "when visible Profile/2/TimerGlow within 10",
                                 "when visible Profile/1/TimerGlow within 20",
                                 "at 0.4 tap SideShow",
                                 "when visible AccDeniPopup within 10",
                                 "when visible Profile/3/TimerGlow within 10",
                                 "when visible Profile/1/TimerGlow within 20",
                                 "at 0.4 tap ShowBtn",
                                 "when visible Profile/1/WinRing within 15",
                                 "at 0.3 quit",
                        }));
  // A failed script ends the test here with the client's log, as the checks below would only
  // repeat that the hand was not played through.
  ASSERT_EQ(run.status, 0) << run.log;
  // Asks that each kind of request reached the server at least once; neither their order nor their
  // number is checked.
  for (const char* request : {"PLAYTP", "SEE_CARD", "CHAL", "SideShow", "SHOW"})
    EXPECT_FALSE(server->Requests(request).empty()) << request;
  EXPECT_TRUE(TableLine(*server, "sideShow", "accepted"));
  // The server counts this player as seat 2, while the screen shows the own seat as Profile/1. The
  // two numberings must not be mixed.
  EXPECT_TRUE(TableLine(*server, "winner", 2)) << "the player at seat 2 wins";
  EXPECT_TRUE(Logged(run, R"("en":"req_respons")")) << run.log;
}

// Seeing during the own turn changes nothing of the bet offered: the bar's amount is the one sent
// and the one charged.
TEST(TeenPattiTableRun, ABetAfterSeeingDuringTheTurnCostsWhatTheBarShowed) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(kScenario);
  ScratchDir dir;
  // The tap on See comes while the own ring glows, so the turn's offer was made before the cards
  // were seen. The script waits for CardSeen before it bets; otherwise the bet could go out before
  // the look has taken effect.
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "TeenPattiTableRun", "seen-stake", 60,
                                         With(kToAPlayNowTable, {
                                                                    "when visible Profile/1/TimerGlow within 30",
                                                                    "at 0.3 tap See",
                                                                    "when visible Profile/1/CardSeen within 10",
                                                                    "at 0.3 tap ChaalBtn",
                                                                    "when visible Profile/1/Chaal within 10",
                                                                    "at 0.5 quit",
                                                           }));
  ASSERT_EQ(run.status, 0) << run.log;
  const auto bets = server->Requests("CHAL");
  ASSERT_EQ(bets.size(), 1u);
  // A reference into `bets`, which holds exactly one entry after the check above and outlives its
  // use.
  const json& sentBet = bets[0]["payload"]["data"];
  json offer, charged;
  // Takes the offer of the player's first turn: turns of other seats fail the uid test, and once
  // `offer` is set later turns are passed over. If no turn matches, it stays null and the
  // comparison with the amount sent fails.
  for (const auto& turn : server->Sent("turn"))
    if (offer.is_null() && turn["data"]["uid"] == sentBet["uid"]) offer = turn["data"]["my_next_chal"];
  // Keeps the first chips event whose "ct" is 2, in the same way as the offer above.
  for (const auto& chips : server->Sent("chips"))
    if (charged.is_null() && chips["ct"] == 2) charged = chips["chal_bc"];
  // Offer, request and charge are compared in two steps through the amount sent, so a failure
  // shows whether the client or the server departed from it. By the usual rules a seen player
  // stakes double a blind one, which is why a look during the turn could shift the amount.
  EXPECT_EQ(sentBet["chal"], offer) << "the bar shows the turn's offer";
  EXPECT_EQ(charged, sentBet["chal"]) << "the server takes what was sent";
}

TEST(TeenPattiTableRun, AJokerTableShowsItsWildCard) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(kScenario);
  ScratchDir dir;
  // The list of tables is opened through Variations and then Joker, not PlayNow, so this script
  // starts from the lobby constant and not from kToAPlayNowTable.
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "TeenPattiTableRun", "joker", 60,
                                         With(kToTheLobby, {
                                                               "at 0.3 tap Variations",
                                                               "when visible Joker within 10",
                                                               "at 0.3 tap Joker",
                                                               "when visible VariationsCell1/PlayNowBtn within 10",
                                                               "at 0.3 tap VariationsCell1/PlayNowBtn",
                                                               "when scene TeenPattiPlay within 10",
                                                               "when visible Variation within 10",
                                                               "when visible WildCard0 within 20",
                                                               "at 0.3 quit",
                                                           }));
  ASSERT_EQ(run.status, 0) << run.log;
  const auto join = server->Requests("PLAYTP");
  ASSERT_EQ(join.size(), 1u);
  // The wild card on the screen shows what the table sent; this checks that the client also asked
  // for a joker table when it joined.
  EXPECT_EQ(join[0]["payload"]["data"]["mode"], "joker");
}

// A pause at the table closes the link; back in front, the client signs in again, the answer names
// the table, and the table asks for its snapshot.
TEST(TeenPattiTableRun, ALinkDroppedMidHandReturnsToTheTableWithItsSnapshot) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(kScenario);
  ScratchDir dir;
  // The cards are seen before the pause, and the script does not tap See again after the return.
  // It places its single bet there, which is why the one CHAL counted below must belong to the
  // restored table.
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "TeenPattiTableRun", "rejoin", 90,
                                         With(kToTheLobby, {
                                                               "at 0.3 tap PlayNow",
                                                               "when visible PlaynowCell1/PlayNowBtn within 10",
                                                               "at 0.3 tap PlaynowCell1/PlayNowBtn",
                                                               "when visible See within 20",
                                                               "at 0.2 tap See",
                                                               "at 0.6 pause",
                                                               "at 2.0 resume",
                                                               "when loaded TeenPattiPlay within 20",
                                                               "when visible Profile/1/TimerGlow within 30",
                                                               "at 0.4 tap ChaalBtn",
                                                               "when visible Profile/1/Chaal within 10",
                                                               "at 0.3 quit",
                                                           }));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_FALSE(server->Requests("RJT").empty());
  // The line above finds the request for the return in the server's record; this one finds the
  // snapshot in the client's log, so both directions of the exchange are covered.
  EXPECT_TRUE(Logged(run, R"("en":"RJTP")")) << run.log;
  EXPECT_EQ(server->Requests("CHAL").size(), 1u) << "the player bets after the return";
  // The first load and the one after the return each add an entry, so two is the least a real
  // return can give.
  EXPECT_GE(std::count(run.scenes.begin(), run.scenes.end(), "TeenPattiPlay"), 2) << "the table was loaded again";
}

TEST(TeenPattiTableRun, TheFullTableSeatsThePlayerAsAWatcherUntilTheNextHand) {
  SKIP_WITHOUT_TEST_SERVER();
  // A rest of 1 in place of the 30 used above brings the next hand soon after the running one, as
  // the watcher must wait for it to be dealt in. No seed is set, since no check depends on the
  // cards.
  auto server = TestServer::WithScenario(
      json::parse(R"({"table": {"module": "teenpatti", "options": {"countdown": 2, "think": 0.5, "rest": 1}}})"));
  ScratchDir dir;
  // The order of the waits tells the story: Watch first, then the start text of the next hand,
  // then the own cards. The start text gets 45 s because the running hand must end before it.
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "TeenPattiTableRun", "watch", 90,
                                         With(kToTheLobby, {
                                                               "at 0.3 tap PlayNow",
                                                               "when visible PlaynowCell4/PlayNowBtn within 10",
                                                               "at 0.3 tap PlaynowCell4/PlayNowBtn",
                                                               "when scene TeenPattiPlay within 10",
                                                               "when visible Profile/1/Watch within 15",
                                                               "when visible GameStartText within 45",
                                                               "when visible Profile/1/Cards within 15",
                                                               "at 0.3 quit",
                                                           }));
  ASSERT_EQ(run.status, 0) << run.log;
  // The screen has already shown the Watch sign; the log adds that the client got the matching
  // event.
  EXPECT_TRUE(Logged(run, R"("en":"WATCH")")) << run.log;
}

}  // namespace
