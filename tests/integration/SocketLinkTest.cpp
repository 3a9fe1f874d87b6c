// The client's link against the scripted test server, in real time: the server chooser, the
// verified TLS WebSocket, requests and answers, the heartbeat, reconnection.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Config_Server.h"
#include "core/SocketHandler.h"
#include "engine/Engine.h"
#include "engine/net/TlsConfig.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestCerts.h"
#include "tests/support/TestServer.h"

using namespace std::chrono_literals;
using nlohmann::json;

namespace {

// Drives the client's link objects inside the test process, frame by frame, while the server
// answers in real time. Two subscriptions record what happens: reopens counts link openings after
// the first, and responses keeps each answer as JSON text. A test creates server before
// StartClient and then steps the engine with RunUntil; nothing on the client's frame loop moves
// between those calls.
class SocketLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_TEST_SERVER();
    eng::Reachability::SetMode(eng::ReachabilityMode::Online);
    savedUpdateCheck = Config_Server::CheckForVersionUpdate;
    Config_Server::CheckForVersionUpdate = nullptr;
    // Both events are static and the callbacks hold this fixture's pointer, so the ids are kept
    // and unsubscribed in TearDown. A callback left behind would write into a destroyed test
    // object.
    reopenSub = SocketHandler::OnSocketOpenCustomCall.Subscribe([this] { ++reopens; });
    responseSub = SocketHandler::OnSocketResponse.Subscribe([this](const EventEnvelope& e) { responses.push_back(e.dump()); });
  }
  void TearDown() override {
    // The engine is destroyed while the server is still up and the callbacks still have a live
    // fixture to write to.
    engine.reset();
    server.reset();
    SocketHandler::OnSocketOpenCustomCall.Unsubscribe(reopenSub);
    SocketHandler::OnSocketResponse.Unsubscribe(responseSub);
    Config_Server::CheckForVersionUpdate = savedUpdateCheck;
    eng::TlsConfig::SetCaFile("");
    eng::Reachability::SetMode(eng::ReachabilityMode::Auto);
  }

  // The app-wide link objects, as the start-up scene has them. Through the chooser unless a
  // socket URL is given.
  void StartClient(const std::string& localSocketUrl = "") {
    eng::TlsConfig::SetCaFile(server->caFile());
    engine = std::make_unique<eng::Engine>();
    DeploymentConfig deployment;
    deployment.serverType = ServerType::Dev;
    deployment.allserver[static_cast<int>(ServerType::Dev)] = server->baseUrl();
    // With a socket URL the client connects straight to it and the chooser is left out, which
    // keeps tests about the link itself free of that first HTTP step.
    if (!localSocketUrl.empty()) {
      deployment.connType = ConnectionType::Websocket;
      deployment.socketUrl = localSocketUrl;
    }
    auto* app = engine->scenes().persistentRoot()->AddChild("SocketManager");
    socket = app->AddComponent<SocketIO::SocketIOComponent>();
    handler = app->AddComponent<SocketHandler>();
    handler->socket = socket;
    app->AddComponent<Config_Server>(deployment);
  }

  bool Connected() const { return handler->IsConnected(); }

  std::unique_ptr<TestServer> server;
  std::unique_ptr<eng::Engine> engine;
  SocketIO::SocketIOComponent* socket = nullptr;
  SocketHandler* handler = nullptr;
  int reopens = 0;
  std::vector<std::string> responses;
  int reopenSub = 0, responseSub = 0;
  std::function<void(const nlohmann::json&)> savedUpdateCheck;
};

