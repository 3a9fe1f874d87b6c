// The client binary back at a running Ludo table against the test server, every way a player
// gets there: the app to the background and back, the link dropped in the middle of a turn, and
// the app quit and started again on its data directory; each time the board stands as the
// server holds it and the player plays on and leaves. And a friends room whose table opens in
// the same burst as its set-up.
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

// The Ludo table signs the player in itself, so that a new sign-in names the running match.
json Scenario(const json& dice, const json& rules = json::array()) {
  return {{"rules", rules},
          {"table", {{"module", "ludo"},
                     {"options", {{"think", 0.6}, {"dice", dice}, {"signIn", true}, {"rooms", {{"friend", 2}}}}},
                     {"seed", 3}}}};
}

const Lines kToComputerTable = With(ClientRun::GuestSignIn(),
                                    {"at 0.3 tap Ludo", "when scene LudoDashBoard within 10", "at 0.6 tap Computer",
                                     "when visible ComputerScreen/BG/PlayButton within 10",
                                     "at 1.0 tap ComputerScreen/BG/PlayButton", "when scene LudoPlay within 10"});

// An own turn: roll, and tap B1 should the player have to choose.
const Lines kOwnTurn = {"when visible P1/Arrow within 20", "at 0.4 tap P1/Dice", "at 1.2 tap Board/Tokens/B1"};

// The way out of the table, to the lobby.
const Lines kLeave = {"at 2.0 tap exit", "when visible ExitToLobby/BG/exitYes within 5",
                      "at 0.5 tap ExitToLobby/BG/exitYes", "when scene LudoDashBoard within 10", "at 0.5 quit"};

// The server's moves of seat 0 from line `from` on.
std::vector<json> OwnMoves(const TestServer& server, std::size_t from) {
  std::vector<json> moves;
  for (const auto& l : server.Lines(from))
    if (l["type"] == "table" && l["what"] == "ludo-move" && l["si"] == 0) moves.push_back(l);
  return moves;
}

bool Logged(const ClientRun& run, const std::string& text) { return run.log.find(text) != std::string::npos; }

// Away while the computer plays; back in front, the client signs in again and the table comes
// back with B1 where the server holds it.
TEST(LudoWaysBackRun, BackFromTheBackgroundThePlayerPlaysOnAndLeaves) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(Scenario({6, 4, 2, 5}));
  ScratchDir dir;
  Lines script = With(With(With(kToComputerTable, kOwnTurn), kOwnTurn),
                      {"at 2.0 pause", "at 5.0 resume", "when visible LudoLoading within 5",
                       "when hidden LudoLoading within 20"});
  script = With(With(script, kOwnTurn), kLeave);
  const ClientRun run =
      ClientRun::Start(*server, dir.file("data"), dir.path(), "LudoWaysBackRun", "background", 60, script);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.scenes, (Lines{"Splace", "Login", "GameSelection", "LudoDashBoard", "LudoPlay", "LudoPlay",
                               "LudoDashBoard"}));
  const auto snapshots = server->Sent("RJT_GTI");
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(snapshots[0]["pi"][0]["dvp"][0], 4) << "B1 at step 5";
  const auto moves = OwnMoves(*server, server->RequestLine("RJT"));
  ASSERT_FALSE(moves.empty()) << "the player moved after the return";
  EXPECT_EQ(moves[0]["kukari"], 0);
  EXPECT_EQ(server->Requests("LT").size(), 1u);
  EXPECT_FALSE(Logged(run, "has no yard"));
}

