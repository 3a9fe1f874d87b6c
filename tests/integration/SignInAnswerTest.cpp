// The sign-in answer and the reachability probe against the scripted test server, in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/Config_Server.h"
#include "core/GS.h"
#include "core/NetworkCheck.h"
#include "core/SceneNames.h"
#include "core/SocketEventReceiver.h"
#include "core/SocketHandler.h"
#include "engine/Engine.h"
#include "engine/net/TlsConfig.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "ludo/protocol/LudoProtocol.h"
#include "shell/ShellInstall.h"
#include "tambola/protocol/TambolaProtocol.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TestServer.h"

using namespace std::chrono_literals;
using nlohmann::json;

namespace {

// Runs the client's app-wide objects inside the test process against a scripted server, and checks
// what a sign-in answer leaves in them and what an answered ping does to the miss counter. SetUp
// brings process-wide state to a known start; each test then creates its server and calls
// StartClient, which reads the server's CA file and base URL and so must come second. From there
// RunUntil steps the engine until a condition holds or its time is up.
class SignInAnswerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_TEST_SERVER();
    eng::Reachability::SetMode(eng::ReachabilityMode::Online);
    eng::Settings::DeleteAll();
    // Bindings outlive a single test, so they are cleared first; BindSlots then starts from empty
    // tables.
    SlotTable::UnbindEveryTable();
    shell::BindSlots();
    // The games the answer opens.
    LudoProtocol::Install();
    TambolaProtocol::Install();
    savedUpdateCheck = Config_Server::CheckForVersionUpdate;
    Config_Server::CheckForVersionUpdate = nullptr;
  }
  void TearDown() override {
    // The engine goes first, so the client's objects are gone before the server they talk to.
    engine.reset();
    server.reset();
    Config_Server::CheckForVersionUpdate = savedUpdateCheck;
    eng::TlsConfig::SetCaFile("");
    eng::Reachability::SetMode(eng::ReachabilityMode::Auto);
  }

  // The start-up scene's app-wide objects, through the chooser of the test server.
  void StartClient() {
    eng::TlsConfig::SetCaFile(server->caFile());
    engine = std::make_unique<eng::Engine>();
    // The scenes are registered with empty builders: loading one changes the active scene's name,
    // which is what the first test waits for, without building a screen.
    for (const char* name : {SceneNames::Splace, SceneNames::GameSelection})
      engine->scenes().Register(name, [](eng::GameObject&) {});
    engine->scenes().LoadScene(SceneNames::Splace);
    DeploymentConfig deployment;
    deployment.serverType = ServerType::Dev;
    deployment.allserver[static_cast<int>(ServerType::Dev)] = server->baseUrl();
    // The components hang under the persistent root, so they outlast the change from Splace to
    // GameSelection.
    auto* app = engine->scenes().persistentRoot()->AddChild("App");
    gs = app->AddComponent<GS>();
    app->AddComponent<Config_Server>(deployment);
    auto* socket = app->AddComponent<SocketIO::SocketIOComponent>();
    handler = app->AddComponent<SocketHandler>();
    handler->socket = socket;
    app->AddComponent<SocketEventReceiver>();
    network = app->AddComponent<NetworkCheck>();
  }

  std::unique_ptr<TestServer> server;
  std::unique_ptr<eng::Engine> engine;
  // Not owned: these point at components of the engine, set by StartClient and dangling once the
  // engine is reset.
  GS* gs = nullptr;
  SocketHandler* handler = nullptr;
  NetworkCheck* network = nullptr;
  std::function<void(const nlohmann::json&)> savedUpdateCheck;
};

TEST_F(SignInAnswerTest, ServerSignInAnswerLeadsToTheDashboard) {
  const json answer = {{"tbid", ""},
                       {"_id", "u-9"},
                       {"ult", "mobile"},
                       {"chips", 1200},
                       {"un", "$req.username"},
                       {"pp", ""},
                       {"winChips", "0"},
                       {"activeGames", json::array({{{"name", "Ludo"}, {"status", true}},
                                                    {{"name", "Tambola"}, {"status", false}}})}};
  server = TestServer::WithScenario({{"rules", json::array({{{"on", "LGN"}, {"then", json::array({{{"res", "SP"}, {"data", answer}}})}}})}});
  StartClient();
  ASSERT_TRUE(RunUntil(*engine, [&] { return handler->IsConnected(); }, 10s)) << server->ErrorOutput();
  // There is no sign-in screen here, so the request is sent by hand, and only once the link is up.
  // Its "asha" comes back through "$req.username" as the player's name.
  handler->SendData(MakeEnvelope("LGN", {{"username", "asha"}}));
  ASSERT_TRUE(RunUntil(*engine, [&] { return engine->scenes().activeSceneName() == SceneNames::GameSelection; }, 5s));
  EXPECT_EQ(gs->userinfo.ID, "u-9");
  EXPECT_EQ(gs->userinfo.Name, "asha");
  EXPECT_DOUBLE_EQ(gs->userinfo.Chips, 1200);
  EXPECT_TRUE(gs->LudoStatus);
  EXPECT_FALSE(gs->TambolaStatus);
  EXPECT_EQ(eng::Settings::GetString("ULT"), "mobile");
}

TEST_F(SignInAnswerTest, PingProbeIsAnsweredByTheConfigurationServer) {
  server = TestServer::WithScenario(json::object());
  StartClient();
  // Starting from 5 makes the later 0 a result of the probe and not the initial value.
  network->MissCounter = 5;
  // The zero wait only looks at the lines already there. Blocking here would stop the engine that
  // has to send the ping.
  auto ping = [&] {
    return server->WaitForLine([](const TestServer::Line& l) { return l["type"] == "http" && l["path"] == "/ping"; }, 0ms);
  };
  ASSERT_TRUE(RunUntil(*engine, [&] { return ping().has_value(); }, 5s)) << server->ErrorOutput();
  // Judged 2 s after it was sent.
  ASSERT_TRUE(RunUntil(*engine, [&] { return network->MissCounter == 0; }, 4s));
  EXPECT_EQ(NetworkCheck::RespTime, 0.f);
}

}  // namespace
