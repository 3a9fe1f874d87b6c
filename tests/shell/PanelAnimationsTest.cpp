/*
 * Checks the opening and closing animations of panels, buttons and masked popups by stepping the
 * engine in fixed frames and comparing the scale with curves computed here. Plain panels and
 * buttons scale the object itself, while the black-mask calls switch the mask's image and scale
 * its child BG. The later tests cover overlapping calls, where the last one decides, and targets
 * that are null, destroyed or lack the expected parts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "shell/anim/PanelAnimations.h"

namespace {

// The curves written out independently of the engine's, from their definitions.
double Spring(double t) {
  // Takes t from 0 to 1 and starts and ends on those values, but passes full size between them:
  // Spring(0.5) is about 1.05.
  const double pi = std::numbers::pi;
  return (std::sin(t * pi * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) * (1 + 1.2 * (1 - t));
}
// Goes below zero first: InBack(0.3) is about -0.08, so a closing scale of 1 - InBack(0.3) is
// about 1.08.
double InBack(double t) { return t * t * (2.70158 * t - 1.70158); }
double OutBack(double t) {
  // The mirror image of InBack, above 1 before the end: OutBack(0.5) is about 1.088.
  double s = t - 1;
  return s * s * (2.70158 * s + 1.70158) + 1;
}

constexpr double kFrame = 0.01;

// popup is a plain panel at its initial scale. mask is a black-mask panel in its closed state,
// with the backdrop off and the box at scale 0.
class PanelAnimationsTest : public ::testing::Test {
 protected:
  PanelAnimationsTest() {
    popup = engine.scenes().sceneRoot()->AddChild("popup");
    mask = engine.scenes().sceneRoot()->AddChild("mask");
    backdrop = mask->AddComponent<eng::Image>();
    box = mask->AddChild("BG");
    box->rect().SetScale(0);
    backdrop->SetEnabled(false);
  }
  // Runs frames until `seconds` have passed since the test's last call.
  void run(double seconds) {
    // Rounds to the nearest frame. 0.35 - 0.26 is slightly under 0.09 in floating point, and a
    // plain cast would run 8 frames instead of 9.
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  float scale(eng::GameObject* o) const { return o->rect().scale.x; }

  eng::Engine engine;
  eng::GameObject* popup;
  eng::GameObject* mask;
  eng::Image* backdrop;
  eng::GameObject* box;
};

struct Sample {
  double at;        // seconds after the call
  double expected;  // scale
};

TEST_F(PanelAnimationsTest, OpenWaitsThenSpringsToFullSize) {
  popup->rect().SetScale(0);
  PanelAnimations::OpenPanelWithAnim(popup);
  // The pause takes 0.2 seconds and the spring 0.3, so 0.26 is (0.26 - 0.2) / 0.3 = 0.2 of the
  // curve, 0.35 is 0.5 and 0.44 is 0.8.
  const Sample samples[] = {
      {0.10, 0.0},                 // still in the pause
      {0.20, 0.0},                 // pause over, nothing moved yet
      {0.26, Spring(0.2)},
      {0.35, Spring(0.5)},         // past full size: the overshoot
      {0.44, Spring(0.8)},
      {0.50, 1.0},
      {0.70, 1.0},
  };
  // The sample times count from the call, so each run covers only the difference to the sample
  // before.
  double now = 0;
  for (const auto& s : samples) {
    run(s.at - now);
    now = s.at;
    EXPECT_NEAR(scale(popup), s.expected, 2e-3) << "at " << s.at;
  }
  EXPECT_GT(Spring(0.5), 1.0);
  EXPECT_EQ(popup->rect().scale.y, popup->rect().scale.x);
}

TEST_F(PanelAnimationsTest, ButtonsOpenAndCloseLikePanels) {
  auto* button = engine.scenes().sceneRoot()->AddChild("button");
  button->rect().SetScale(0);
  PanelAnimations::OpenButtonsWithAnim(button);
  run(0.35);
  EXPECT_NEAR(scale(button), Spring(0.5), 2e-3);
  run(0.15);
  EXPECT_EQ(scale(button), 1);
  PanelAnimations::CloseButtonsWithAnim(button);
  // Closing has no pause and takes 0.1 seconds, so 0.05 is the middle of its curve.
  run(0.05);
  EXPECT_NEAR(scale(button), 1 - InBack(0.5), 2e-3);
  run(0.05);
  EXPECT_EQ(scale(button), 0);
}

TEST_F(PanelAnimationsTest, CloseSwingsOutThenShrinksToZeroAndStaysActive) {
  PanelAnimations::ClosePanelWithAnim(popup);
  run(0.03);
  EXPECT_GT(scale(popup), 1.0f);  // the small backward swing
  EXPECT_NEAR(scale(popup), 1 - InBack(0.3), 2e-3);
  run(0.07);
  EXPECT_EQ(scale(popup), 0);
  // A closed panel is invisible only because its scale is 0. It stays active, which lets a later
  // open grow it again without activating it.
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_FALSE(popup->visibleInHierarchy());

  PanelAnimations::OpenPanelWithAnim(popup);  // a later open grows it from zero
  run(0.35);
  EXPECT_NEAR(scale(popup), Spring(0.5), 2e-3);
}

TEST_F(PanelAnimationsTest, OpeningAnOpenPopupKeepsItAtFullSize) {
  PanelAnimations::OpenPanelWithAnim(popup);
  // Sixty frames are 0.6 seconds, more than the pause and spring together, so a dip at any point
  // of the opening would be caught.
  for (int i = 0; i < 60; ++i) {
    run(kFrame);
    ASSERT_EQ(scale(popup), 1) << "frame " << i;
  }
}

// A new call has to cancel the one before, including a spring still waiting in its pause;
// otherwise that spring would start later and undo the close.
TEST_F(PanelAnimationsTest, LastCallWinsWhenAnimationsOverlap) {
  struct Case {
    const char* name;
    float startScale;
    void (*first)(eng::GameObject*);
    double after;
    void (*second)(eng::GameObject*);
    float ends;
  };
  const Case cases[] = {
      {"close during the open's pause", 0, PanelAnimations::OpenPanelWithAnim, 0.1,
       PanelAnimations::ClosePanelWithAnim, 0},
      {"close during the open's spring", 0, PanelAnimations::OpenPanelWithAnim, 0.3,
       PanelAnimations::ClosePanelWithAnim, 0},
      {"open during a close", 1, PanelAnimations::ClosePanelWithAnim, 0.05, PanelAnimations::OpenPanelWithAnim, 1},
      {"button close during its open", 0, PanelAnimations::OpenButtonsWithAnim, 0.25,
       PanelAnimations::CloseButtonsWithAnim, 0},
  };
  for (const auto& c : cases) {
    popup->rect().SetScale(c.startScale);
    c.first(popup);
    run(c.after);
    c.second(popup);
    // Longer than any of these animations, so a leftover one would have finished and changed the
    // end scale.
    run(1.0);
    EXPECT_EQ(scale(popup), c.ends) << c.name;
    EXPECT_FALSE(engine.tweens().IsTweening(popup)) << c.name;
  }
}

TEST_F(PanelAnimationsTest, BlackMaskOpenShowsBackdropAtOnceAndSpringsTheBoxWithoutPause) {
  PanelAnimations::OpenPanelWithBlackBgAnim(mask);
  EXPECT_TRUE(backdrop->enabled());
  // Without the pause, 0.15 seconds is already half of the 0.3 second spring; a plain panel gets
  // there at 0.35.
  run(0.15);
  EXPECT_NEAR(scale(box), Spring(0.5), 2e-3);
  run(0.15);
  EXPECT_EQ(scale(box), 1);
  EXPECT_EQ(scale(mask), 1);
}

TEST_F(PanelAnimationsTest, BlackMaskCloseDropsBackdropBeforeTheBoxHasShrunk) {
  backdrop->SetEnabled(true);
  box->rect().SetScale(1);
  PanelAnimations::ClosePanelWithBlackBgAnim(mask);
  EXPECT_FALSE(backdrop->enabled());
  EXPECT_EQ(scale(box), 1);  // the box has not moved yet
  run(0.05);
  // The closing curve overshoots, so halfway through the box's scale is about -0.09 before it
  // settles at 0.
  EXPECT_NEAR(scale(box), 1 - OutBack(0.5), 2e-3);
  run(0.05);
  EXPECT_EQ(scale(box), 0);
  EXPECT_EQ(scale(mask), 1);
}

TEST_F(PanelAnimationsTest, DefaultChangeHidesAShowingBoxAtOnceAndForGood) {
  // Starts the mask itself at 0, so the later check for 1 shows that its scale was restored and
  // not just left alone.
  mask->rect().SetScale(0);
  PanelAnimations::OpenPanelWithBlackBgAnim(mask);
  run(0.1);  // box mid-spring
  PanelAnimations::BlackMaskPanelDefaultChange(mask);
  EXPECT_EQ(scale(box), 0);
  EXPECT_FALSE(backdrop->enabled());
  EXPECT_EQ(scale(mask), 1);
  // Enough time for the interrupted spring to finish if it had not been cancelled.
  run(0.5);  // the interrupted open does not bring it back
  EXPECT_EQ(scale(box), 0);
}

TEST_F(PanelAnimationsTest, MissingTargetsAreHarmless) {
  auto* gone = engine.scenes().sceneRoot()->AddChild("gone");
  // No frame runs between this and the calls below, so they receive an object already marked as
  // destroyed.
  gone->Destroy();
  auto* bare = engine.scenes().sceneRoot()->AddChild("bare");  // no backdrop, no box
  eng::Log::Capture(true);
  for (auto* target : {static_cast<eng::GameObject*>(nullptr), gone, bare}) {
    PanelAnimations::OpenPanelWithAnim(target);
    PanelAnimations::ClosePanelWithAnim(target);
    PanelAnimations::OpenPanelWithBlackBgAnim(target);
    PanelAnimations::ClosePanelWithBlackBgAnim(target);
    PanelAnimations::BlackMaskPanelDefaultChange(target);
  }
  // Lets the plain open and close on bare, which is a valid target for them, run out before the
  // tweens are counted.
  run(0.6);
  std::string log = eng::Log::Captured();
  eng::Log::Capture(false);
  EXPECT_NE(log.find("on a missing object"), std::string::npos);
  EXPECT_NE(log.find("bare has no backdrop image"), std::string::npos);
  EXPECT_EQ(engine.tweens().count(), 0u);
}

}  // namespace