TEST_F(SocketLinkTest, ThroughTheChooserToTheGameServerRequestOutAnswerIn) {
  server = TestServer::WithScenario({{"rules", json::array({{{"on", "GMDS"}, {"then", json::array({{{"res", "GMDS"}, {"data", {{"echo", "$req.k"}}}}})}}})}});
  StartClient();
  ASSERT_TRUE(RunUntil(*engine, [&] { return Connected(); }, 10s)) << server->ErrorOutput();
  // The client was given only the base URL, so this address can have come from nowhere but the
  // chooser's reply.
  EXPECT_EQ(socket->url, server->socketUrl());
  auto chooser = server->WaitForLine([](const json& l) { return l["type"] == "http" && l["path"] == "/chooseServer"; }, 1s);
  ASSERT_TRUE(chooser.has_value());
  EXPECT_EQ((*chooser)["query"]["det"], "android");

  // Taken just before sending, so that frames[0] below is this request and not something sent
  // while the link was coming up.
  auto mark = server->Mark();
  handler->SendData(MakeEnvelope("GMDS", {{"k", "v"}, {"n", 1}}));
  ASSERT_TRUE(RunUntil(*engine, [&] { return !responses.empty(); }, 5s));
  EXPECT_EQ(responses, std::vector<std::string>{R"({"en":"GMDS","data":{"echo":"v"}})"});
  EXPECT_EQ(handler->socketState.load(), SocketState::Running);
  auto frames = server->Frames(mark);
  ASSERT_FALSE(frames.empty());
  // 4 is the Engine.IO message type and 2 the Socket.IO event type. The whole text is compared, so
  // the order of the keys and the lack of spaces are part of the check.
  EXPECT_EQ(frames[0]["frame"], R"(42["req",{"en":"GMDS","data":{"k":"v","n":1}}])");
  // No Socket.IO CONNECT and no Engine.IO pong ever leave the client.
  for (const auto& f : server->Frames()) EXPECT_EQ(f["frame"].get<std::string>().rfind("42", 0), 0u) << f.dump();
}

TEST_F(SocketLinkTest, MutedHeartbeatClosesTenSecondsAfterTheFirstMissAndTheLinkComesBack) {
  // The server answers one heartbeat on link 1 and then goes silent. The limit to link 1 lets the
  // second link stay up after the reconnection.
  server = TestServer::WithScenario({{"heartbeat", {{"muteAfterAnswers", 1}, {"links", {1}}}}});
  StartClient(server->socketUrl());
  ASSERT_TRUE(RunUntil(*engine, [&] { return Connected(); }, 10s)) << server->ErrorOutput();
  std::optional<json> silent;
  // The predicate stores the line it finds, so its time can be used after the wait. Waiting 0 ms
  // keeps it a poll, and the client's frames go on running.
  ASSERT_TRUE(RunUntil(*engine, [&] { return (silent = server->WaitForType("silent", 0ms)).has_value(); }, 15s));
  std::optional<json> closed;
  ASSERT_TRUE(RunUntil(*engine, [&] { return (closed = server->WaitForType("close", 0ms)).has_value(); }, 15s));
  // Milliseconds to seconds: a silence at 5200 and a close at 15300 give 10.1, inside the 0.6 s
  // allowed either way.
  double gap = ((*closed)["t"].get<double>() - (*silent)["t"].get<double>()) / 1000.0;
  EXPECT_NEAR(gap, 10.0, 0.6);
  EXPECT_EQ((*closed)["link"], 1);

  // The first connection does not count as a reopening, so the first recovery brings the count to
  // 1.
  ASSERT_TRUE(RunUntil(*engine, [&] { return reopens == 1 && Connected(); }, 10s));
  // The server drops the second link: one more reopen, still one loop and one socket thread.
  ASSERT_TRUE(server->Command({{"drop", "close"}}));
  ASSERT_TRUE(RunUntil(*engine, [&] { return reopens == 2 && Connected(); }, 10s));
  // The condition cannot hold, so this simply runs frames for a second, time enough for a surplus
  // reconnection to show up in the counts below.
  RunUntil(*engine, [] { return false; }, 1s);
  EXPECT_EQ(reopens, 2);
  EXPECT_EQ(handler->reconnectLoopsStarted(), 1);
  EXPECT_EQ(socket->socketThreadsStarted(), 1);
}

TEST_F(SocketLinkTest, ServerStoppedAndStartedAgainTheClientReconnectsByItself) {
  server = TestServer::WithScenario(json::object());
  StartClient(server->socketUrl());
  ASSERT_TRUE(RunUntil(*engine, [&] { return Connected(); }, 10s)) << server->ErrorOutput();
  server->Stop();
  ASSERT_TRUE(RunUntil(*engine, [&] { return !Connected(); }, 5s));
  // The client goes on running while nothing listens, so an attempt that fails must not be taken
  // for a connection.
  RunUntil(*engine, [] { return false; }, 1500ms);
  EXPECT_FALSE(Connected());
  server->Restart();
  // The count is still 1 however many attempts failed during the outage, because it rises when a
  // link opens and not when one is tried.
  ASSERT_TRUE(RunUntil(*engine, [&] { return Connected() && reopens == 1; }, 15s)) << server->ErrorOutput();
}

