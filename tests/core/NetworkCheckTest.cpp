/*
 * Drives NetworkCheck with a fake clock and a fake HTTP fetcher to pin down when it probes the
 * server and how it judges the answers. Each judgement falls two seconds after a probe, updates
 * MissCounter and RespTime, and is followed by the next probe. Tests call Build after choosing the
 * reachability mode, then step frames and answer the pending requests by hand.
 */
#include "core/NetworkCheck.h"

#include <gtest/gtest.h>

#include "core/Config_Server.h"
#include "engine/Engine.h"
#include "engine/platform/Reachability.h"
#include "tests/support/FakeHttp.h"
#include "tests/support/FrameStepper.h"

namespace {

constexpr double kFrame = 0.05;

class NetworkCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Reachability::SetMode(eng::ReachabilityMode::Online);
    config.BaseURL = "http://10.0.0.5:3011/";
    Config_Server::Inst = &config;
    // RespTime is static and would otherwise carry over from the test before.
    NetworkCheck::RespTime = 0;
  }
  void TearDown() override {
    Config_Server::Inst = nullptr;
    eng::Reachability::SetMode(eng::ReachabilityMode::Auto);
  }
  // The fake fetcher is put in before any frame runs, so the first probe already goes to it.
  void Build() {
    check = engine.scenes().persistentRoot()->AddChild("NetworkCheck")->AddComponent<NetworkCheck>();
    check->fetch = http.fetcher();
  }

  FakeHttp http;
  eng::FakeClock clock;
  eng::Engine engine;
  // The stepper is built from engine and clock, so both must be declared above it.
  FrameStepper step{engine, clock, kFrame};
  Config_Server config{DeploymentConfig{}};
  NetworkCheck* check = nullptr;
};

TEST_F(NetworkCheckTest, OnlineFollowsTheReachabilityMode) {
  eng::Reachability::SetMode(eng::ReachabilityMode::Offline);
  EXPECT_FALSE(NetworkCheck::IsInternetConnection());
  eng::Reachability::SetMode(eng::ReachabilityMode::Online);
  EXPECT_TRUE(NetworkCheck::IsInternetConnection());
}

TEST_F(NetworkCheckTest, ProbesThePingEveryTwoSecondsAfterTheFirstTwo) {
  Build();
  step.Frame();
  // One frame plus 1.9 s stops at 1.95 s, just short of the first probe; the next two frames reach
  // 2.05 s.
  step.Advance(2 - 2 * kFrame);
  EXPECT_TRUE(http.urls().empty());
  step.Advance(2 * kFrame);
  ASSERT_EQ(http.urls().size(), 1u);
  EXPECT_EQ(http.urls()[0], "http://10.0.0.5:3011/ping");
  // Cut off at the judgement, so unanswered probes do not pile up.
  EXPECT_LE(http.options()[0].totalTimeout.count(), 2000);
  step.Advance(2);
  EXPECT_EQ(http.urls().size(), 2u);
  step.Advance(2);
  EXPECT_EQ(http.urls().size(), 3u);
}

TEST_F(NetworkCheckTest, ProbeAnsweredOnlyByABodyWithTrue) {
  struct Case {
    const char* what;
    eng::HttpResult result;
    bool answered;
  };
  // Success needs a good transfer and a lower-case "true" anywhere in the body, so the 500 row
  // fails despite its text.
  const Case cases[] = {
      {"plain true", {true, 200, "true", ""}, true},
      {"true inside JSON", {true, 200, R"({"status":true,"t":1})", ""}, true},
      {"upper case", {true, 200, "TRUE", ""}, false},
      {"false", {true, 200, "false", ""}, false},
      {"empty body", {true, 200, "", ""}, false},
      {"transfer error", {false, 0, "", "timeout"}, false},
      {"error status", {false, 500, "true", "HTTP status 500"}, false},
  };
  Build();
  step.Frame();
  step.Advance(2);
  int misses = 0;
  // Each pass answers the probe sent at the end of the pass before. The two good rows hold the
  // count at 0, then the five failures raise it from 1 to 5.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(http.pending(), 1u);
    http.Answer(c.result);
    step.Advance(2);  // judged, and the next probe sent
    misses = c.answered ? 0 : misses + 1;
    EXPECT_EQ(check->MissCounter, misses);
    EXPECT_EQ(NetworkCheck::RespTime, c.answered ? 0.f : 100.f);
    EXPECT_EQ(NetworkCheck::_Speed, 1);
  }
}

TEST_F(NetworkCheckTest, LateAnswerCountsForTheNextJudgement) {
  Build();
  step.Frame();
  step.Advance(2);
  step.Advance(2);  // the first probe is judged unanswered, a second one goes out
  EXPECT_EQ(check->MissCounter, 1);
  // The second probe is still open, yet this answer to the first one is enough to reset the count.
  http.AnswerBody("true");  // the first, late
  step.Advance(2);
  EXPECT_EQ(check->MissCounter, 0);
}

TEST_F(NetworkCheckTest, NoProbesWhileOfflineAndOneSoonAfterComingBack) {
  eng::Reachability::SetMode(eng::ReachabilityMode::Offline);
  Build();
  step.Frame();
  step.Advance(10);
  EXPECT_TRUE(http.urls().empty());
  eng::Reachability::SetMode(eng::ReachabilityMode::Online);
  // After coming back online the probe goes out within 1.05 s, sooner than the usual two seconds.
  step.Advance(1 + kFrame);
  EXPECT_EQ(http.urls().size(), 1u);
}

TEST_F(NetworkCheckTest, AnswerAfterTheComponentIsGoneIsHarmless) {
  Build();
  step.Frame();
  step.Advance(2);
  eng::Destroy(&check->gameObject());
  step.Frame();
  // The request outlives its component, so its callback must cope with the owner being gone.
  http.AnswerBody("true");
  step.Frame();
  EXPECT_EQ(NetworkCheck::Inst, nullptr);
}

}  // namespace
