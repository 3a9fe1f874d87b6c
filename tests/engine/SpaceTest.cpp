/*
 * Checks how positions pass between local, world and screen space when parents are turned and
 * scaled, and that tweens respect those spaces. Local points are scaled first, then rotated, then
 * moved by the parent's position, and the inverse undoes this in reverse. World positions use a
 * 720 by 1280 canvas with its centre at (360, 640). The fixture shares one board, square and
 * token; the card test builds its own engine.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Placement.h"

namespace {

using eng::GameObject;
using eng::Vec2;

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

// A board turned a quarter clockwise and squashed, as a Ludo board under its seat rotation.
class SpaceTest : public ::testing::Test {
 protected:
  // Unequal scales combined with a quarter turn make a wrong order of scaling and rotating give a
  // different point, which equal scales would hide.
  SpaceTest() {
    board = engine.scenes().sceneRoot()->AddChild("Board");
    board->rect().rotation = 90;
    board->rect().scale = {2, 0.5f};
    square = board->AddChild("Square");
    square->rect().anchoredPosition = {30, 10};
    token = engine.scenes().sceneRoot()->AddChild("Token");
  }
  eng::Engine engine;
  GameObject* board;
  GameObject* square;
  GameObject* token;
};

TEST_F(SpaceTest, WorldPositionUnderATurnedScaledParentRoundTrips) {
  // The canvas centre is (360, 640); (30, 10) scaled to (60, 5), then turned clockwise to (5, -60).
  ExpectNear(board->position(), {360, 640}, "board");
  ExpectNear(square->position(), {365, 580}, "square");
  ExpectNear(square->localPosition(), {30, 10}, "local");
  ExpectNear(board->InverseTransformPoint(square->position()), {30, 10}, "into the parent's space");
  ExpectNear(board->TransformPoint({30, 10}), {365, 580}, "out of the parent's space");

  // Setting a world position has to run the parent's transform backwards. The offset from the
  // board is (40, 60); turned back it is (-60, 40), and divided by the scales it becomes local
  // (-30, 80).
  square->SetPosition({400, 700});
  ExpectNear(square->position(), {400, 700}, "set world");
  square->SetLocalPosition({-5, 8});
  ExpectNear(square->localPosition(), {-5, 8}, "set local");

  // From local (-5, 8) the square lies at world (364, 650). Copying local values instead would
  // misplace the token, whose parent is not turned.
  token->SetPosition(square->position());  // a token put on its square, under another parent
  ExpectNear(token->position(), square->position(), "token on square");
}

TEST_F(SpaceTest, TweenToAWorldPositionGoesStraightThereAcrossParents) {
  token->SetPosition({100, 100});
  Vec2 target = square->position();
  bool done = false;
  engine.tweens().MoveWorld(token, target, 0.5f).onComplete([&] { done = true; });
  for (int i = 0; i < 5; ++i) engine.Step(0.05);
  // Five steps of 0.05 s are half of the 0.5 s tween, so the token is at the midpoint of (100,
  // 100) and (365, 580), which is (232.5, 340).
  ExpectNear(token->position(), (Vec2{100, 100} + target) * 0.5f, "half way");
  for (int i = 0; i < 5; ++i) engine.Step(0.05);
  ExpectNear(token->position(), target, "arrived");
  EXPECT_TRUE(done);
}

// A card turning over about its vertical axis is drawn squashed across, and mirrored past 90°.
TEST(CardTurn, YTurnSquashesHorizontallyAndMirrorsPastAQuarter) {
  eng::Engine engine;
  auto* card = engine.scenes().sceneRoot()->AddChild("Card");
  card->rect().Place({0.5f, 0.5f}, {0, 0}, {100, 140});
  card->rect().scale = {1.2f, 0.8f};  // scales need not be uniform
  struct Case {
    float degrees, width;
    bool mirrored;
  };
  // Width is 100 * 1.2 = 120 times the absolute cosine of the turn, so 45 and 135 degrees both
  // give about 84.85. Height stays 140 * 0.8 = 112. Mirroring shows in the sign of the horizontal
  // factor, not in the width.
  const Case cases[] = {{0, 120, false}, {45, 120 * 0.70711f, false}, {90, 0, false}, {135, 120 * 0.70711f, true}};
  for (const auto& c : cases) {
    card->rect().rotationY = c.degrees;
    eng::Placement at = eng::Placement::Of(*card, {720, 1280});
    eng::Rect drawn = at.screenRect();
    EXPECT_NEAR(drawn.w, c.width, 0.01f) << c.degrees;
    EXPECT_NEAR(drawn.h, 112, 0.01f) << c.degrees;
    EXPECT_NEAR(drawn.x + drawn.w / 2, 360, 0.01f) << c.degrees;  // about its pivot
    EXPECT_EQ(at.toScreen.a < 0, c.mirrored) << c.degrees;
  }
  card->rect().rotationY = 180;
  // Two kinds of tween run on one card at once. The turn ends at 360 and is not wrapped to 0.
  engine.tweens().RotateY(card, 360, 0.4f);
  engine.tweens().Scale(card, eng::Vec2{1, 1.5f}, 0.4f);
  for (int i = 0; i < 4; ++i) engine.Step(0.05);
  EXPECT_NEAR(card->rect().rotationY, 270, 1e-3);  // half way: edge-on
  for (int i = 0; i < 4; ++i) engine.Step(0.05);
  EXPECT_EQ(card->rect().rotationY, 360);
  EXPECT_EQ(card->rect().scale, (eng::Vec2{1, 1.5f}));
}

}  // namespace
