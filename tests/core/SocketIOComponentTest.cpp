#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/SocketIOComponent.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "tests/support/FakeLink.h"

using SocketIO::Json;
using SocketIO::SocketIOComponent;
using SocketIO::SocketIOEvent;

namespace {

class SocketIOComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    socket = engine.scenes().persistentRoot()->AddChild("Socket")->AddComponent<SocketIOComponent>();
    socket->url = "wss://game.test:3011/socket.io/?EIO=4&transport=websocket";
    // The url is in place before set-up, and set-up comes before any use: a component without it
    // sends nothing, as SendingBeforeSetUpIsLostWithoutACrash shows.
    socket->SetUpWS();
  }
  void ConnectNow() {
    socket->Connect();
    // A fatal assertion leaves only this helper, so the calling test runs on after a failed
    // connection.
    ASSERT_TRUE(link.WaitConnected());
  }
  void Record(const std::string& ev) {
    socket->On(ev, [this](const SocketIOEvent& e) { seen.push_back(e.ToString()); });
  }

  // Declared before the engine, so it is there before the component is made and outlives the
  // engine.
  FakeLink link;
  eng::Engine engine;
  SocketIOComponent* socket = nullptr;
  std::vector<std::string> seen;
};

TEST_F(SocketIOComponentTest, QueuedEventsWaitForTheFrameAndArriveInOrder) {
  ConnectNow();
  Record("res");
  Record("hb");
  link.InjectFrame(R"(42["res",{"en":"A","data":{}}])");
  link.InjectFrame(R"(42["hb"])");
  // The namespace does not select handlers: this event for /chat still reaches the plain "res"
  // handler.
  link.InjectFrame(R"(42/chat,["res",{"en":"B","data":{}}])");
  EXPECT_TRUE(seen.empty());
  engine.Step(0.016);
  EXPECT_EQ(seen, (std::vector<std::string>{R"([SocketIOEvent: name=res, data={"en":"A","data":{}}])",
                                            "[SocketIOEvent: name=hb, data=]",
                                            R"([SocketIOEvent: name=res, data={"en":"B","data":{}}])"}));
  engine.Step(0.016);
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SocketIOComponentTest, AFailingHandlerIsLoggedAndDeliveryGoesOnInTheSameFrame) {
  ConnectNow();
  socket->On("res", [](const SocketIOEvent& e) {
    if (e.data->at("en") == "A") throw std::runtime_error("key 'si' not found");
  });
  Record("res");
  link.InjectResponse({{"en", "A"}, {"data", Json::object()}});
  link.InjectResponse({{"en", "B"}, {"data", Json::object()}});
  eng::Log::Capture(true);
  engine.Step(0.016);
  std::string log = eng::Log::Captured();
  eng::Log::Capture(false);
  EXPECT_NE(log.find("____exxx__________key 'si' not found"), std::string::npos) << log;
  // The second handler of the failing event and the event behind it both ran.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0].find("\"A\""), std::string::npos);
  EXPECT_NE(seen[1].find("\"B\""), std::string::npos);
}

// A screen that notes whether it had started when it was told something.
class ScreenUnderTest : public eng::Component {
 public:
  static inline ScreenUnderTest* Inst = nullptr;
  void Awake() override { Inst = this; }
  void OnDestroy() override { Inst = nullptr; }
  void Start() override { started = true; }
  bool started = false;
};

