// The client binary at the test server's Tambola table, as a player: from the dashboard to the
// lobby, two tickets bought, numbers called, cells marked, a right claim won and a wrong one
// refused, and the result; and a blitz game.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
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

// Wraps the options of one table in a scenario with a fixed seed. The nested braces become objects
// because each inner list is a pair that starts with a string.
json Scenario(const json& options) { return {{"table", {{"module", "tambola"}, {"options", options}, {"seed", 7}}}}; }

const Lines kToLobby = With(ClientRun::GuestSignIn(), {"at 0.3 tap tambola", "when scene TambolaDashBoard within 10"});

// After the first ball: a tap on each cell of ticket 1's top line (the blanks take none), then
// `rest`.
Lines MarkTopLineThen(const Lines& rest) {
  Lines lines;
  // The nine columns are tapped at 0.1 * (c + 1), so column 1 at 0.2 and column 9 at 1.0. The
  // first timed line of `rest` has to come later than that, as the 3.5 and 1.5 of the callers do.
  for (int c = 1; c <= 9; ++c)
    lines.push_back("at " + std::to_string(0.1 * (c + 1)) + " tap Ticket1Object/Top/C" + std::to_string(c));
  return With(lines, rest);
}

std::vector<json> TableLines(const TestServer& server, const std::string& what) {
  std::vector<json> out;
  // The type is tested first, so "what" is read on table lines alone. `l` is const, and [] on a
  // const json needs the key to be there.
  for (const auto& l : server.Lines())
    if (l["type"] == "table" && l["what"] == what) out.push_back(l);
  return out;
}

TEST(TambolaTableRun, BuysTwoTicketsMarksNumbersWinsAClaimHasOneRefusedAndSeesTheResult) {
  SKIP_WITHOUT_TEST_SERVER();
  // With a number every 0.5 s and the buyer's top line favoured, the five numbers of a usual
  // Tambola line are out about 2 s after the first ball. The claim at 3.5 comes after that, and
  // the game runs on to its end after 16 numbers.
  auto server = TestServer::WithScenario(
      Scenario({{"every", 0.5}, {"firstCall", 1.5}, {"favour", true}, {"botDelay", 4}, {"endAfter", 16}}));
  ScratchDir dir;
  // The cells of ticket 1 are tapped and none of ticket 2, so TopLine1 is the claim that should
  // win and FullHouse2 the one that should be refused.
  const Lines play = With({"at 0.5 tap Play", "when visible BuyPlay within 10", "at 0.6 tap Ticket2/BuyPlay",
                           "when scene TambolaPlay within 10", "when visible Ball1 within 10"},
                          MarkTopLineThen({"at 3.5 tap TopLine1", "at 4.0 tap FullHouse2",
                                           "when visible WinnerScreen/BG within 20", "at 0.5 quit"}));
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "TambolaTableRun", "normal", 60,
                                         With(kToLobby, play));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"Splace", "Login", "GameSelection", "TambolaDashBoard", "TambolaPlay"}));

  // The request is compared as raw text, so the order of its keys counts, and a second request
  // would fail the test too. Two tickets carry a "bv" of 200 where one carries 100.
  EXPECT_EQ(server->RequestData("FTAJT"), (Lines{R"({"ticket":2,"bv":200,"mode":"normal"})"}));

  const auto seated = server->Sent("GTIT");
  ASSERT_EQ(seated.size(), 1u);
  std::set<int> top;
  // The indexes lead to the first player, the first ticket and its top line. Blanks are held as 0
  // and are left out, as a tap on them sends nothing.
  for (const auto& n : seated[0]["pi"][0]["ticketsNo"][0][0])
    if (n != 0) top.insert(n.get<int>());
  std::set<int> marked;
  for (const auto& text : server->RequestData("UCN")) {
    const int no = json::parse(text)["no"];
    EXPECT_EQ(text, R"({"no":)" + std::to_string(no) + R"(,"state":true})");
    marked.insert(no);
  }
  EXPECT_EQ(marked, top) << "each numbered cell of the top line, once";

  const auto claims = server->Sent("CLAIM");
  // Other claims may have been answered in the same game, so the search asks for a won top line on
  // ticket 1. Tickets count from 1 here but from 0 in "ticketsNo". The iterator points into
  // `claims`, which must stay in scope for the check below.
  const auto won = std::find_if(claims.begin(), claims.end(), [](const json& c) {
    return c["status"] == true && c["claim"] == "top" && c["ticketNo"] == 1;
  });
  EXPECT_NE(won, claims.end()) << "the top line was not won";
  // The refusal is read from the table's own log lines, not from the CLAIM answers.
  EXPECT_FALSE(TableLines(*server, "refused").empty()) << "the full house on ticket 2 was not refused";
  const auto result = server->Sent("WINT");
  ASSERT_EQ(result.size(), 1u);
  EXPECT_GT(result[0]["chips"].get<int>(), 0);
}

