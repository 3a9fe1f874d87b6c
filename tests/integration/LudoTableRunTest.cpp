// The client binary at the test server's Ludo table, as a player: from the dashboard through the
// online set-up to a seat against the computer, a canned chat message and an emoji sent and
// shown, turns rolled and moved both ways with a capture, the win screen and the way out.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ClientRun.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestServer.h"

namespace {

using json = nlohmann::json;
using Lines = std::vector<std::string>;

// The player's sign-in, answered by the scenario, and the Ludo table with the computer.
json Scenario(const json& dice, int endAfter) {
  json demo = json::parse(R"({"rules": []})");
  json answer = {{"tbid", ""}, {"_id", "u-asha"}, {"ult", "$req.ult"}, {"chips", 25000}, {"un", "asha"}, {"pp", ""},
                 {"winChips", "0"},
                 {"activeGames", json::array({{{"name", "Ludo"}, {"status", true}},
                                              {{"name", "Tambola"}, {"status", true}},
                                              {{"name", "Teenpatti"}, {"status", true}}})}};
  for (const char* en : {"LGN", "SP"}) demo["rules"].push_back({{"on", en}, {"then", {{{"res", "SP"}, {"after", 0.2}, {"data", answer}}}}});
  demo["table"] = {{"module", "ludo"}, {"options", {{"think", 0.6}, {"dice", dice}, {"endAfter", endAfter}}}, {"seed", 3}};
  return demo;
}

// From start-up to the Ludo lobby, then the chosen mode's Play.
Lines ToTable(const std::string& mode, const std::string& screen) {
  return With(ClientRun::GuestSignIn(),
              {"at 0.3 tap Ludo", "when scene LudoDashBoard within 10", "at 0.6 tap " + mode,
               "when visible " + screen + "/BG/PlayButton within 10", "at 1.0 tap " + screen + "/BG/PlayButton",
               "when scene LudoPlay within 10"});
}

// An own turn: wait for it, roll, and tap the token out on the board when the player must choose.
Lines OwnTurn() { return {"when visible P1/Arrow within 15", "at 0.4 tap P1/Dice", "at 1.2 tap Board/Tokens/B1"}; }

TEST(LudoTableRun, AgainstTheComputerChatsRollsCapturesAndWins) {
  SKIP_WITHOUT_TEST_SERVER();
  // Blue walks B1 out and on with five sixes and a one to step 26; green comes out with a six
  // and a one to its step 2, the square of blue's step 28; blue's two captures it; blue's three,
  // then the match ends by how far the tokens came.
  auto server = TestServer::WithScenario(Scenario({6, 6, 6, 6, 6, 1, 6, 1, 2, 3}, 10));
  ScratchDir dir;
  Lines script = ToTable("OnlineMultiplayer", "PlayOnlineScreen");
  script.insert(script.end(), {
      "when visible P1/Arrow within 10",
      "at 0.3 tap P1/BG/ChatOption",
      "when visible ChatScreen/BG/Messages/Viewport/Content/Message1 within 10",
      "at 0.5 tap ChatScreen/BG/Messages/Viewport/Content/Message1",
      "when visible P1/ChatBubble/Box within 10",
      "at 0.3 tap P1/Emoji",
      "when visible EmojiPicker/Scroll/Viewport/Content/Emoji_4 within 10",
      "at 0.5 tap EmojiPicker/Scroll/Viewport/Content/Emoji_4",
  });
  const Lines turn = OwnTurn();
  for (int k = 0; k < 8; ++k) script.insert(script.end(), turn.begin(), turn.end());
  script.insert(script.end(), {"when visible WinningScreen/BG within 15", "at 1.0 tap WinningScreen/BG/exitYes",
                               "when scene LudoDashBoard within 10", "at 0.5 quit"});
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "LudoTableRun", "computer", 90, script);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"Splace", "Login", "GameSelection", "LudoDashBoard", "LudoPlay",
                                                  "LudoDashBoard"}));
  EXPECT_EQ(server->Requests("RC").size(), 8u);
  EXPECT_EQ(server->Requests("MUK").size(), 8u);
  const auto moves = server->Sent("MUK");
  ASSERT_EQ(moves.size(), 10u);
  EXPECT_EQ(moves[0], json::parse(R"({"si":0,"kukari":0,"dv":6})"));
  EXPECT_EQ(moves[6]["si"], 2);  // the computer's own moves
  EXPECT_EQ(server->Sent("KUK"), (std::vector<json>{json::parse(R"({"kukari":0,"si":2})")}));
  // The capturing move was reported as one by the client.
  bool reported = false;
  for (const auto& r : server->Requests("MUK")) reported |= std::string(r["frame"]).find("\"wk\":true") != std::string::npos;
  EXPECT_TRUE(reported);
  const auto result = server->Sent("WD");
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0]["pi"][0]["status"], "firstwinner");
  EXPECT_EQ(server->Sent("SMIT").size(), 1u);
  EXPECT_EQ(server->Sent("SEMOJI"), (std::vector<json>{json::parse(R"({"eid":"Emoji_4","si":0})")}));
  EXPECT_EQ(server->Requests("LT").size(), 1u);
}

