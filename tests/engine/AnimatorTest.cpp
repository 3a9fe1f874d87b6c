/*
 * Steps an Animator in small frames and checks which sprite it puts on the Image of the same
 * object. A state holds sprites, a rate, a loop flag and the state that follows it, and a state
 * without sprites hides the image.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"

namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    object = engine.scenes().sceneRoot()->AddChild("DestinationBlast");
    image = object->AddComponent<eng::Image>();
    animator = object->AddComponent<eng::Animator>();
    animator->AddState("Idle", {});
    // At 10 sprites per second each one lasts 0.1 s, which is two of the 0.05 s frames used here.
    animator->AddState("RedHome", {{"Play/blast_1", "Play/blast_2", "Play/blast_3"}, 10, false, "Idle"});
    animator->AddState("Banner", {{"Tambola/banner_1", "Tambola/banner_2"}, 10, true, ""});
  }
  // What the image shows after each of `n` frames of 0.05 s.
  std::vector<std::string> shown(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      engine.Step(0.05);
      out.push_back(image->enabled() ? image->sprite : "-");
    }
    return out;
  }
  eng::Engine engine;
  eng::GameObject* object;
  eng::Image* image;
  eng::Animator* animator;
};

TEST_F(AnimatorTest, OneShotStatePlaysItsFramesThenGoesOnToItsNextState) {
  animator->Play("Idle");
  EXPECT_FALSE(image->enabled());
  animator->Play("RedHome");
  EXPECT_EQ(image->sprite, "Play/blast_1");
  // Play already shows blast_1 at time 0, so the first frame ends at 0.05 s with it still up. The
  // sprite changes at 0.1 and 0.2 s, and at 0.3 s Idle hides the image.
  EXPECT_EQ(shown(6), (std::vector<std::string>{"Play/blast_1", "Play/blast_2", "Play/blast_2", "Play/blast_3",
                                                "Play/blast_3", "-"}));
  EXPECT_EQ(animator->state(), "Idle");
  // An unknown name leaves the current state as it is.
  animator->Play("NoSuchState");
  EXPECT_EQ(animator->state(), "Idle");
}

TEST_F(AnimatorTest, ActivatingTheObjectRestartsTheDefaultLoop) {
  animator->defaultState = "Banner";
  object->SetActive(false);
  object->SetActive(true);
  // The loop wraps at 0.2 s, so the fourth frame shows banner_1 again.
  EXPECT_EQ(shown(5), (std::vector<std::string>{"Tambola/banner_1", "Tambola/banner_2", "Tambola/banner_2",
                                                "Tambola/banner_1", "Tambola/banner_1"}));
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(animator->frame(), 0);
  EXPECT_EQ(image->sprite, "Tambola/banner_1");
}

}  // namespace