// An event that asks for a scene is followed in its burst by one for that scene's screen: the
// screen is loaded and started before that event reaches it, and nothing is dropped.
TEST_F(SocketIOComponentTest, EventsBehindASceneLoadReachTheNewScreenAfterItStarted) {
  engine.scenes().Register("Table", [](eng::GameObject& root) { root.AddChild("Board")->AddComponent<ScreenUnderTest>(); });
  ConnectNow();
  std::vector<std::string> told;
  socket->On("res", [&](const SocketIOEvent& e) {
    const std::string name = e.data->at("en");
    if (name == "OPEN") engine.scenes().LoadScene("Table");
    else if (auto* screen = ScreenUnderTest::Inst) told.push_back(name + (screen->started ? " started" : " not started"));
    else told.push_back(name + " dropped");
  });
  for (const char* name : {"OPEN", "SETUP", "MOVE"}) link.InjectResponse({{"en", name}, {"data", Json::object()}});
  engine.Step(0.016);
  EXPECT_TRUE(told.empty()) << "events behind the load were delivered before the screen existed";
  engine.Step(0.016);
  EXPECT_EQ(told, (std::vector<std::string>{"SETUP started", "MOVE started"}));
  // A later burst with no load in it is delivered in its own frame.
  link.InjectResponse({{"en", "MOVE"}, {"data", Json::object()}});
  engine.Step(0.016);
  EXPECT_EQ(told.size(), 3u);
}

