/*
 * Checks where LayoutSquare puts the tokens that share a board square, and which scale and order
 * value each one gets. A table of cases runs through one loop, each with a square from the Square
 * helper, a game mode and a token count; a second test covers the per-token flags, which the table
 * leaves false. The helper gives the square and its child spots distinct values, so a place taken
 * from the wrong source shows up in the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ludo/table/SquareLayout.h"

namespace {

using Mode = GS::GameMode;

// Spot n lies at (n, n) with order 40 + n, apart from the square's own (10, 20) and 30, so
// position (3, 3) with order 43 can only mean spot 3.
SquareFacts Square(BoxType type, float rotation = 0) {
  SquareFacts sq;
  sq.type = type;
  sq.position = {10, 20};
  sq.parentRotation = rotation;
  sq.canvasOrder = 30;
  sq.child = {eng::Vec2{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  sq.childOrder = {40, 41, 42, 43};
  return sq;
}

struct Expect {
  eng::Vec2 position;
  Scale3 scale;
  int order;
};

// The expected list may be shorter than the token count: the twelve-token case lists two places,
// and the other ten are checked only by number.
struct Case {
  const char* name;
  SquareFacts square;
  Mode mode;
  int tokens;
  std::vector<Expect> expect;  // the first tokens, in arrival order
};

TEST(SquareLayout, TheLayoutsOfEveryKindOfSquare) {
  const Scale3 crowd{0.8f, 0.8f, 1};
  // Classic rows are centred on the square: twelve tokens 0.7 apart span eleven gaps, so the first
  // sits 0.7 * 11 / 2 = 3.85 along x, at 13.85; nine at 0.5 apart start at 10 + 0.5 * 4 = 12.
  const std::vector<Case> cases = {
      {"classic pair, parent at 90: along y", Square(BoxType::Simple, 90), Mode::CLASSIC, 2,
       {{{10, 20.5f}, {0.7f, 0.7f, 1}, 30}, {{10, 19.5f}, {0.7f, 0.7f, 1}, 31}}},
      {"classic pair, parent at 270: along y", Square(BoxType::Simple, 270), Mode::CLASSIC, 2,
       {{{10, 20.5f}, {0.7f, 0.7f, 1}, 30}}},
      {"classic pair, parent at 0: along x", Square(BoxType::Simple, 0), Mode::CLASSIC, 2,
       {{{10.5f, 20}, {0.7f, 0.7f, 1}, 30}, {{9.5f, 20}, {0.7f, 0.7f, 1}, 31}}},
      {"classic twelve: spacing 0.7, shrink kept", Square(BoxType::Simple), Mode::CLASSIC, 12,
       {{{10 + 0.7f * 5.5f, 20}, crowd, 30}, {{10 + 0.7f * 4.5f, 20}, crowd, 31}}},
      {"classic nine: spacing 0.5, shrink kept", Square(BoxType::Simple), Mode::CLASSIC, 9,
       {{{12, 20}, crowd, 30}}},
      {"classic four", Square(BoxType::Simple), Mode::CLASSIC, 4, {{{11.125f, 20}, {0.5f, 0.5f, 1}, 30}}},
      {"classic one on a Destination", Square(BoxType::Destination), Mode::CLASSIC, 1,
       {{{10, 20}, {0.5f, 0.5f, 0.5f}, 30}}},
      {"classic two on a Destination: spots 3 and 2", Square(BoxType::Destination), Mode::CLASSIC, 2,
       {{{3, 3}, {0.5f, 0.5f, 1}, 43}, {{2, 2}, {0.5f, 0.5f, 1}, 42}}},
      {"base spot: all at the spot, full size", Square(BoxType::Home), Mode::CLASSIC, 3,
       {{{10, 20}, {1, 1, 1}, 30}, {{10, 20}, {1, 1, 1}, 30}}},
      {"adventure single on a track square", Square(BoxType::Simple), Mode::ADVENTURE, 1,
       {{{10, 20}, {1.5f, 1.5f, 1.5f}, 30}}},
      {"adventure pair: four apart", Square(BoxType::Simple), Mode::ADVENTURE, 2,
       {{{8, 20}, {1, 1, 1}, 30}, {{12, 20}, {1, 1, 1}, 31}}},
      {"adventure four: the fourth beneath", Square(BoxType::Simple), Mode::ADVENTURE, 4,
       {{{6.5f, 20}, {1, 1, 1}, 30}, {{13.5f, 20}, {1, 1, 1}, 31}, {{10, 16.5f}, {1, 1, 1}, 32},
        {{10, 23.5f}, {1, 1, 1}, 29}}},
      {"adventure five: two rows", Square(BoxType::Simple), Mode::ADVENTURE, 5,
       {{{7, 21}, {1.1f, 1.1f, 1.15f}, 30}, {{10, 21}, {1.1f, 1.1f, 1.15f}, 31}, {{13, 21}, {1.1f, 1.1f, 1.15f}, 32},
        {{8.5f, 17}, {1.1f, 1.1f, 1.15f}, 33}, {{11.5f, 17}, {1.1f, 1.1f, 1.15f}, 34}}},
      {"adventure home box single: spot 0", Square(BoxType::HomeAdventure), Mode::ADVENTURE, 1,
       {{{0, 0}, {1, 1, 1}, 30}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto places = LayoutSquare(c.square, c.mode, std::vector<bool>(c.tokens, false));
    // Ends the test before the indexing below if too few places come back.
    ASSERT_EQ(places.size(), static_cast<std::size_t>(c.tokens));
    for (std::size_t i = 0; i < c.expect.size(); ++i) {
      EXPECT_NEAR(places[i].position.x, c.expect[i].position.x, 1e-4) << "token " << i;
      EXPECT_NEAR(places[i].position.y, c.expect[i].position.y, 1e-4) << "token " << i;
      // Scales must match exactly, while positions get a tolerance because some are sums and
      // products of floats.
      EXPECT_EQ(places[i].scale, c.expect[i].scale) << "token " << i;
      EXPECT_EQ(places[i].order, c.expect[i].order) << "token " << i;
    }
  }
}

TEST(SquareLayout, AHomeBoxGroupsTokensByLapAndAdventureBoxSingleWithLapUsesSpotOne) {
  auto box = Square(BoxType::HomeAdventure);
  auto single = LayoutSquare(box, Mode::ADVENTURE, {true});
  EXPECT_EQ(single[0].position, (eng::Vec2{1, 1}));
  // Two on their lap around spot 0, one done around spot 1; the third is the odd last.
  auto three = LayoutSquare(box, Mode::ADVENTURE, {false, false, true});
  // The two unflagged tokens sit 1 to either side of spot 0; the flagged one sits at (1, 1 - 0.5)
  // by spot 1, which happens to be the same point as the second token's.
  EXPECT_EQ(three[0].position, (eng::Vec2{-1, 0.5f}));
  EXPECT_EQ(three[1].position, (eng::Vec2{1, 0.5f}));
  EXPECT_EQ(three[2].position, (eng::Vec2{1, 0.5f}));
  EXPECT_EQ(three[2].scale, (Scale3{0.8f, 0.8f, 1}));
}

}  // namespace