// The roll of the first own turn is lost with the link; back at the table the turn is still the
// player's, with B1 where the server holds it.
TEST(LudoWaysBackRun, TheLinkDropsMidTurnAndThePlayerIsBackOnItsTurn) {
  SKIP_WITHOUT_TEST_SERVER();
  const json drop = json::array({{{"on", "RC"}, {"times", 1}, {"then", {{{"drop", "terminate"}}}}}});
  auto server = TestServer::WithScenario(Scenario({6, 3, 5}, drop));
  ScratchDir dir;
  Lines script = With(kToComputerTable, {"when visible P1/Arrow within 15", "at 0.4 tap P1/Dice",
                                         // Covered while the client comes back.
                                         "when visible LudoLoading within 20", "when hidden LudoLoading within 20"});
  script = With(With(script, kOwnTurn), kLeave);
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "LudoWaysBackRun", "drop", 50, script);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.scenes, (Lines{"Splace", "Login", "GameSelection", "LudoDashBoard", "LudoPlay", "LudoPlay",
                               "LudoDashBoard"}));
  ASSERT_EQ(server->Sent("RJT_GTI").size(), 1u);
  const json snapshot = server->Sent("RJT_GTI")[0];
  EXPECT_EQ(snapshot["tos"], 0) << "the turn waited for the player";
  EXPECT_EQ(snapshot["r_status"], "");
  const auto moves = OwnMoves(*server, 0);
  ASSERT_FALSE(moves.empty()) << "the player moved after the return";
  EXPECT_EQ(moves[0]["kukari"], 0);
  EXPECT_EQ(moves[0]["to"], 1);
  EXPECT_EQ(server->Requests("LT").size(), 1u);
  EXPECT_FALSE(Logged(run, "has no yard"));
}

// Quit at the table while the match runs; started again, the client signs in with what it
// stored, goes straight back to the table, turns its board to the colour the snapshot names and
// finds B1 where it was left.
TEST(LudoWaysBackRun, QuitAndStartedAgainThePlayerIsBackAtTheBoard) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(Scenario({6, 3}));
  ScratchDir dir;
  const ClientRun first = ClientRun::Start(*server, dir.file("data"), dir.path(), "LudoWaysBackRun", "before-quit", 34,
                                           With(With(With(kToComputerTable, kOwnTurn), kOwnTurn), {"at 1.0 quit"}));
  ASSERT_EQ(first.status, 0) << first.log;
  ASSERT_EQ(OwnMoves(*server, 0).size(), 2u) << "out with the six, on by three";
  const std::size_t restart = server->Mark();
  const ClientRun again = ClientRun::Start(*server, dir.file("data"), dir.path(), "LudoWaysBackRun", "after-restart",
                                           50, With(With({"when scene LudoPlay within 25", "when hidden LudoLoading within 20"}, kOwnTurn), kLeave));
  ASSERT_EQ(again.status, 0) << again.log;
  EXPECT_EQ(again.scenes, (Lines{"Splace", "LudoPlay", "LudoDashBoard"})) << "no sign-in screen, no dashboard";
  const auto snapshots = server->Sent("RJT_GTI");
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(snapshots[0]["pi"][0]["dvp"][0], 3) << "B1 at step 4";
  EXPECT_TRUE(Logged(again, "RJT_GTI: own colour blue from the snapshot"));
  EXPECT_FALSE(Logged(again, "has no yard"));
  EXPECT_FALSE(OwnMoves(*server, restart).empty()) << "the player moved after the restart";
  EXPECT_EQ(server->Requests("LT", restart).size(), 1u);
}

// "PSCO" and the set-up "TAD" leave the server together; the table that opens has its tokens,
// and the player's six brings B1 out.
TEST(LudoWaysBackRun, AFriendsRoomTableOpensInTheBurstOfItsSetUpAndIsPlayed) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(Scenario({6, 2}));
  ScratchDir dir;
  Lines script = With(ClientRun::GuestSignIn(),
                      {"at 0.3 tap Ludo", "when scene LudoDashBoard within 10", "at 0.6 tap PlayWithFriends",
                       "when visible NextBtn within 5", "at 0.6 tap NextBtn",
                       "when visible CreateRoomScreen/Create within 5", "at 1.0 tap CreateRoomScreen/Create",
                       "when visible PlayerFindingScreenCreate/BG/Timer within 10",
                       "at 0.5 tap PlayerFindingScreenCreate/BG/Play", "when scene LudoPlay within 10"});
  script = With(With(script, kOwnTurn), {"at 2.0 quit"});
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "LudoWaysBackRun", "friends-burst", 40,
                                         script, {"--seed", "3"});
  ASSERT_EQ(run.status, 0) << run.log;
  const auto opened = server->SentTimes("PSCO"), setUp = server->SentTimes("TAD");
  ASSERT_EQ(opened.size(), 1u);
  ASSERT_EQ(setUp.size(), 1u);
  EXPECT_LT(setUp[0] - opened[0], 1.0) << "one burst: the set-up within the millisecond of the opening";
  EXPECT_FALSE(Logged(run, "TAD outside the Ludo table"));
  const auto moves = OwnMoves(*server, 0);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves[0]["to"], 1);
}

}  // namespace