// A flood is spread over frames by the delivery budget, in arrival order, at least one event a
// frame; what arrives meanwhile waits behind it. Each handler here takes 3 ms of the real clock.
TEST_F(SocketIOComponentTest, AFloodIsDeliveredWithinTheBudgetAFrameInOrder) {
  eng::FakeClock clock;
  engine.SetRealClock(&clock);
  ConnectNow();
  std::vector<std::string> got;
  socket->On("res", [&](const SocketIOEvent& e) {
    got.push_back(e.data->at("en"));
    clock.advance(0.003);
  });
  auto send = [&](const std::string& name) { link.InjectResponse({{"en", name}, {"data", Json::object()}}); };
  for (const char* name : {"A", "B", "C", "D", "E"}) send(name);
  socket->deliveryBudget = 0.005;
  struct Case {
    std::size_t delivered;
    const char* arrives;
  };
  for (const Case& c : {Case{2, "F"}, Case{4, nullptr}, Case{6, nullptr}}) {
    engine.Step(0.016);
    EXPECT_EQ(got.size(), c.delivered);
    if (c.arrives) send(c.arrives);
  }
  EXPECT_EQ(got, (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
  // No budget left at all still moves one event a frame.
  socket->deliveryBudget = 0;
  for (const char* name : {"G", "H"}) send(name);
  engine.Step(0.016);
  EXPECT_EQ(got.size(), 7u);
  engine.Step(0.016);
  EXPECT_EQ(got.back(), "H");
  engine.SetRealClock(nullptr);
}

// Handlers run with the queue swapped out: one that makes the receive path queue again neither
// deadlocks nor sees the new event before the next frame.
TEST_F(SocketIOComponentTest, HandlersRunWithoutTheQueueLock) {
  ConnectNow();
  int calls = 0;
  socket->On("x", [&](const SocketIOEvent&) {
    // Only the first call injects, or each frame would queue an event for the next. So calls is 1
    // after the first step and 2 after the second.
    if (++calls == 1) link.InjectFrame(R"(42["x"])");
  });
  link.InjectFrame(R"(42["x"])");
  engine.Step(0.016);
  EXPECT_EQ(calls, 1);
  engine.Step(0.016);
  EXPECT_EQ(calls, 2);
}

TEST_F(SocketIOComponentTest, NeverAnswersPingsAndDropsNonEventPackets) {
  ConnectNow();
  for (const char* ev : {"x", "hb", "res"}) Record(ev);
  link.ClearSent();
  // Only the last frame is a valid event. Its delivery also proves that the undecodable and
  // refused frames before it did not stop the receive path.
  for (const char* frame : {"2", "3", "40", R"(40{"sid":"s"})", "41", R"(44{"message":"x"})", R"(42["hb",null])",
                            R"(42["res","text"])", R"(43 1["x"])", R"(431["x"])", "5", "6", "x", R"(42["x"])"})
    link.InjectFrame(frame);
  engine.Step(0.016);
  EXPECT_EQ(seen, std::vector<std::string>{"[SocketIOEvent: name=x, data=]"});
  EXPECT_TRUE(link.Frames().empty());
}

TEST_F(SocketIOComponentTest, EmitsOnlyEventsAndCloseSendsDisconnectThenClose) {
  ConnectNow();
  link.ClearSent();
  socket->Emit("req", Json{{"en", "GMDS"}, {"data", Json::object()}});
  socket->Emit("hb", Json(nullptr));
  socket->Emit("name");
  // Close writes the Socket.IO disconnect (41), then the engine-level close (1). IsConnected turns
  // false at once, even if the link itself drops later.
  socket->Close();
  EXPECT_EQ(link.Frames(), (std::vector<std::string>{R"(42["req",{"en":"GMDS","data":{}}])", R"(42["hb",null])",
                                                     R"(42["name"])", "41", "1"}));
  EXPECT_FALSE(socket->IsConnected());
}

TEST_F(SocketIOComponentTest, CloseWithoutEverConnectingStillSendsBothPackets) {
  // Sending does not depend on a connection, only on SetUpWS having run.
  socket->Close();
  EXPECT_EQ(link.Frames(), (std::vector<std::string>{"41", "1"}));
}

TEST_F(SocketIOComponentTest, SendingBeforeSetUpIsLostWithoutACrash) {
  auto* fresh = engine.scenes().persistentRoot()->AddChild("Other")->AddComponent<SocketIOComponent>();
  fresh->Emit("req", Json::object());
  fresh->Close();
  EXPECT_TRUE(link.Frames().empty());
}

TEST_F(SocketIOComponentTest, OpenAndCloseReachTheirHandlersOnTheSocketsThreads) {
  // Atomic because handlers can run off the test's thread. openOnMain starts as true, so the check
  // below also fails if the open handler never ran.
  std::atomic<bool> openOnMain{true}, closed{false};
  auto main = std::this_thread::get_id();
  socket->On("open", [&](const SocketIOEvent&) { openOnMain = std::this_thread::get_id() == main; });
  socket->On("close", [&](const SocketIOEvent&) { closed = true; });
  ConnectNow();
  EXPECT_FALSE(openOnMain);
  EXPECT_EQ(socket->sid(), "fake-1");
  link.Drop();
  EXPECT_TRUE(closed);
}

TEST_F(SocketIOComponentTest, OneSocketThreadKeepsTheLinkUpAcrossDropsAndCloses) {
  ConnectNow();
  // Further Connect calls must add neither a thread nor a link: opens is 1 for the first
  // connection, 2 after the drop and 3 after Close and Connect.
  socket->Connect();
  socket->Connect();
  link.Drop();  // the server drops it: the thread connects again by itself
  ASSERT_TRUE(link.WaitConnected());
  EXPECT_EQ(link.opens(), 2);
  socket->Close();
  // Close does not wait for the link to go down, so poll for up to 200 * 5 ms = 1 s.
  for (int i = 0; i < 200 && link.connected(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(link.connected());
  ConnectNow();
  EXPECT_EQ(link.opens(), 3);
  EXPECT_EQ(socket->socketThreadsStarted(), 1);
}

TEST_F(SocketIOComponentTest, RefusedAttemptsRaiseErrorAndAreRetried) {
  std::atomic<int> errors{0};
  socket->On("error", [&](const SocketIOEvent&) { ++errors; });
  socket->retryDelay = 1;
  link.SetRefuseConnections(true);
  socket->Connect();
  // Retries go on during the poll, so the count may pass 3 and is only checked from below.
  for (int i = 0; i < 400 && errors < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GE(errors, 3);
  link.SetRefuseConnections(false);
  EXPECT_TRUE(link.WaitConnected());
}

TEST_F(SocketIOComponentTest, ShortLinksBackOffAndALinkThatStayedUpIsRetriedAtOnce) {
  using Clock = std::chrono::steady_clock;
  socket->steadyLink = 300;
  ConnectNow();
  // Lost at once three times: waits of 0, then 0.25..0.5 s, then 0.5..1 s.
  auto start = Clock::now();
  // The shortest waits add up to 0 + 250 + 500 = 750 ms, and no single wait comes near the 3 s
  // limit.
  for (int i = 0; i < 3; ++i) {
    link.Drop();
    ASSERT_TRUE(link.WaitConnected(std::chrono::seconds(3)));
  }
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(750));
  // Up for longer than steadyLink: quick again, where a fourth failure in a row would wait 1..2 s.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  start = Clock::now();
  link.Drop();
  ASSERT_TRUE(link.WaitConnected(std::chrono::seconds(3)));
  // A fourth short link in a row would cost at least 1 s, so staying under 900 ms shows that the
  // back-off was reset.
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(900));
  EXPECT_EQ(link.opens(), 5);
}

TEST_F(SocketIOComponentTest, FrameUpdateReportsConnectAndDisconnect) {
  Record("connect");
  Record("disconnect");
  ConnectNow();
  // Both events come from the frame update, so one frame has to see the link up before Close and
  // another has to see it down. The extra step at the end shows that disconnect is raised once.
  engine.Step(0.016);
  socket->Close();
  for (int i = 0; i < 200 && link.connected(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  engine.Step(0.016);
  engine.Step(0.016);
  EXPECT_EQ(seen, (std::vector<std::string>{"[SocketIOEvent: name=connect, data=]",
                                            "[SocketIOEvent: name=disconnect, data=]"}));
}

TEST_F(SocketIOComponentTest, HandlersAddedTwiceRunTwiceAndOffRemovesOne) {
  ConnectNow();
  int calls = 0;
  auto count = [&](const SocketIOEvent&) { ++calls; };
  auto first = socket->On("x", count);
  socket->On("x", count);
  link.InjectFrame(R"(42["x"])");
  engine.Step(0.016);
  EXPECT_EQ(calls, 2);
  // On returns a handle for that one registration, so Off leaves the identical second one in
  // place: 2 calls, then 1 more.
  socket->Off("x", first);
  link.InjectFrame(R"(42["x"])");
  engine.Step(0.016);
  EXPECT_EQ(calls, 3);
}

TEST_F(SocketIOComponentTest, AcknowledgementsRunOnceForTheirIdAndExpire) {
  ConnectNow();
  link.ClearSent();
  std::vector<std::string> acks;
  socket->Emit("a", [&](const Json& j) { acks.push_back(j.dump()); });
  socket->Emit("b", Json{{"k", 1}}, [&](const Json& j) { acks.push_back(j.dump()); });
  EXPECT_EQ(link.Frames(), (std::vector<std::string>{R"(421["a"])", R"(422["b",{"k":1}])"}));
  // After 4 and 3 comes the id: this answers 2, the second Emit, and hands its callback the whole
  // array. Id 9 was never given out and is ignored.
  link.InjectFrame(R"(432[{"ok":2}])");
  link.InjectFrame(R"(432[{"ok":2}])");  // the same id again: nothing awaits it any more
  link.InjectFrame(R"(439[{"ok":9}])");
  engine.Step(0.016);
  EXPECT_EQ(acks, std::vector<std::string>{R"([{"ok":2}])"});
  // With no time allowed, the next step drops the entry still waiting for id 1, and the late
  // answer below finds no callback.
  socket->ackExpirationTime = 0;
  engine.Step(0.016);
  link.InjectFrame(R"(431[{"ok":1}])");
  engine.Step(0.016);
  EXPECT_EQ(acks.size(), 1u);
}

}  // namespace

namespace {

// A frame step with no engine running (a tool driving the component by hand) keeps the events
// for later instead of looking for a scene manager that is not there.
TEST(SocketIOComponentWithoutEngine, KeepsItsEventsUntilAnEngineRuns) {
  FakeLink link;
  SocketIOComponent socket;
  socket.SetUpWS();
  socket.Connect();
  ASSERT_TRUE(link.WaitConnected());
  int told = 0;
  socket.On("hb", [&](const SocketIOEvent&) { ++told; });
  link.InjectFrame(R"(42["hb"])");
  socket.FrameUpdate();
  EXPECT_EQ(told, 0);
  socket.Close();
}

}  // namespace
