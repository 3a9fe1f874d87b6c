// The client binary back at a running Tambola game against the test server, every way a player
// gets there: the app to the background and back, the link dropped in the middle of the game,
// and the app quit and started again on its data directory (the server pushing the snapshot in
// the burst of the sign-in answer). Each time the ticket comes back with the marks the server
// holds, the player marks a number called meanwhile and leaves.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ClientRun.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestServer.h"

namespace {

using json = nlohmann::json;
using Lines = std::vector<std::string>;

// A number a second, the buyer's top line first, one scripted player that claims late.
json Scenario(bool burst = false, const json& rules = json::array()) {
  return {{"rules", rules},
          {"table", {{"module", "tambola"},
                     {"options", {{"every", 1}, {"firstCall", 1}, {"favour", true}, {"bots", 1}, {"botDelay", 30},
                                  {"burst", burst}}},
                     {"seed", 7}}}};
}

const Lines kToTable = With(ClientRun::GuestSignIn(),
                            {"at 0.3 tap tambola", "when scene TambolaDashBoard within 10", "at 0.5 tap Play",
                             "when visible BuyPlay within 10", "at 0.6 tap Ticket1/BuyPlay",
                             "when scene TambolaPlay within 10", "when visible Ball1 within 10"});

// A tap on each cell of one row of ticket 1 (the blanks take none).
Lines MarkRow(const std::string& row, double from) {
  Lines lines;
  for (int c = 1; c <= 9; ++c)
    lines.push_back("at " + std::to_string(from + 0.1 * c) + " tap Ticket1Object/" + row + "/C" + std::to_string(c));
  return lines;
}

// Back at the table once the overlay has lifted: the middle line marked, then the way out.
Lines PlayOnAndLeave() {
  return With(With({"when hidden LudoLoading within 25"}, MarkRow("Middle", 0.5)),
              {"at 2.0 tap BackToLobby", "when visible ExitToLobby/BG/exitYes within 5",
               "at 0.5 tap ExitToLobby/BG/exitYes", "when scene TambolaDashBoard within 10", "at 0.5 quit"});
}

// The marks the client sent from line `from` on, each "no" with its "state".
std::vector<json> Marks(const TestServer& server, std::size_t from = 0) {
  std::vector<json> marks;
  for (const auto& r : server.Requests("UCN", from)) marks.push_back(r["payload"]["data"]);
  return marks;
}

std::set<int> Numbers(const json& list) {
  std::set<int> out;
  for (const auto& n : list)
    if (n.is_number() && n != 0) out.insert(n.get<int>());
  return out;
}

// What every return shows: one snapshot with the ticket and the marks made before, the middle
// line marked after it (and nothing unmarked), and the player gone from the table.
void ExpectBackWithTheTicketMarksAndALeave(const TestServer& server, std::size_t returned,
                                           const std::set<int>& markedBefore) {
  const auto snapshots = server.Sent("RJTT");
  ASSERT_EQ(snapshots.size(), 1u);
  const json& own = snapshots[0]["pi"][0];
  EXPECT_EQ(Numbers(own["check_no"]), markedBefore);
  EXPECT_FALSE(snapshots[0]["open_seq"].empty());
  const auto after = Marks(server, returned);
  ASSERT_FALSE(after.empty()) << "a number was marked after the return";
  std::set<int> middle;
  for (const auto& m : after) {
    EXPECT_EQ(m["state"], true) << m.dump();
    middle.insert(m["no"].get<int>());
  }
  EXPECT_EQ(middle, Numbers(own["ticketsNo"][0][1]));
  EXPECT_EQ(server.Requests("LTT", returned).size(), 1u);
}

std::set<int> MarkedBefore(const TestServer& server, std::size_t returned) {
  std::set<int> out;
  const auto all = Marks(server), after = Marks(server, returned);
  for (std::size_t i = 0; i + after.size() < all.size(); ++i) out.insert(all[i]["no"].get<int>());
  return out;
}

TEST(TambolaWaysBackRun, BackFromTheBackgroundWithTheMarksAndPlaysOn) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(Scenario());
  ScratchDir dir;
  const Lines script = With(With(kToTable, MarkRow("Top", 0.2)),
                            With({"at 2.0 pause", "at 5.0 resume", "when visible LudoLoading within 5"}, PlayOnAndLeave()));
  const ClientRun run =
      ClientRun::Start(*server, dir.file("data"), dir.path(), "TambolaWaysBackRun", "background", 50, script);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.scenes, (Lines{"Splace", "Login", "GameSelection", "TambolaDashBoard", "TambolaPlay", "TambolaPlay",
                               "TambolaDashBoard"}));
  const std::size_t returned = server->RequestLine("RJT");
  const auto before = MarkedBefore(*server, returned);
  EXPECT_FALSE(before.empty());
  ExpectBackWithTheTicketMarksAndALeave(*server, returned, before);
}

