// The client binary against the test server's example table, driven by a script that waits for
// states instead of seconds: it signs in, opens the coin store once the dashboard is up, and is
// done when a pack row can be seen. A wait that never holds fails the run with its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ClientRun.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestServer.h"

namespace {

using json = nlohmann::json;

const json kScenario = json::parse(R"({"table": {"module": "bank", "options": {"chips": 4000, "every": 0.5}}})");

const std::vector<std::string>& kSignIn = ClientRun::GuestSignIn();

bool TableLine(const TestServer& server, const std::string& what, const std::string& en = "") {
  for (const auto& l : server.Lines())
    if (l["type"] == "table" && l["what"] == what && (en.empty() || l.value("en", "") == en)) return true;
  return false;
}

TEST(ScriptedTableRun, WaitsForTheDashboardAndTheStoresRowsThatTheTableSends) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(kScenario);
  ScratchDir dir;
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "ScriptedTableRun", "store", 60,
                                         With(kSignIn, {"at 0.3 tap CoinStore", "when visible CoinStoreCell within 10",
                                                        "at 0.2 quit"}));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"Splace", "Login", "GameSelection"}));
  EXPECT_TRUE(TableLine(*server, "join"));
  EXPECT_TRUE(TableLine(*server, "request", "LGN"));
  EXPECT_TRUE(TableLine(*server, "request", "PD"));
  EXPECT_TRUE(TableLine(*server, "bonus")) << "the table's timed action never ran";
  const auto waited = run.log.find("input: when visible CoinStoreCell");
  ASSERT_NE(waited, std::string::npos) << run.log;
  // The row template is hidden; the wait held on a row the table's answer made.
  EXPECT_NE(run.log.rfind("coin store: 3 packs listed", waited), std::string::npos) << run.log;
}

TEST(ScriptedTableRun, AWaitThatNeverHoldsEndsTheRunWithItsReason) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(kScenario);
  ScratchDir dir;
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "ScriptedTableRun", "timeout", 30,
                                         With(kSignIn, {"when scene TambolaPlay within 1"}));
  EXPECT_EQ(run.status, 3) << run.log;
  EXPECT_NE(run.log.find("waited 1 s for scene TambolaPlay; the scene is GameSelection"), std::string::npos)
      << run.log;
}

}  // namespace