// Frames a hostile server may send that name the client's own link notifications.
class NotificationNameTable : public SocketLinkTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NotificationNameTable, LeavesTheLinkUp) {
  server = TestServer::WithScenario(json::object());
  StartClient(server->socketUrl());
  ASSERT_TRUE(RunUntil(*engine, [&] { return Connected(); }, 10s)) << server->ErrorOutput();
  // "raw" sends the parameter as a frame exactly as written, so the client receives a server event
  // bearing the name of its own notification.
  ASSERT_TRUE(server->Command({{"raw", GetParam()}}));
  RunUntil(*engine, [] { return false; }, 1s);
  EXPECT_TRUE(Connected());
  // The heartbeat runs while the link counts as connected.
  EXPECT_NE(handler->socketState.load(), SocketState::Close);
  EXPECT_FALSE(server->WaitForType("close", 0ms).has_value());
}

INSTANTIATE_TEST_SUITE_P(Names, NotificationNameTable,
                         ::testing::Values(R"(42["close"])", R"(42["error"])", R"(42["disconnect"])", R"(42["open",{}])"));

TEST_F(SocketLinkTest, EngineIoCloseFromTheServerEndsTheLinkAndTheClientComesBack) {
  server = TestServer::WithScenario(json::object());
  StartClient(server->socketUrl());
  ASSERT_TRUE(RunUntil(*engine, [&] { return Connected(); }, 10s)) << server->ErrorOutput();
  // A bare "1" is the Engine.IO close packet. The socket itself is not dropped by this command;
  // the client has to act on the packet.
  ASSERT_TRUE(server->Command({{"raw", "1"}}));
  ASSERT_TRUE(RunUntil(*engine, [&] { return reopens == 1 && Connected(); }, 8s));
  auto second = server->WaitForLine([](const json& l) { return l["type"] == "open" && l["link"] == 2; }, 0ms);
  EXPECT_TRUE(second.has_value());
}

TEST_F(SocketLinkTest, QuitSendsTheClosePacketsEvenBehindALongFrame) {
  server = TestServer::WithScenario(json::object());
  StartClient(server->socketUrl());
  ASSERT_TRUE(RunUntil(*engine, [&] { return Connected(); }, 10s)) << server->ErrorOutput();
  // No frame is stepped between this call and the engine's destruction, so the 400,000 characters
  // may still be on their way out when the client quits, and the close packet has to follow them.
  handler->SendData(MakeEnvelope("GMDS", {{"pad", std::string(400000, 'x')}}));
  engine.reset();
  auto closePacket = server->WaitForLine([](const json& l) { return l["type"] == "frame" && l["frame"] == "1"; }, 3s);
  EXPECT_TRUE(closePacket.has_value());
}

TEST_F(SocketLinkTest, ServerThatClosesEveryLinkAtOnceIsRetriedWithGrowingPauses) {
  // The drop runs on each new connection, so links do open and are lost at once, unlike a server
  // that refuses them.
  server = TestServer::WithScenario({{"onConnect", json::array({{{"drop", "close"}}})}});
  StartClient(server->socketUrl());
  ASSERT_TRUE(RunUntil(*engine, [&] { return server->WaitForType("open", 0ms).has_value(); }, 10s)) << server->ErrorOutput();
  RunUntil(*engine, [] { return false; }, 6s);
  auto lines = server->Lines();
  auto links = std::count_if(lines.begin(), lines.end(), [](const json& l) { return l["type"] == "open"; });
  // Pauses of at most 0, 0.5, 1, 2 and 4 s: six links at the most; without them, hundreds.
  EXPECT_GE(links, 3);
  // One more than the six links reckoned above, as a margin. The lower bound of 3 is modest: even
  // at full length the first four pauses add up to 0 + 0.5 + 1 + 2 = 3.5 s, well inside the 6 s
  // watched.
  EXPECT_LE(links, 7);
}