// The player's claim goes out as the link drops: it is lost, and the game goes on without it.
TEST(TambolaWaysBackRun, TheLinkDropsMidGameAndThePlayerIsBackWithTheMarks) {
  SKIP_WITHOUT_TEST_SERVER();
  const json drop = json::array({{{"on", "CLAIM"}, {"times", 1}, {"then", {{{"drop", "terminate"}}}}}});
  auto server = TestServer::WithScenario(Scenario(false, drop));
  ScratchDir dir;
  const Lines script = With(With(kToTable, MarkRow("Top", 0.2)),
                            With({"at 2.0 tap EarlyFive1", "when visible LudoLoading within 15"}, PlayOnAndLeave()));
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "TambolaWaysBackRun", "drop", 50, script);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.scenes, (Lines{"Splace", "Login", "GameSelection", "TambolaDashBoard", "TambolaPlay", "TambolaPlay",
                               "TambolaDashBoard"}));
  EXPECT_TRUE(server->Sent("CLAIM").empty()) << "the claim was lost with the link";
  const std::size_t returned = server->RequestLine("RJT");
  ExpectBackWithTheTicketMarksAndALeave(*server, returned, MarkedBefore(*server, returned));
}

// Quit at the table; started again, the client signs in with what it stored and the server's
// answer comes with the snapshot in one burst: the table that opens takes it after its own start.
TEST(TambolaWaysBackRun, QuitAndStartedAgainThePlayerIsBackAtTheTicketFromOneBurst) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(Scenario(true));
  ScratchDir dir;
  const ClientRun first = ClientRun::Start(*server, dir.file("data"), dir.path(), "TambolaWaysBackRun", "before-quit",
                                           40, With(With(kToTable, MarkRow("Top", 0.2)), {"at 2.0 quit"}));
  ASSERT_EQ(first.status, 0) << first.log;
  const auto before = MarkedBefore(*server, server->Mark());
  ASSERT_FALSE(before.empty());
  const std::size_t restart = server->Mark();
  const ClientRun again = ClientRun::Start(*server, dir.file("data"), dir.path(), "TambolaWaysBackRun", "after-restart",
                                           50, With({"when scene TambolaPlay within 25"}, PlayOnAndLeave()));
  ASSERT_EQ(again.status, 0) << again.log;
  EXPECT_EQ(again.scenes, (Lines{"Splace", "TambolaPlay", "TambolaDashBoard"})) << "no sign-in screen, no dashboard";
  const auto answered = server->SentTimes("SP"), snapshot = server->SentTimes("RJTT");
  ASSERT_EQ(snapshot.size(), 1u);
  ASSERT_FALSE(answered.empty());
  EXPECT_LT(snapshot[0] - answered.back(), 1.0) << "one burst: the snapshot within the millisecond of the answer";
  ExpectBackWithTheTicketMarksAndALeave(*server, restart, before);
}

}  // namespace