TEST(LudoTableRun, AgainstTheComputerTheReturnAfterBeingAwayRestoresTheBoard) {
  SKIP_WITHOUT_TEST_SERVER();
  json scenario = {{"table", {{"module", "ludo"},
                              {"options", {{"think", 0.6}, {"dice", {6, 5, 2, 4, 1, 3}}, {"signIn", true}}},
                              {"seed", 3}}}};
  auto server = TestServer::WithScenario(scenario);
  ScratchDir dir;
  Lines script = ToTable("Computer", "ComputerScreen");
  const Lines turn = OwnTurn();
  for (int k = 0; k < 2; ++k) script.insert(script.end(), turn.begin(), turn.end());
  // Away while the computer plays, back, and a turn on the restored board.
  script.insert(script.end(), {"at 3.0 pause", "at 6.0 resume", "when loaded LudoPlay within 20"});
  script.insert(script.end(), turn.begin(), turn.end());
  script.push_back("at 2.5 quit");
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "LudoTableRun", "return", 60, script);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(std::count(run.scenes.begin(), run.scenes.end(), "LudoPlay"), 2) << "the return opens the table again";
  const auto asked = server->Requests("FTAJ");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(std::string(asked[0]["frame"]).find(R"("bv":0)"), std::string::npos) << "the computer table has no fee";
  const auto snapshots = server->Sent("RJT_GTI");
  ASSERT_EQ(snapshots.size(), 1u);
  const json& own = snapshots[0]["pi"][0];
  EXPECT_EQ(own["si"], 0);
  EXPECT_EQ(own["dvp"][0], 5);  // out with the six, on by five: step 6
  // The turn after the return was played from the restored step.
  const auto moves = server->Sent("MUK");
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back()["si"], 0);
  EXPECT_GE(server->Requests("RC").size(), 3u);
}

}  // namespace

namespace {

// The tour scripts/run plays with TEZRO_TOUR=ludo-online, against the demo as a person runs it.
TEST(LudoTableRun, TheDemoTourPlaysAFewOnlineTurns) {
  SKIP_WITHOUT_TEST_SERVER();
  std::ifstream file(std::string(TEZRO_TEST_SERVER_DIR) + "/../../scripts/tours/ludo-online.input");
  Lines tour;
  for (std::string line; std::getline(file, line);) tour.push_back(line);
  ASSERT_FALSE(tour.empty());
  auto server = TestServer::WithScenarioFile(TestServer::ScenarioDir() / "demo.json");
  ScratchDir dir;
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "LudoTableRun", "tour", 60, tour);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.scenes.back(), "LudoPlay");
  EXPECT_EQ(server->Requests("RC").size(), 3u);
  EXPECT_EQ(server->Requests("SMIT").size(), 1u);
  EXPECT_GE(server->Sent("MUK").size(), 1u);
}

}  // namespace
