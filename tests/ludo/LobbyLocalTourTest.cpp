// The tour that scripts/run plays: from the dashboard into the Ludo lobby, a two-player local
// set-up, and the first turns at the table with dice and token taps as a player makes them; by
// the client binary against the test server's demo, and in-process from the lobby on, where the
// tokens can be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "core/SceneNames.h"
#include "engine/platform/Random.h"
#include "engine/scene/FindTarget.h"
#include "engine/time/Time.h"
#include "ludo/LudoGame.h"
#include "ludo/table/LudoPlayer.h"
#include "tests/support/ClientRun.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/ShellHarness.h"
#include "tests/support/TestServer.h"

namespace {

std::vector<std::string> TourLines() {
  std::ifstream file(std::string(TEZRO_TEST_SERVER_DIR) + "/../../scripts/tours/ludo-local.input");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// The tour from the line that waits for the lobby's local game button on.
std::string FromTheLobby(const std::vector<std::string>& lines) {
  auto first = std::find(lines.begin(), lines.end(), "when visible LocalMultiplayer within 10");
  std::string text;
  for (auto line = first; line != lines.end(); ++line) text += *line + "\n";
  return text;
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
  // A local game asks the server for nothing.
  for (const char* en : {"FTAJ", "RC", "MUK", "GMDS"}) EXPECT_TRUE(server->Requests(en).empty()) << en;
}

// Seeded as scripts/run seeds it, blue rolls a six, a two and a three, green a two: the six
// brings B1 out onto step 1 and it walks on to 3 and 6; green, with no token out, stays home.
TEST(LobbyLocalTour, InProcessTheTappedTokensStepBySixOutThenByEachRoll) {
  const auto lines = TourLines();
  ShellHarness app;
  ludo::Install(app.engine.scenes());
  eng::Random::Seed(7);
  app.Load(SceneNames::LudoDashBoard);
  std::string error;
  auto script = InputScript::Parse(FromTheLobby(lines), error);
  ASSERT_TRUE(script) << error;
  const double start = eng::Time::realtime();
  app.engine.beforeUpdate.Subscribe([&] { script->Play(app.engine, eng::Time::realtime() - start); });
  for (double t = 0; t < 60 && !app.engine.quitting(); t += 0.5) app.Advance(0.5);
  ASSERT_TRUE(app.engine.quitting()) << "the tour did not reach its quit";
  EXPECT_EQ(script->failure(), "");
  auto step = [&](const char* token) {
    return eng::FindTarget(app.engine.scenes(), token)->GetComponent<LudoPlayer>()->MovementStep;
  };
  EXPECT_EQ(step("B1"), 6);
  EXPECT_EQ(step("B2"), 0);
  EXPECT_EQ(step("G1"), 0);
}

}  // namespace
