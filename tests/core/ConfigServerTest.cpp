/*
 * Exercises the start-up component that finds out which game server to use. In chooser mode it
 * sends an HTTP request on the first frame, retries with growing pauses until an answer is usable,
 * then builds the socket URL and hands the answer to the update check. In local mode it skips the
 * request and opens the configured socket after a short delay. The fixture replaces HTTP, link and
 * clock with fakes, so tests set each answer by hand and move time forward in fixed frames. The
 * version and answer parsers are also tested on their own.
 */
#include "core/Config_Server.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/BasicStuff.h"
#include "core/SocketHandler.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Reachability.h"
#include "tests/support/FakeHttp.h"
#include "tests/support/FakeLink.h"
#include "tests/support/FrameStepper.h"

namespace {

using json = nlohmann::json;

constexpr double kFrame = 0.05;
constexpr char kBase[] = "http://10.0.0.5:3011/";
constexpr char kLocalSocket[] = "wss://127.0.0.1:4443/socket.io/?EIO=4&transport=websocket";
constexpr char kAnswer[] =
    R"({"host":"game.example.org","port":"3012","config":{"REGISTER_LINK":"https://reg.example.org/",)"
    R"("ANDROID_STORE_LINK":"https://store.example.org/"},"updateVersion":false,"versionUpdate":false})";

DeploymentConfig Deployment(ConnectionType kind) {
  DeploymentConfig d;
  d.serverType = ServerType::Live;
  d.connType = kind;
  // With the server type Live, the first entry is the one in use, as the wake test confirms by
  // comparing BaseURL with kBase.
  d.allserver = {kBase, "", "http://games.example.org:3011/"};
  d.socketUrl = kLocalSocket;
  return d;
}

class ConfigServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Reachability::SetMode(eng::ReachabilityMode::Online);
    eng::Application::SetVersion("1.25");
    // The hook is static and the lambda captures this fixture, so TearDown has to clear it before
    // the fixture is destroyed.
    Config_Server::CheckForVersionUpdate = [this](const json& answer) { handedOver.push_back(answer); };
  }
  void TearDown() override {
    Config_Server::CheckForVersionUpdate = nullptr;
    eng::Application::SetVersion("");
    eng::Reachability::SetMode(eng::ReachabilityMode::Auto);
  }

  // The app-wide objects: the server selection and the connection manager it hands over to.
  void Build(ConnectionType kind) {
    auto* app = engine.scenes().persistentRoot()->AddChild("App");
    socket = app->AddComponent<SocketIO::SocketIOComponent>();
    handler = app->AddComponent<SocketHandler>();
    handler->socket = socket;
    // The deployment is applied while the component is being added, so its fields can be read
    // straight after Build without running a frame.
    config = app->AddComponent<Config_Server>(Deployment(kind));
    // The fake fetcher must be in place before the first frame, because that frame sends the first
    // request.
    config->fetch = http.fetcher();
  }

  // Members are destroyed in reverse order, so the link, HTTP and clock fakes outlive the engine
  // whose components use them. The stepper comes last because it refers to both engine and clock.
  FakeLink link;
  FakeHttp http;
  eng::FakeClock clock;
  eng::Engine engine;
  FrameStepper step{engine, clock, kFrame};
  SocketIO::SocketIOComponent* socket = nullptr;
  SocketHandler* handler = nullptr;
  Config_Server* config = nullptr;
  std::vector<json> handedOver;
};

// The version is parsed to a number and printed in its shortest form, so 1.0 is sent as 1 and
// 10.10 as 10.1. Text needs digits on both sides of a point, and a second point, a letter or an
// exponent gives no version at all.
TEST(ConfigServerVersion, ShortestDecimalForm) {
  struct Case {
    const char* text;
    std::optional<std::string> sent;
  };
  const Case cases[] = {{"1.0", "1"},       {"1.25", "1.25"},     {"1.2", "1.2"}, {"3", "3"},
                        {"10.10", "10.1"},  {"1.2.3", std::nullopt}, {"v1", std::nullopt},
                        {"", std::nullopt}, {"1.", std::nullopt},  {".5", std::nullopt}, {"1e3", std::nullopt}};
  for (const auto& c : cases) {
    auto version = Config_Server::ParseVersion(c.text);
    ASSERT_EQ(version.has_value(), c.sent.has_value()) << c.text;
    if (version) {
      EXPECT_EQ(Config_Server::VersionText(*version), *c.sent) << c.text;
    }
  }
}