TEST_F(SocketLinkTest, AHugeOrMultiLinePayloadIsOneShortLineOfTheLog) {
  ScratchDir dir;
  const std::string logFile = dir.file("client.log");
  ASSERT_TRUE(eng::Log::SetFile(logFile));
  server = TestServer::WithScenario(json::object());
  StartClient(server->socketUrl());
  ASSERT_TRUE(RunUntil(*engine, [&] { return Connected(); }, 10s)) << server->ErrorOutput();
  // 15 << 20 is 15,728,640 characters, a payload that would swamp the log if it were written
  // whole.
  ASSERT_TRUE(server->Command({{"res", "BIG"}, {"data", {{"pad", std::string(15u << 20, 'x')}}}}));
  // The name holds a line break followed by text shaped like the start of a log entry. Written as
  // it is, it would put a false entry on a line of its own.
  ASSERT_TRUE(server->Command({{"res", "NL"}, {"data", {{"un", "asha\n[    9.999 error] forged"}}}}));
  ASSERT_TRUE(RunUntil(*engine, [&] { return responses.size() == 2; }, 10s));
  eng::Log::SetFile("");
  // 256 << 10 is 262,144 bytes, under two percent of the big payload, so the limit cannot be met
  // if that payload was written out.
  EXPECT_LT(std::filesystem::file_size(logFile), 256u << 10);
  std::ifstream in(logFile);
  bool cut = false, escaped = false;
  for (std::string line; std::getline(in, line);) {
    // The extra 100 characters leave room for what the log puts around the shortened text.
    EXPECT_LT(line.size(), eng::Log::kMaxLineChars + 100);
    // rfind with position 0 matches at the start of the line only. The same text further along a
    // line is expected, as the escaped check shows.
    EXPECT_NE(line.rfind("[    9.999", 0), 0u) << "a forged line";
    cut |= line.find(" chars)") != std::string::npos;
    // The doubled backslash stands for one real backslash and the letter n, so the line break must
    // appear in the log as two visible characters.
    escaped |= line.find("asha\\n[    9.999 error] forged") != std::string::npos;
  }
  EXPECT_TRUE(cut);
  EXPECT_TRUE(escaped);
}

// Holds pointers to members instead of paths, because the parameter list is built before the test
// body calls TestCerts::Make. The certificate and the key of one case must belong together, or the
// server could not present them.
struct CertCase {
  std::string name;
  std::string TestCertPaths::*cert;
  std::string TestCertPaths::*key;
};

class CertificateTable : public SocketLinkTest, public ::testing::WithParamInterface<CertCase> {};

TEST_P(CertificateTable, IsRefusedWithAClearLogLineAndNoConnection) {
  const auto& certs = TestCerts::Make();
  TestServer::Options options;
  options.certFile = certs.*(GetParam().cert);
  options.keyFile = certs.*(GetParam().key);
  // The authority is the same for both cases, so what makes the client refuse is the certificate
  // being served.
  options.caFile = certs.caCert;
  server = TestServer::WithScenario(json::object(), options);
  // Switched on before the client starts, so that a refusal on the first attempt is not missed.
  eng::Log::Capture(true);
  StartClient(server->socketUrl());
  // The result is kept instead of asserted here, so that the log is copied and capturing is
  // switched off before a failure is reported.
  bool refused = RunUntil(*engine, [] { return eng::Log::Captured().find("TLS certificate of 127.0.0.1 refused") != std::string::npos; }, 10s);
  // One more second in which a retry could wrongly succeed. The wait is expected to run out, and
  // the checks below look at the state it leaves.
  RunUntil(*engine, [&] { return Connected(); }, 1s);
  std::string log = eng::Log::Captured();
  eng::Log::Capture(false);
  EXPECT_TRUE(refused) << log;
  EXPECT_FALSE(Connected());
  EXPECT_NE(handler->socketState.load(), SocketState::Open);
  EXPECT_FALSE(server->WaitForType("open", 0ms).has_value());
}

// The case name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Certificates, CertificateTable,
                         ::testing::Values(CertCase{"OtherCa", &TestCertPaths::otherCaServerCert, &TestCertPaths::otherCaServerKey},
                                           CertCase{"OtherHost", &TestCertPaths::wrongHostCert, &TestCertPaths::wrongHostKey}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
