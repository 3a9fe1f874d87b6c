// The client binary, headless against the test server, driven as a player through the Ludo
// lobby: the online and computer set-ups asking for a table; a private room created, a scripted
// friend joining it, the countdown and the start; a room joined by its code, and its time running
// out.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ClientRun.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestServer.h"

namespace {

using json = nlohmann::ordered_json;
using Lines = std::vector<std::string>;

// The demo's sign-in with the rooms as its only table: a friend joins 2 s after a room is made,
// "FRND1" waits for a friend, and a full room's time runs out 4 s after its 3 s countdown starts.
// Every table request is refused, so the lobby's alert shows.
json Scenario() {
  std::ifstream file(TestServer::ScenarioDir() / "demo.json");
  json scenario = json::parse(file);
  scenario["rules"].push_back({{"on", "FTAJ"}, {"then", {{{"res", "FTAJ"}, {"data", {{"msg", "No table free"}}}}}}});
  scenario["table"] = {{"module", "ludo-rooms"},
                       {"options",
                        {{"friend", 2}, {"hostedRoom", "FRND1"}, {"fees", {100, 500}}, {"countdown", 3},
                         {"expireAfter", 4}}}};
  return scenario;
}

const Lines kToLobby = {
    "when visible GUEST within 20",
    "at 0.2 type UserName asha",
    "at 0.4 type Password s3cret",
    "at 0.6 tap GUEST",
    "when visible Ludo within 20",
    "at 0.6 tap Ludo",
};

const Lines kToFriends = {
    "when visible PlayWithFriends within 10",
    "at 0.6 tap PlayWithFriends",
    "when visible NextBtn within 5",
    "at 0.6 tap NextBtn",
};

TEST(LobbyClientRun, OnlineAndComputerSetUpsAskForATable) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(Scenario());
  ScratchDir dir;
  const ClientRun run = ClientRun::Start(
      *server, dir.file("data"), dir.path(), "LobbyClientRun", "online", 60,
      With(kToLobby, {"when visible OnlineMultiplayer within 10", "at 0.6 tap OnlineMultiplayer",
                      "when visible GameSelection/PlusBtn within 5", "at 1.0 tap GameSelection/PlusBtn",
                      "at 1.4 tap PlayOnlineScreen/BG/ColorSelection/GreenToken/green",
                      "at 1.8 tap PlayOnlineScreen/BG/PlayButton", "when visible OkayALert within 5",
                      "at 0.6 tap OkayALert", "at 1.0 tap PlayOnlineScreen/BackToHome",
                      "when hidden PlayOnlineScreen within 5", "at 0.3 tap Computer",
                      "when visible ComputerScreen/BG/PlayButton within 5",
                      "at 0.6 tap ComputerScreen/BG/PlayerSelection/FourPlayer/fourPlayer",
                      "at 1.0 tap ComputerScreen/BG/PlayButton", "when visible OkayALert within 5",
                      "at 0.2 quit"}));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(server->RequestData("GMDS"), Lines{"{}"});
  // The prize asks: the online screen's and the friends screen's at the new list (both at two
  // seats), then the online screen's fee step.
  EXPECT_EQ(server->RequestData("GWA"),
            (Lines{R"({"game_id":"","mode_id":"","ms":2,"bv":100,"from_plus":false,"is_teamup":false})",
                   R"({"game_id":"","mode_id":"","ms":2,"bv":100,"from_plus":false,"is_teamup":false})",
                   R"({"game_id":"","mode_id":"","ms":2,"bv":500,"from_plus":true,"is_teamup":false})"}));
  const Lines tables = server->RequestData("FTAJ");
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_TRUE(std::regex_match(
      tables[0], std::regex(R"re(\{"uid":"[^"]+","gt":"normal","is_teamup":false,"bv":500,"ms":2,"token":"green"\})re")))
      << tables[0];
  EXPECT_TRUE(std::regex_match(
      tables[1], std::regex(R"re(\{"uid":"[^"]+","gt":"normal","is_teamup":false,"bv":0,"ms":4,"token":"blue"\})re")))
      << tables[1];
}

TEST(LobbyClientRun, CreateARoomAFriendJoinsTheCountdownRunsAndPlayStarts) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(Scenario());
  ScratchDir dir;
  const ClientRun run = ClientRun::Start(
      *server, dir.file("data"), dir.path(), "LobbyClientRun", "create", 60,
      With(With(kToLobby, kToFriends), {"when visible CreateRoomScreen/Create within 5", "at 1.0 tap CreateRoomScreen/Create",
                        "when visible PlayerFindingScreenCreate/BG/RoomCodeBg within 10",
                        "when visible PlayerFindingScreenCreate/BG/Timer within 10",
                        "at 0.5 tap PlayerFindingScreenCreate/BG/Play", "when scene LudoPlay within 10",
                        "at 0.2 quit"}),
      {"--seed", "3"});
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(server->RequestData("GMDS"), Lines{"{}"});
  const Lines created = server->RequestData("CPT");
  ASSERT_EQ(created.size(), 1u);
  std::smatch code;
  ASSERT_TRUE(std::regex_match(created[0], code,
                               std::regex(R"re(\{"uid":"[^"]+","bv":100,"ms":2,"rn":"([A-Z0-9]{5})","token":"blue"\})re")))
      << created[0];
  EXPECT_EQ(server->RequestData("PLAYL"), Lines{R"({"tbid":"room-)" + code[1].str() + R"(","ms":2})"});
  EXPECT_EQ(run.scenes.back(), "LudoPlay");
}

TEST(LobbyClientRun, JoinARoomByItsCodeAndSeeItsTimeRunOut) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(Scenario());
  ScratchDir dir;
  const ClientRun run = ClientRun::Start(
      *server, dir.file("data"), dir.path(), "LobbyClientRun", "join", 60,
      With(With(kToLobby, kToFriends), {"at 1.0 tap joinroom", "at 1.4 type RoomCode FRND1", "at 1.8 tap JoinRoomScreen/Join",
                        "when visible PlayerFindingScreenJoin/BG within 10", "when visible TimerOver/BG within 15",
                        "at 0.5 tap TimerOverBackBtn", "when visible PlayWithFriends within 5",
                        "at 0.2 quit"}));
  ASSERT_EQ(run.status, 0) << run.log;
  const Lines joined = server->RequestData("JFPT");
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_TRUE(std::regex_match(joined[0], std::regex(R"re(\{"uid":"[^"]+","code":"FRND1","token":"blue"\})re")))
      << joined[0];
  EXPECT_TRUE(server->Requests("LT").empty()) << "the time-over popup's back button sends nothing";
}

}  // namespace
