// The client binary, headless against the test server's demo, plays the tour that scripts/run
// plays: from the dashboard into the Ludo lobby, a two-player local set-up, and the first turns
// at the table with dice and token taps as a player makes them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/ClientRun.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestServer.h"

namespace {

std::vector<std::string> TourLines() {
  std::ifstream file(std::string(TEZRO_TEST_SERVER_DIR) + "/../../scripts/tours/ludo-local.input");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(LobbyLocalTour, FromTheDashboardIntoALocalGameAndItsFirstTurns) {
  SKIP_WITHOUT_TEST_SERVER();
  const auto lines = TourLines();
  ASSERT_FALSE(lines.empty());
  auto server = TestServer::WithScenarioFile(TestServer::ScenarioDir() / "demo.json");
  ScratchDir dir;
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "LobbyLocalTour", "two_players", 60,
                                         lines, {"--seed", "7"});
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"Splace", "Login", "GameSelection", "LudoDashBoard", "LudoPlay"}));
  // With this seed the first roll is a six, so the tapped blue token leaves its base.
  EXPECT_GE(Count(run.log, "Dice Number"), 2) << run.log;
  EXPECT_NE(run.log.find("Dice Number 6"), std::string::npos) << run.log;
  // A local game asks the server for nothing.
  for (const char* en : {"FTAJ", "RC", "MUK", "GMDS"}) EXPECT_TRUE(server->Requests(en).empty()) << en;
}

}  // namespace
