// The client binary back at a running Teen Patti hand against the test server, every way a
// player gets there: the app to the background and back (at a table whose seat came in one
// burst of first events), the link dropped in the middle of the hand, and the app quit and
// started again on its data directory. Each time the seat and the cards are back as the server
// holds them, the player bets and leaves.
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

// The player's turn waits a minute for the player to come back.
json Scenario(bool burst = false, const json& rules = json::array()) {
  return {{"rules", rules},
          {"table", {{"module", "teenpatti"},
                     {"options", {{"countdown", 2}, {"think", 0.6}, {"rest", 30}, {"turn", 60}, {"burst", burst}}},
                     {"seed", 5}}}};
}

const Lines kToTheHand = With(ClientRun::GuestSignIn(),
                              {"at 0.3 tap teenpatti", "when scene TeenpattiDashBoard within 10", "at 0.3 tap PlayNow",
                               "when visible PlaynowCell1/PlayNowBtn within 10", "at 0.3 tap PlaynowCell1/PlayNowBtn",
                               "when scene TeenPattiPlay within 10", "when visible See within 20", "at 0.2 tap See"});

// Back at the table once the overlay has lifted: a bet on the own turn, then the way out.
const Lines kBetAndLeave = {"when hidden LudoLoading within 30",      "when visible Profile/1/TimerGlow within 40",
                            "at 0.4 tap ChaalBtn",                    "when visible Profile/1/Chaal within 10",
                            "at 1.0 tap exit",                        "when visible ExitToLobby/BG/exitYes within 5",
                            "at 0.5 tap ExitToLobby/BG/exitYes",      "when visible PlayNow within 10",
                            "at 0.5 quit"};

// The snapshot's entry of the player, who sits at seat 2.
json OwnEntry(const json& snapshot) {
  for (const auto& e : snapshot["plyer"])
    if (e["index"] == 2) return e;
  return {};
}

// What every return shows: one snapshot with the player's three cards, a bet after it and the
// table left.
void ExpectBackWithTheCardsABetAndALeave(const TestServer& server, std::size_t from, int seen) {
  const auto snapshots = server.Sent("RJTP");
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(snapshots[0]["tst"], "RoundStarted");
  const json own = OwnEntry(snapshots[0]);
  EXPECT_EQ(own["cards"].size(), 3u);
  EXPECT_EQ(own["c_see"], seen);
  EXPECT_EQ(server.Requests("CHAL", from).size(), 1u) << "the player bets after the return";
  EXPECT_EQ(server.Requests("BL", from).size(), 1u);
}

TEST(TeenPattiWaysBackRun, ASeatFromOneBurstThenBackFromTheBackgroundWithTheCards) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(Scenario(true));
  ScratchDir dir;
  const Lines script =
      With(With(kToTheHand, {"at 0.6 pause", "at 2.0 resume", "when visible LudoLoading within 5"}), kBetAndLeave);
  const ClientRun run =
      ClientRun::Start(*server, dir.file("data"), dir.path(), "TeenPattiWaysBackRun", "background", 60, script);
  ASSERT_EQ(run.status, 0) << run.log;
  // The seat, its wait and its countdown left the server together.
  const auto seated = server->SentTimes("GTITP"), waiting = server->SentTimes("WFPP"), countdown = server->SentTimes("SG");
  ASSERT_FALSE(seated.empty() || waiting.empty() || countdown.empty());
  EXPECT_LT(waiting[0] - seated[0], 1.0) << "one burst";
  EXPECT_LT(countdown[0] - seated[0], 1.0) << "one burst";
  EXPECT_EQ(std::count(run.scenes.begin(), run.scenes.end(), "TeenPattiPlay"), 2);
  ExpectBackWithTheCardsABetAndALeave(*server, server->RequestLine("RJT"), 1);
}

// The look at the cards goes out as the link drops: it is lost, so the cards come back unseen and
// the player looks again.
TEST(TeenPattiWaysBackRun, TheLinkDropsMidHandAndThePlayerIsBackInTheHand) {
  SKIP_WITHOUT_TEST_SERVER();
  const json drop = json::array({{{"on", "SEE_CARD"}, {"times", 1}, {"then", {{{"drop", "terminate"}}}}}});
  auto server = TestServer::WithScenario(Scenario(false, drop));
  ScratchDir dir;
  const Lines script = With(With(kToTheHand, {"when visible LudoLoading within 15", "when hidden LudoLoading within 30",
                                              "when visible See within 10", "at 0.3 tap See"}),
                            kBetAndLeave);
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "TeenPattiWaysBackRun", "drop", 60, script);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(std::count(run.scenes.begin(), run.scenes.end(), "TeenPattiPlay"), 2);
  const std::size_t returned = server->RequestLine("RJT");
  ExpectBackWithTheCardsABetAndALeave(*server, returned, 0);
  EXPECT_EQ(server->Requests("SEE_CARD", returned).size(), 1u) << "seen again after the return";
}

TEST(TeenPattiWaysBackRun, QuitAndStartedAgainThePlayerIsBackAtTheSeat) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(Scenario());
  ScratchDir dir;
  const ClientRun first = ClientRun::Start(*server, dir.file("data"), dir.path(), "TeenPattiWaysBackRun", "before-quit",
                                           40, With(kToTheHand, {"at 1.0 quit"}));
  ASSERT_EQ(first.status, 0) << first.log;
  ASSERT_EQ(server->Requests("SEE_CARD").size(), 1u);
  const std::size_t restart = server->Mark();
  const ClientRun again = ClientRun::Start(*server, dir.file("data"), dir.path(), "TeenPattiWaysBackRun",
                                           "after-restart", 60, With({"when scene TeenPattiPlay within 25"}, kBetAndLeave));
  ASSERT_EQ(again.status, 0) << again.log;
  ASSERT_GE(again.scenes.size(), 2u);
  EXPECT_EQ(again.scenes[1], "TeenPattiPlay") << "no sign-in screen, no dashboard";
  ExpectBackWithTheCardsABetAndALeave(*server, restart, 1);
}

}  // namespace
