#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Config_Server.h"
#include "core/SocketHandler.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "tests/support/FakeLink.h"
#include "tests/support/FrameStepper.h"

namespace {

constexpr double kFrame = 0.1;

class SocketHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Reachability::SetMode(eng::ReachabilityMode::Online);
    config.ServerUrl = "wss://127.0.0.1:3011/socket.io/?EIO=4&transport=websocket";
    Config_Server::Inst = &config;
    auto* app = engine.scenes().persistentRoot()->AddChild("SocketHandler");
    socket = app->AddComponent<SocketIO::SocketIOComponent>();
    handler = app->AddComponent<SocketHandler>();
    handler->socket = socket;
    reopenSub = SocketHandler::OnSocketOpenCustomCall.Subscribe([this] { ++reopens; });
    responseSub = SocketHandler::OnSocketResponse.Subscribe([this](const EventEnvelope& e) { responses.push_back(e.dump()); });
  }
  void TearDown() override {
    SocketHandler::OnSocketOpenCustomCall.Unsubscribe(reopenSub);
    SocketHandler::OnSocketResponse.Unsubscribe(responseSub);
    Config_Server::Inst = nullptr;
    eng::Reachability::SetMode(eng::ReachabilityMode::Auto);
  }

  // Frames until `done` holds; the seconds it took, or -1.
  double AdvanceUntil(const std::function<bool()>& done, double limit) {
    double start = clock.now();
    while (clock.now() - start < limit) {
      if (done()) return clock.now() - start;
      step.Frame();
    }
    return -1;
  }
  // Create, then Init after 1 s and Connect after 1 s more; the link is open once this returns.
  void BringUp() {
    handler->Create();
    step.Advance(2.05);
    ASSERT_TRUE(link.WaitConnected());
    step.Frame();
  }
  int Count(const std::string& frame) const {
    auto frames = link.Frames();
    return static_cast<int>(std::count(frames.begin(), frames.end(), frame));
  }

  FakeLink link;
  eng::FakeClock clock;
  eng::Engine engine;
  FrameStepper step{engine, clock, kFrame};
  Config_Server config{DeploymentConfig{}};
  SocketIO::SocketIOComponent* socket = nullptr;
  SocketHandler* handler = nullptr;
  int reopens = 0;
  std::vector<std::string> responses;
  int reopenSub = 0, responseSub = 0;
};

TEST_F(SocketHandlerTest, CreateWaitsOneSecondToInitAndOneMoreToConnect) {
  handler->Create();
  EXPECT_EQ(link.url(), config.ServerUrl);
  step.Advance(1.9);
  EXPECT_EQ(link.opens(), 0);
  EXPECT_FALSE(socket->IsConnected());
  step.Advance(0.2);
  ASSERT_TRUE(link.WaitConnected());
  EXPECT_EQ(handler->socketState.load(), SocketState::Open);
  EXPECT_TRUE(handler->IsConnected());
  // No Socket.IO CONNECT, nothing at all is sent on opening.
  EXPECT_TRUE(link.Frames().empty());
}

TEST_F(SocketHandlerTest, OfflineCreateIsRetriedEverySecondUntilOnline) {
  eng::Reachability::SetMode(eng::ReachabilityMode::Offline);
  handler->Create();
  step.Advance(5);
  EXPECT_EQ(link.url(), "");
  eng::Reachability::SetMode(eng::ReachabilityMode::Online);
  step.Advance(1.05);
  EXPECT_EQ(link.url(), config.ServerUrl);
  step.Advance(2.05);
  EXPECT_TRUE(link.WaitConnected());
}

TEST_F(SocketHandlerTest, FirstOpenRaisesNoReopenEventAndLeavesThePauseFlag) {
  eng::Settings::SetString("APP_PAUSE", "T");
  int opened = 0;
  auto sub = SocketHandler::OnSocketOpened.Subscribe([&] { ++opened; });
  BringUp();
  SocketHandler::OnSocketOpened.Unsubscribe(sub);
  EXPECT_EQ(reopens, 0);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(eng::Settings::GetString("APP_PAUSE"), "T");
}