// Host and port may be quoted once or twice over, since they go through the trimming readers. An
// IPv6 host gets square brackets, without which its colons would run into the port.
TEST(ConfigServerAnswer, SocketUrlFromHostAndPort) {
  const std::string path = "/socket.io/?EIO=4&transport=websocket";
  struct Case {
    const char* answer;
    const char* url;
  };
  const Case good[] = {
      {R"({"host":"game.example.org","port":3012})", "wss://game.example.org:3012"},
      {R"({"host":"game.example.org","port":"3012"})", "wss://game.example.org:3012"},
      {R"({"host":"\"game.example.org\"","port":"\"3012\""})", "wss://game.example.org:3012"},
      {R"({"host":"10.1.2.3","port":443})", "wss://10.1.2.3:443"},
      {R"({"host":"::1","port":65535})", "wss://[::1]:65535"},
  };
  for (const auto& c : good) EXPECT_EQ(Config_Server::SocketUrlFromAnswer(json::parse(c.answer)), c.url + path) << c.answer;

  const char* bad[] = {
      R"({"port":3012})",
      R"({"host":"game.example.org"})",
      R"({"host":"evil.example/x?y=","port":3012})",
      R"({"host":"a b","port":3012})",
      R"({"host":"","port":3012})",
      R"({"host":"user@evil.example","port":3012})",
      R"({"host":{"name":"x"},"port":3012})",
      R"({"host":"game.example.org","port":0})",
      R"({"host":"game.example.org","port":70000})",
      R"({"host":"game.example.org","port":"30a"})",
      R"({"host":"game.example.org","port":443.5})",
      R"({"host":"game.example.org","port":-1})",
      R"(["game.example.org",3012])",
      R"({"host":null,"port":3012})",
      R"({"host":"null","port":3012})",
  };
  // A present but unusable host or port raises MissingKey just as an absent one does, so a caller
  // has one error to handle. That includes the word null as a host, which is what a JSON null
  // reads as.
  for (const char* answer : bad) EXPECT_THROW(Config_Server::SocketUrlFromAnswer(json::parse(answer)), MissingKey) << answer;
}

TEST_F(ConfigServerTest, WakeTakesTheDeploymentValues) {
  Build(ConnectionType::ChooseServer);
  EXPECT_EQ(Config_Server::Inst, config);
  EXPECT_EQ(config->BaseURL, kBase);
  EXPECT_EQ(config->connectionTYP, "Dev");
  EXPECT_EQ(config->deviceTyp, "android");
  EXPECT_FLOAT_EQ(config->Version, 1.25f);
}

TEST_F(ConfigServerTest, ChooserFailingTwiceIsAskedThreeTimesAndHandsOverOnce) {
  Build(ConnectionType::ChooseServer);
  step.Frame();
  ASSERT_EQ(http.urls().size(), 1u);
  EXPECT_EQ(http.urls()[0], std::string(kBase) + "chooseServer?det=android&version=1.25");
  http.Fail();
  // One frame beyond the pause leaves room for the retry to be noticed on a frame boundary.
  step.Advance(Config_Server::kRetryPause + kFrame);
  ASSERT_EQ(http.urls().size(), 2u);
  // An HTTP error status counts as a failure like a broken connection. This second retry also
  // comes within the base pause, so the wait does not start to grow before the third.
  http.AnswerBody("busy", 503);
  step.Advance(Config_Server::kRetryPause + kFrame);
  ASSERT_EQ(http.urls().size(), 3u);
  EXPECT_EQ(http.urls()[2], http.urls()[0]);
  http.AnswerBody(kAnswer);
  // Two more seconds would bring out a stray fourth request or a second hand-over.
  step.Advance(2);
  EXPECT_EQ(http.urls().size(), 3u);
  ASSERT_EQ(handedOver.size(), 1u);
  EXPECT_EQ(BasicStuff::Read(handedOver[0], {"config", "ANDROID_STORE_LINK"}), "https://store.example.org/");
  EXPECT_EQ(config->ServerUrl, "wss://game.example.org:3012/socket.io/?EIO=4&transport=websocket");
  EXPECT_EQ(config->REGISTER_LINK, "https://reg.example.org/");
  // The update check decides about the link; nothing was created behind its back.
  EXPECT_EQ(link.url(), "");
}

TEST_F(ConfigServerTest, RetriesArePacedNotBackToBack) {
  Build(ConnectionType::ChooseServer);
  step.Frame();
  http.Fail();
  // Stopping two frames short of the pause shows that the failure alone does not trigger a new
  // request.
  step.Advance(Config_Server::kRetryPause - 2 * kFrame);
  EXPECT_EQ(http.urls().size(), 1u);
}