TEST(TambolaTableRun, ABlitzGameCallsOnlyTheFirstFiftyNumbers) {
  SKIP_WITHOUT_TEST_SERVER();
  // The game ends after 12 numbers: the first at 1 s and eleven more at 0.3 s make about 4.3 s,
  // well within the 15 s the script waits for the losing screen. Nothing is marked or claimed.
  auto server = TestServer::WithScenario(Scenario({{"every", 0.3}, {"firstCall", 1}, {"endAfter", 12}}));
  ScratchDir dir;
  const Lines play = {
      "at 0.5 tap PlayBlitz",
      "when visible BuyPlay within 10",
      "at 0.6 tap Ticket1/BuyPlay",
      "when scene TambolaPlay within 10",
      "when visible Ball1 within 10",
      "when visible LoseScreen/BG within 15",
      "at 0.5 quit",
  };
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "TambolaTableRun", "blitz", 60,
                                         With(kToLobby, play));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(server->RequestData("FTAJT"), (Lines{R"({"ticket":1,"bv":100,"mode":"blitz"})"}));
  const auto calls = server->Sent("CN");
  EXPECT_EQ(calls.size(), 12u);
  // The bound says something even with 12 calls: drawn from all 90 numbers of a usual game, twelve
  // would stay at 50 or below less than once in a thousand games.
  for (const auto& c : calls) EXPECT_LE(c["no"].get<int>(), 50);
}

TEST(TambolaTableRun, AfterTheLinkDropsMidGameTheReturnRestoresTheMarksAndTheBalls) {
  SKIP_WITHOUT_TEST_SERVER();
  // No "endAfter" is given here, so the scenario sets no early end that could cut in while the
  // client is away.
  auto server = TestServer::WithScenario(Scenario({{"every", 0.6}, {"firstCall", 1}, {"favour", true}, {"bots", 1}}));
  ScratchDir dir;
  // The top line was called first; it is claimed on the table of the return.
  const Lines play = With({"at 0.5 tap Play", "when visible BuyPlay within 10", "at 0.6 tap Ticket1/BuyPlay",
                           "when scene TambolaPlay within 10", "when visible Ball1 within 10"},
                          MarkTopLineThen({"at 1.5 pause", "at 4 resume", "when loaded TambolaPlay within 20",
                                           "when visible Ball1 within 10", "at 0.5 tap TopLine1", "at 1.5 quit"}));
  // The taps end at 1.0 and the pause comes at 1.5, which leaves the marks time to reach the
  // server. The scene has the same name before and after the pause, so the script waits for it to
  // be loaded and not merely for its name.
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "TambolaTableRun", "return", 60,
                                         With(kToLobby, play));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.scenes.back(), "TambolaPlay");
  EXPECT_EQ(std::count(run.scenes.begin(), run.scenes.end(), "TambolaPlay"), 2) << "the return opens the table again";
  ASSERT_FALSE(TableLines(*server, "rejoined").empty());
  const auto snapshots = server->Sent("RJTT");
  ASSERT_EQ(snapshots.size(), 1u);
  // A reference into `snapshots`, valid because the list is checked to hold one entry and lives to
  // the end of the test.
  const json& own = snapshots[0]["pi"][0];
  std::set<int> marks(own["check_no"].begin(), own["check_no"].end());
  std::set<int> sent;
  for (const auto& text : server->RequestData("UCN")) sent.insert(json::parse(text)["no"].get<int>());
  // Two empty sets would be equal, so the comparison below needs this check first.
  EXPECT_FALSE(marks.empty());
  EXPECT_EQ(marks, sent) << "the snapshot brings back every mark, and the return sends none again";
  EXPECT_FALSE(snapshots[0]["open_seq"].empty());
  // The marks stood again: the restored top line could be claimed and was won.
  const auto claims = server->Sent("CLAIM");
  EXPECT_TRUE(std::any_of(claims.begin(), claims.end(), [](const json& c) { return c["status"] == true && c["claim"] == "top"; }));
}

// The tour scripts/run plays with TEZRO_TOUR=tambola, against the demo as a person runs it.
TEST(TambolaTableRun, TheDemoTourBuysATicketAndMarksNumbersAsTheyAreCalled) {
  SKIP_WITHOUT_TEST_SERVER();
  std::ifstream file(std::string(TEZRO_TEST_SERVER_DIR) + "/../../scripts/tours/tambola.input");
  Lines tour;
  for (std::string line; std::getline(file, line);) tour.push_back(line);
  // A tour file that cannot be opened yields no lines and no error of its own; this stops the test
  // before the client starts without a script.
  ASSERT_FALSE(tour.empty());
  auto server = TestServer::WithScenarioFile(TestServer::ScenarioDir() / "demo.json");
  ScratchDir dir;
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "TambolaTableRun", "tour", 60, tour);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.scenes.back(), "TambolaPlay");
  EXPECT_EQ(server->RequestData("FTAJT"), (Lines{R"({"ticket":1,"bv":100,"mode":"normal"})"}));
  // These are lower bounds, as the length of the tour and the pace of the demo are set in their
  // own files and may change.
  EXPECT_GE(server->Sent("CN").size(), 3u);
  EXPECT_GE(server->RequestData("UCN").size(), 3u) << "a few numbers marked";
}

}  // namespace