TEST_F(SocketHandlerTest, HeartbeatEveryFiveSecondsAnsweredMakesTheLinkRunning) {
  BringUp();
  double first = AdvanceUntil([&] { return Count(R"(42["hb",null])") == 1; }, 6);
  ASSERT_GT(first, 0);
  step.Frame();  // the answer is delivered
  EXPECT_EQ(handler->socketState.load(), SocketState::Running);
  double second = AdvanceUntil([&] { return Count(R"(42["hb",null])") == 2; }, 6);
  EXPECT_NEAR(second, 5.0, 2 * kFrame);
  EXPECT_EQ(handler->pingMissCounter, 0);
}

TEST_F(SocketHandlerTest, TwoMissedHeartbeatsCloseTheLinkTenSecondsAfterTheFirst) {
  link.SetAnswerHeartbeats(false);
  BringUp();
  ASSERT_GT(AdvanceUntil([&] { return Count(R"(42["hb",null])") == 1; }, 6), 0);
  double closedAfter = AdvanceUntil([&] { return Count("41") == 1; }, 12);
  EXPECT_NEAR(closedAfter, 10.0, 2 * kFrame);
  EXPECT_EQ(link.Frames().back(), "1");
}

// The answer flag belongs to no heartbeat in particular: an answer 7 s after the first "hb"
// counts for the second, and one answered heartbeat between misses starts the count again.
TEST_F(SocketHandlerTest, ALateAnswerCountsForTheNextHeartbeatAndResetsTheMisses) {
  link.SetAnswerHeartbeats(false);
  BringUp();
  ASSERT_GT(AdvanceUntil([&] { return Count(R"(42["hb",null])") == 1; }, 6), 0);
  step.Advance(5.05);
  EXPECT_EQ(handler->pingMissCounter, 1);
  step.Advance(2);
  link.InjectHeartbeat();
  ASSERT_GT(AdvanceUntil([&] { return Count(R"(42["hb",null])") == 3; }, 6), 0);
  EXPECT_EQ(handler->pingMissCounter, 0);
  step.Advance(5.05);
  EXPECT_EQ(handler->pingMissCounter, 1);
  EXPECT_EQ(Count("41"), 0);
  step.Advance(5.05);
  EXPECT_EQ(Count("41"), 1);
}

// A "res" and an "hb" that were queued before the close must not make the closed link Running.
TEST_F(SocketHandlerTest, EventsQueuedBeforeACloseLeaveTheStateClosed) {
  BringUp();
  link.InjectResponse(MakeEnvelope("GTI", {{"tbid", "t1"}}));
  link.InjectHeartbeat();
  // The socket thread reconnects at once after a drop; refusing keeps the link down to look at.
  link.SetRefuseConnections(true);
  link.Drop();
  engine.Step(0);
  const auto down = [&] {
    const SocketState s = handler->socketState.load();
    return s == SocketState::Close || s == SocketState::Error;
  };
  step.Settle(down);
  EXPECT_TRUE(down()) << static_cast<int>(handler->socketState.load());
  EXPECT_EQ(responses, std::vector<std::string>{R"({"en":"GTI","data":{"tbid":"t1"}})"});
}

TEST_F(SocketHandlerTest, ResponseMakesAnOpenLinkRunningAndRaisesTheEnvelope) {
  BringUp();
  link.InjectResponse(MakeEnvelope("SP", {{"chips", 10}, {"un", "a"}}));
  step.Frame();
  EXPECT_EQ(handler->socketState.load(), SocketState::Running);
  EXPECT_EQ(responses, std::vector<std::string>{R"({"en":"SP","data":{"chips":10,"un":"a"}})"});
}

TEST_F(SocketHandlerTest, SendDataEmitsReqWithTheEnvelopeAndLogsSecretsMasked) {
  BringUp();
  eng::Log::Capture(true);
  handler->SendData(MakeEnvelope("LGN", {{"username", "ravi"}, {"password", "hunter2"}, {"oft", "tok"}}));
  std::string log = eng::Log::Captured();
  eng::Log::Capture(false);
  EXPECT_EQ(link.Requests(),
            std::vector<std::string>{R"({"en":"LGN","data":{"username":"ravi","password":"hunter2","oft":"tok"}})"});
  EXPECT_NE(log.find(R"("password":"***")"), std::string::npos) << log;
  EXPECT_EQ(log.find("hunter2"), std::string::npos) << log;
  EXPECT_EQ(log.find("\"tok\""), std::string::npos) << log;
}

