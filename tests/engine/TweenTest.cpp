/*
 * Checks the easing curves as plain functions, then tweens as the engine advances them in fixed
 * steps of 0.05 s. Each tween is tied to a game object, through which it is found, cancelled or
 * ended. A scale tween takes over from an earlier one on the same object when it begins, not when
 * it is created, so the tests count frames to land just before or after a delay or an end.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

struct CurvePoint {
  eng::Ease ease;
  float t;
  float expected;
};

TEST(Ease, CurvesAtTheirKeyPoints) {
  // Values are for a run from 0 to 1, so anything outside that range is overshoot. EaseOutExpo at
  // one half is 1 - 2^-5 = 0.96875, and EaseOutBack mirrors EaseInBack: 1 + 0.0877.
  const CurvePoint points[] = {
      {eng::Ease::Linear, 0.5f, 0.5f},
      {eng::Ease::Spring, 0.0f, 0.0f},
      {eng::Ease::Spring, 0.5f, 1.0510f},  // past the target: it overshoots
      {eng::Ease::EaseInBack, 0.0f, 0.0f},
      {eng::Ease::EaseInBack, 0.5f, -0.0877f},  // swings back first
      {eng::Ease::EaseOutBack, 0.5f, 1.0877f},
      {eng::Ease::EaseOutExpo, 0.5f, 0.96875f},
      {eng::Ease::EaseOutBounce, 0.5f, 0.765625f},
  };
  for (const auto& p : points)
    EXPECT_NEAR(eng::Evaluate(p.ease, 0, 1, p.t), p.expected, 1e-3) << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(Ease, EveryCurveEndsExactlyOnTarget) {
  // Walks the enum by number up to EaseOutElastic; a curve declared after that one is not covered
  // unless the bound moves. The comparison is exact, so rounding in start plus distance may not
  // show at the end.
  for (int e = 0; e <= static_cast<int>(eng::Ease::EaseOutElastic); ++e)
    EXPECT_EQ(eng::Evaluate(static_cast<eng::Ease>(e), 0.3f, 1.7f, 1.0f), 1.7f) << e;
}

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { panel = engine.scenes().sceneRoot()->AddChild("panel"); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(0.05);
  }
  eng::Engine engine;
  eng::GameObject* panel;
};

TEST_F(TweenTest, ScaleTweenWaitsForItsDelayThenLandsOnTarget) {
  panel->rect().SetScale(0);
  bool completed = false;
  engine.tweens().Scale(panel, 1, 0.3f).delay(0.2f).ease(eng::Ease::Spring).onComplete([&] { completed = true; });
  frames(4);  // 0.2 s: the delay
  EXPECT_EQ(panel->rect().scale.x, 0);
  // 0.15 s into the 0.3 s run, so it is half way.
  frames(3);
  EXPECT_GT(panel->rect().scale.x, 0);
  EXPECT_FALSE(completed);
  frames(3);
  // Exactly 1, although the spring passes its target on the way.
  EXPECT_EQ(panel->rect().scale.x, 1);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(engine.tweens().IsTweening(panel));
}

TEST_F(TweenTest, CloseStartedDuringOpenEndsClosed) {
  panel->rect().SetScale(0);
  bool openCompleted = false;
  engine.tweens().Scale(panel, 1, 0.3f).delay(0.2f).ease(eng::Ease::Spring).onComplete([&] { openCompleted = true; });
  frames(6);  // open is under way
  engine.tweens().Scale(panel, 0, 0.1f).ease(eng::Ease::EaseInBack);
  // Half a second, past the moment the opening would have finished. Had it survived, it would have
  // pulled the scale back to 1.
  frames(10);
  EXPECT_EQ(panel->rect().scale.x, 0);
  EXPECT_EQ(panel->rect().scale.y, 0);
  // A tween that is replaced never reports completion.
  EXPECT_FALSE(openCompleted);
}

// A chip grows, then shrinks after a wait: the shrink takes over only when it begins.
TEST_F(TweenTest, DelayedScaleReplacesTheRunningOneWhenItBeginsNotWhenQueued) {
  struct Case {
    float growFor, shrinkAfter;
    // Growth is linear here: 0.3 s of 1.5 s gives 0.2, while a growth of 0.2 s has long reached 1.
    float atShrinkStart;  // the scale when the shrink begins
    bool growCompletes;
  };
  const Case cases[] = {
      {1.5f, 0.3f, 0.2f, false},  // still growing: replaced part way
      {0.2f, 0.5f, 1.0f, true},   // grown already: both run to their ends
  };
  for (const auto& c : cases) {
    panel->rect().SetScale(0);
    bool grown = false, shrunk = false;
    engine.tweens().Scale(panel, 1, c.growFor).onComplete([&] { grown = true; });
    engine.tweens().Scale(panel, 0, 0.2f).delay(c.shrinkAfter).onComplete([&] { shrunk = true; });
    // Adding one half rounds to the nearest frame, so a float quotient just under 6 still gives
    // six frames.
    frames(static_cast<int>(c.shrinkAfter / 0.05f + 0.5f));
    EXPECT_NEAR(panel->rect().scale.x, c.atShrinkStart, 1e-4) << c.growFor;
    frames(4);
    EXPECT_EQ(panel->rect().scale.x, 0) << c.growFor;
    // Two more seconds, beyond the longest growth of 1.5 s, to show that the replaced tween does
    // not come back.
    frames(40);
    EXPECT_EQ(panel->rect().scale.x, 0) << c.growFor;
    EXPECT_EQ(grown, c.growCompletes) << c.growFor;
    EXPECT_TRUE(shrunk) << c.growFor;
  }
}

TEST_F(TweenTest, CancelByKindStopsThatKindOnEveryObjectOrOne) {
  auto* token = engine.scenes().sceneRoot()->AddChild("token");
  engine.tweens().Move(panel, {100, 0}, 1.0f);
  engine.tweens().Scale(token, 2, 1.0f);
  engine.tweens().Scale(panel, 2, 1.0f);
  engine.tweens().Fade(token, 0, 1.0f);
  frames(2);
  eng::Vec2 scaleThen = token->rect().scale;
  // With an object given, only that object's tween of the kind goes; the call without one below
  // takes the panel's scale too. Of the four tweens just the token's fade remains.
  engine.tweens().Cancel(eng::TweenKind::Scale, token);
  EXPECT_TRUE(engine.tweens().IsTweening(token));  // still fading
  engine.tweens().Cancel(eng::TweenKind::Scale);
  engine.tweens().Cancel(eng::TweenKind::Move);
  frames(2);
  // Cancelling leaves the value where it was, without a jump to the target.
  EXPECT_EQ(token->rect().scale, scaleThen);
  EXPECT_FALSE(engine.tweens().IsTweening(panel));
  EXPECT_LT(token->alpha, 1);
  EXPECT_EQ(engine.tweens().count(), 1u);
}

// A crowd of tweens elsewhere costs a ball's tweens nothing: they look only at the ball's own.
TEST_F(TweenTest, LookupsByObjectCostWhatThatObjectHas) {
  for (int i = 0; i < 500; ++i) engine.tweens().Value(panel, {0, 0}, {1, 1}, 10, [](eng::Vec2) {});
  auto* ball = engine.scenes().sceneRoot()->AddChild("ball");
  auto& tweens = engine.tweens();
  const auto before = tweens.targetVisits();
  tweens.Scale(ball, 2, 0.1f);
  frames(1);
  tweens.Move(ball, {60, 0}, 0.1f);
  EXPECT_TRUE(tweens.IsTweening(ball));
  tweens.Cancel(eng::TweenKind::Scale, ball);
  frames(1);
  tweens.Cancel(ball);
  EXPECT_FALSE(tweens.IsTweening(ball));
  // A single pass over all tweens would already cost more than 500 visits.
  EXPECT_LE(tweens.targetVisits() - before, 12u);
  EXPECT_TRUE(tweens.IsTweening(panel));
}

TEST_F(TweenTest, TweensEndWithTheirObject) {
  engine.tweens().Move(panel, {100, 0}, 1.0f);
  // Only 0.1 s of a full second, so the tween cannot have ended by itself.
  frames(2);
  panel->Destroy();
  frames(2);
  EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(TweenTest, ValueTweenReportsEachStepAndEnds) {
  std::vector<float> seen;
  engine.tweens().Value(panel, {0, 0}, {10, 0}, 0.1f, [&](eng::Vec2 v) { seen.push_back(v.x); });
  frames(3);
  // 0.1 s takes two frames, reporting 5 and then 10; the third frame reports nothing.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FLOAT_EQ(seen[0], 5);
  EXPECT_FLOAT_EQ(seen[1], 10);
}

}  // namespace