// Ten failures in a row are answered at once, so each measured wait is the component's own pause,
// rounded up to the 0.25 s step. The sixth must be at least 4 s and the tenth at least 15 s, while
// none may pass 30 s plus one step.
TEST_F(ConfigServerTest, FailuresInARowBackOffUpToThirtySeconds) {
  Build(ConnectionType::ChooseServer);
  step.Frame();
  // The wait before each further request, measured in 0.25 s steps of fake time.
  std::vector<double> waits;
  for (int attempt = 0; attempt < 10; ++attempt) {
    const std::size_t asked = http.urls().size();
    http.Fail();
    double waited = 0;
    // The 60 s limit ends the loop if no request ever comes; the recorded wait then breaks the
    // 30.25 bound and the test fails instead of hanging.
    while (http.urls().size() == asked && waited < 60) {
      step.Advance(0.25);
      waited += 0.25;
    }
    waits.push_back(waited);
  }
  EXPECT_LE(waits[0], Config_Server::kRetryPause + 0.25) << "the first retry is as quick as ever";
  EXPECT_GE(waits[5], 4.0);
  EXPECT_GE(waits[9], 15.0);
  for (double w : waits) EXPECT_LE(w, 30.25);
}

TEST_F(ConfigServerTest, AnUnusableAnswerBuildsNothingAndIsAskedForAgainAfterThePause) {
  // The answers fail at different stages: the first lacks REGISTER_LINK although host and port are
  // good, the second has a port above 65535, and the third is not JSON.
  const char* answers[] = {
      R"({"host":"game.example.org","port":3012,"config":{}})",
      R"({"host":"game.example.org","port":"99999","config":{"REGISTER_LINK":"https://reg.example.org/"}})",
      "not json at all",
  };
  for (const char* body : answers) {
    SCOPED_TRACE(body);
    handedOver.clear();
    Build(ConnectionType::ChooseServer);
    // The fake keeps its list of URLs across the cases, so counts are compared with this starting
    // value.
    const std::size_t before = http.urls().size();
    step.Frame();
    ASSERT_EQ(http.urls().size(), before + 1);
    http.AnswerBody(body);
    step.Advance(Config_Server::kRetryPause - 2 * kFrame);
    EXPECT_EQ(http.urls().size(), before + 1) << "asked again at once";
    // Together the two advances end two frames past the pause, bracketing the retry: not yet sent
    // at 0.1 s before it, sent by 0.1 s after it.
    step.Advance(4 * kFrame);
    EXPECT_EQ(http.urls().size(), before + 2) << "the splash would wait for good";
    EXPECT_TRUE(handedOver.empty());
    // The socket URL keeps its configured value, so a partly valid answer such as the first leaves
    // no trace.
    EXPECT_EQ(config->ServerUrl, kLocalSocket) << "socket URL built from a bad answer";
    EXPECT_EQ(link.url(), "");
    eng::Destroy(engine.scenes().persistentRoot()->Find("App"));
    while (http.pending()) http.Fail();  // the next case's answer must reach its own request
    step.Frame();
  }
}

// With no hook set, nothing else would open the link, so the component does it itself in the frame
// after the answer.
TEST_F(ConfigServerTest, WithoutAnUpdateCheckTheLinkIsCreatedAtOnce) {
  Config_Server::CheckForVersionUpdate = nullptr;
  Build(ConnectionType::ChooseServer);
  step.Frame();
  http.AnswerBody(kAnswer);
  step.Frame();
  EXPECT_EQ(link.url(), "wss://game.example.org:3012/socket.io/?EIO=4&transport=websocket");
}

TEST_F(ConfigServerTest, LocalCreatesTheLinkHalfASecondAfterTheFirstFrameWithoutTheChooser) {
  Build(ConnectionType::Websocket);
  EXPECT_EQ(config->connectionTYP, "Local");
  step.Frame();  // the first frame starts the routine
  // The delay is counted from the first frame. This stops 0.1 s short of it, and the next advance
  // covers the remaining two frames.
  step.Advance(Config_Server::kLocalDelay - 2 * kFrame);
  EXPECT_EQ(link.url(), "");
  step.Advance(2 * kFrame);
  EXPECT_EQ(link.url(), kLocalSocket);
  step.Advance(5);
  EXPECT_TRUE(http.urls().empty());
  EXPECT_TRUE(handedOver.empty());
}

// Unreadable version text becomes 0 in the query instead of stopping start-up, so the chooser is
// still asked.
TEST_F(ConfigServerTest, BadVersionTextStillAsksTheChooserWithVersionZero) {
  eng::Application::SetVersion("1.2-beta");
  Build(ConnectionType::ChooseServer);
  EXPECT_EQ(config->connectionTYP, "Dev");
  step.Frame();
  ASSERT_EQ(http.urls().size(), 1u);
  EXPECT_EQ(http.urls()[0], std::string(kBase) + "chooseServer?det=android&version=0");
}

}  // namespace