TEST_F(SocketHandlerTest, CloseActsOnlyWhileConnected) {
  for (SocketState state : {SocketState::None, SocketState::Close, SocketState::Connecting, SocketState::Error}) {
    handler->socketState = state;
    handler->Close();
  }
  EXPECT_TRUE(link.Frames().empty());
  BringUp();
  handler->Close();
  EXPECT_EQ(link.Frames(), (std::vector<std::string>{"41", "1"}));
  EXPECT_EQ(socket->sid(), "");
}

// Notifications after the manager is gone must not reach it (the sanitizer build sees any that do).
TEST_F(SocketHandlerTest, AManagerDestroyedBeforeItsComponentLeavesNoHandlerBehind) {
  BringUp();
  handler->gameObject().DestroyComponent(handler);
  step.Frame();  // swept: the memory is gone
  EXPECT_EQ(SocketHandler::Inst, nullptr);
  link.InjectResponse(MakeEnvelope("GTI"));
  link.Drop();
  step.Frame();
  EXPECT_TRUE(responses.empty());
}

struct ReopenCase {
  std::string scene;
  std::string pauseAfter;
};

class ReopenTable : public SocketHandlerTest, public ::testing::WithParamInterface<ReopenCase> {};

// After a drop the loop reconnects by itself, and the reopen event is raised once; the pause
// flag goes back to "F" only at a table.
TEST_P(ReopenTable, DropReconnectsAndRaisesTheReopenEventOnce) {
  engine.scenes().Register(GetParam().scene, [](eng::GameObject&) {});
  engine.scenes().LoadScene(GetParam().scene);
  BringUp();
  eng::Settings::SetString("APP_PAUSE", "T");
  link.Drop();
  // The socket thread connects again by itself; the next frame raises the event.
  EXPECT_TRUE(step.Settle([&] { return reopens == 1; }));
  EXPECT_EQ(link.opens(), 2);
  EXPECT_EQ(eng::Settings::GetString("APP_PAUSE"), GetParam().pauseAfter);
  step.Advance(3);
  EXPECT_EQ(reopens, 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReopenTable,
                         ::testing::Values(ReopenCase{"LudoPlay", "F"}, ReopenCase{"TambolaDashBoard", "F"},
                                           ReopenCase{"Splace", "T"}, ReopenCase{"Login", "T"},
                                           ReopenCase{"GameSelection", "T"}));

TEST_F(SocketHandlerTest, ThreeClosesOneReconnectLoopOneSocketThread) {
  BringUp();
  for (int i = 1; i <= 3; ++i) {
    link.Drop();
    ASSERT_TRUE(step.Settle([&] { return reopens == i; })) << "close " << i;
    step.Advance(2.1);  // the reconnect check runs
  }
  // The heartbeat's and the sign-out's way: the component leaves its connected state, and
  // the reconnect loop brings it back.
  handler->Close();
  ASSERT_TRUE(step.Settle([&] { return handler->socketState.load() == SocketState::Close; }));
  EXPECT_FALSE(link.connected());
  // Only the loop's Connect puts the component back in its connected state.
  EXPECT_GT(AdvanceUntil([&] { return socket->IsConnected(); }, 4), 0);
  ASSERT_TRUE(step.Settle([&] { return reopens == 4; }));
  EXPECT_EQ(handler->reconnectLoopsStarted(), 1);
  EXPECT_EQ(socket->socketThreadsStarted(), 1);
}

// The link failing before it ever opens gives Error; once a close starts the loop it retries.
TEST_F(SocketHandlerTest, RefusedLinkKeepsTryingAndCountsAsDisconnected) {
  link.SetRefuseConnections(true);
  handler->Create();
  step.Advance(2.05);
  ASSERT_TRUE(step.Settle([&] { return handler->socketState.load() == SocketState::Error; }));
  EXPECT_FALSE(handler->IsConnected());
  link.SetRefuseConnections(false);
  ASSERT_TRUE(step.Settle([&] { return handler->IsConnected(); }));
  EXPECT_EQ(reopens, 0);
}

}  // namespace
