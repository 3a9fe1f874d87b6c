// The client binary in private Tambola rooms at the test server, as a player: a room made and a
// scripted friend approved, then started; a scripted creator's room joined after its approval;
// and a refused join, after which the panel has closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ClientRun.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestServer.h"

namespace {

using json = nlohmann::json;
using Lines = std::vector<std::string>;

// Every test in this file starts from these steps and adds its own with With. A "when" line holds
// the script until its condition is met, and the "at" times after it count from that moment, so a
// slow scene change delays the later taps and does not upset them.
const Lines kToRooms = With(ClientRun::GuestSignIn(), {
    "at 0.3 tap tambola",
    "when scene TambolaDashBoard within 10",
    "at 0.5 tap Party",
    "when visible CreateJoin/BG/Create within 5",
});

std::unique_ptr<TestServer> Server(const json& options) {
  // The defaults go in first and update then overwrites them key by key, so a test that passes
  // "every" or "firstCall" itself would win over the values here.
  json all = {{"every", 0.5}, {"firstCall", 1}};
  all.update(options);
  const json scenario = {{"table", {{"module", "tambola"}, {"options", all}}}};
  return TestServer::WithScenario(scenario);
}

bool TableLine(const TestServer& server, const std::string& what) {
  // The type is tested first, so "what" is read only from lines that a table wrote.
  for (const auto& l : server.Lines())
    if (l["type"] == "table" && l["what"] == what) return true;
  return false;
}

TEST(TambolaRoomRun, TheCreatorApprovesAFriendAndStartsTheGame) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = Server({{"friend", {{"name", "Ravi"}, {"after", 1.5}}}});
  ScratchDir dir;
  const Lines play = {
      "at 0.6 tap CreateJoin/BG/Create",
      "when visible createProceed within 5",
      "at 0.4 type PartyName Friday",
      "at 0.8 tap createTicket1",
      "at 1.2 tap createProceed",
      "when visible AcceptButton within 10",
      "at 0.5 tap AcceptButton",
      "at 1.5 tap WaitingFoPlayers/BG/PlayBtn",
      "when scene TambolaPlay within 10",
      "when visible Ball1 within 10",
      "at 0.3 quit",
  };
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "TambolaRoomRun", "create", 60,
                                         With(kToRooms, play));
  ASSERT_EQ(run.status, 0) << run.log;
  const Lines made = server->RequestData("CPTT");
  ASSERT_EQ(made.size(), 1u);
  const json room = json::parse(made[0]);
  EXPECT_EQ(made[0], R"({"uid":")" + room["uid"].get<std::string>() + R"(","bv":1000,"ms":4,"rn":")" +
                         room["rn"].get<std::string>() + R"(","pn":"Friday"})");
  EXPECT_EQ(room["rn"].get<std::string>().size(), 5u);
  EXPECT_EQ(server->RequestData("ATR").size(), 1u);
  const Lines played = server->RequestData("PLAY");
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(json::parse(played[0])["ms"], 2);
  EXPECT_TRUE(TableLine(*server, "room-started"));
  EXPECT_EQ(run.scenes.back(), "TambolaPlay");
}

TEST(TambolaRoomRun, AJoinerIsApprovedTakesTheSeatAndTheCreatorStarts) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = Server({{"rooms", json::array({{{"code", "KQ7Z2"}, {"approve", true}, {"after", 1}, {"startAfter", 2}}})}});
  ScratchDir dir;
  const Lines play = {
      "at 0.6 tap CreateJoin/BG/Join",
      "when visible joinTable within 5",
      "at 0.4 type JoinId KQ7Z2",
      "at 0.8 tap joinTicket1",
      "at 1.2 tap joinTable",
      // The join button's picture comes on with the approval.
      "when visible WaitingFoPlayers/BG/JoinBtn within 10",
      "at 0.3 tap WaitingFoPlayers/BG/JoinBtn",
      "when scene TambolaPlay within 12",
      "when visible Ball1 within 10",
      "at 0.3 quit",
  };
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "TambolaRoomRun", "join", 60,
                                         With(kToRooms, play));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(server->RequestData("JFPTT").size(), 1u);
  EXPECT_NE(server->RequestData("JFPTT")[0].find(R"("bv":1000,"code":"KQ7Z2")"), std::string::npos);
  EXPECT_EQ(server->RequestData("JPT").size(), 1u);
  EXPECT_TRUE(TableLine(*server, "joined"));
  EXPECT_EQ(run.scenes.back(), "TambolaPlay");
}

TEST(TambolaRoomRun, ARefusedJoinClosesThePanel) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = Server({{"rooms", json::array({{{"code", "ZZ9Z9"}, {"approve", false}, {"after", 1}}})}});
  ScratchDir dir;
  const Lines play = {
      "at 0.6 tap CreateJoin/BG/Join",
      "when visible joinTable within 5",
      "at 0.4 type JoinId ZZ9Z9",
      "at 0.8 tap joinTicket1",
      "at 1.2 tap joinTable",
      // The refusal comes a second later and the panel is gone 2.1 s after it; then the lobby
      // under it takes taps again.
      "when hidden CreateJoin within 10",
      "at 0.3 tap PlayBlitz",
      "when visible BuyPlay within 10",
      "at 0.3 quit",
  };
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "TambolaRoomRun", "refused", 60,
                                         With(kToRooms, play));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(TableLine(*server, "refused-join"));
  EXPECT_TRUE(server->RequestData("JPT").empty());
  // "Party" asked for the offers once; the second ask is the blitz button's, under the closed panel.
  EXPECT_EQ(server->RequestData("GAT").size(), 2u);
}

}  // namespace
