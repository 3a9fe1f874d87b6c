/*
 * Checks where a LayoutGroup puts its children on screen and what size Text measures for a string.
 * The layout tests share one fixture: its helper builds a group under the scene root, the test
 * sets public fields, calls Arrange and compares screen rectangles with numbers worked out by
 * hand. One test leaves out Arrange and lets Engine::Step do it. The text test needs no scene and
 * measures a label directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"

namespace {

using eng::GameObject;
using eng::LayoutGroup;
using eng::Rect;

class UiLayoutTest : public ::testing::Test {
 protected:
  // A 400×300 group centred on the 720×1280 canvas: it spans 160..560 × 490..790.
  LayoutGroup* group(LayoutGroup::Kind kind, int children, eng::Vec2 childSize = {100, 50}) {
    auto* o = engine.scenes().sceneRoot()->AddChild("Group");
    o->rect().Place({0.5f, 0.5f}, {0, 0}, {400, 300});
    for (int i = 0; i < children; ++i) {
      auto* c = o->AddChild("Item" + std::to_string(i));
      c->rect().sizeDelta = childSize;
    }
    // The group is added after its items, with a spacing of 10 that the expected positions below
    // rely on.
    return o->AddComponent<LayoutGroup>(kind, 10);
  }
  static Rect at(LayoutGroup* g, int child) { return eng::ScreenRect(*g->gameObject().GetChild(child)); }
  static void expectRect(const Rect& r, Rect want, const char* what) {
    EXPECT_FLOAT_EQ(r.x, want.x) << what;
    EXPECT_FLOAT_EQ(r.y, want.y) << what;
    EXPECT_FLOAT_EQ(r.w, want.w) << what;
    EXPECT_FLOAT_EQ(r.h, want.h) << what;
  }

  eng::Engine engine;
};

TEST_F(UiLayoutTest, ColumnStacksActiveChildrenWithPaddingAndSpacing) {
  auto* g = group(LayoutGroup::Kind::Vertical, 3);
  // Padding runs left, right, top, bottom: 20 moves x from 160 to 180, and 15 moves y from 490 to
  // 505.
  g->padding = {20, 0, 15, 0};
  g->gameObject().GetChild(1)->SetActive(false);  // leaves no gap
  g->Arrange();
  expectRect(at(g, 0), {180, 505, 100, 50}, "first");
  expectRect(at(g, 2), {180, 565, 100, 50}, "third, where the second would be");
}

TEST_F(UiLayoutTest, RowCentresItsChildrenAndStretchesThemWhenAsked) {
  auto* g = group(LayoutGroup::Kind::Horizontal, 2);
  g->childAlignment = eng::Align::Center;
  g->Arrange();
  // Two 100-wide children and one 10 gap make 210, centred in 400; 50 high in 300.
  expectRect(at(g, 0), {255, 615, 100, 50}, "left");
  // The row starts at 160 + (400 - 210) / 2 = 255, so the second child is at 255 + 100 + 10 = 365;
  // y is 490 + (300 - 50) / 2 = 615.
  expectRect(at(g, 1), {365, 615, 100, 50}, "right");
  g->stretchChildren = true;
  g->Arrange();
  expectRect(at(g, 1), {365, 490, 100, 300}, "stretched to the full height");
}

TEST_F(UiLayoutTest, GridFillsRowsAndWrapsAtTheColumnCount) {
  auto* g = group(LayoutGroup::Kind::Grid, 7);
  g->cellSize = {80, 50};
  // Columns 0: as many 80-wide cells as fit 400 with gaps of 10, which is four.
  struct Placed {
    int columns, child;
    float x, y;
  };
  // A cell steps 90 across and 60 down. With four columns child 6 is in row 1, column 2: 160 + 180
  // = 340, 490 + 60 = 550. With three it starts row 2 at y 610.
  const Placed placed[] = {
      {0, 0, 160, 490}, {0, 3, 430, 490}, {0, 4, 160, 550}, {0, 6, 340, 550},
      {3, 2, 340, 490}, {3, 3, 160, 550}, {3, 6, 160, 610},
  };
  for (const auto& p : placed) {
    g->columns = p.columns;
    g->Arrange();
    expectRect(at(g, p.child), {p.x, p.y, 80, 50}, ("columns " + std::to_string(p.columns) + " child " +
                                                    std::to_string(p.child)).c_str());
  }
}

TEST_F(UiLayoutTest, FitContentSizesTheGroupToItsChildren) {
  auto* g = group(LayoutGroup::Kind::Vertical, 4);
  auto& t = g->gameObject().rect();
  t.anchorMin = t.anchorMax = {0.5f, 1};
  t.pivot = {0.5f, 1};  // grows downwards, as a scroll list's content does
  g->padding = {0, 0, 5, 5};
  g->fitContent = true;
  g->Arrange();
  EXPECT_FLOAT_EQ(eng::ScreenRect(g->gameObject()).h, 5 + 4 * 50 + 3 * 10 + 5);
  EXPECT_FLOAT_EQ(eng::ScreenRect(g->gameObject()).y, 0);
  g->gameObject().GetChild(3)->Destroy();
  // Arranging right after Destroy must already ignore the child, so the height drops from 240 to
  // 180.
  g->Arrange();
  EXPECT_FLOAT_EQ(eng::ScreenRect(g->gameObject()).h, 5 + 3 * 50 + 2 * 10 + 5);
}

TEST_F(UiLayoutTest, ArrangesEveryFrame) {
  auto* g = group(LayoutGroup::Kind::Vertical, 1);
  auto* late = g->gameObject().AddChild("Late");
  late->rect().sizeDelta = {100, 50};
  // No Arrange call here: the step alone must place the child added after the component.
  engine.Step(0.016);
  EXPECT_FLOAT_EQ(eng::ScreenRect(*late).y, 490 + 60);
}

}  // namespace

namespace {

// A chat bubble sizes itself to its text.
TEST(TextMeasure, PreferredSizeOfAKnownStringOnOneLineAndWrapped) {
  eng::Text label("Hello", 28);
  eng::Vec2 one = label.PreferredSize();
  EXPECT_NEAR(one.x, 71, 2);  // DejaVu Sans at 28 units
  EXPECT_NEAR(one.y, 33, 2);
  EXPECT_EQ(label.preferredWidth(), one.x);

  label.text = "Hello Hello Hello";
  eng::Vec2 wide = label.PreferredSize();
  // The two spaces make the line wider than three separate words.
  EXPECT_GT(wide.x, 3 * one.x);
  EXPECT_EQ(wide.y, one.y);
  // Two words need more than twice one.x, so a limit of 1.5 breaks after each word and gives three
  // lines.
  eng::Vec2 wrapped = label.PreferredSize(one.x * 1.5f);  // one word a line
  EXPECT_LE(wrapped.x, one.x * 1.5f);
  EXPECT_EQ(wrapped.y, 3 * one.y);
  label.bold = true;
  EXPECT_GT(label.preferredWidth(), wide.x);
  label.text.clear();
  EXPECT_EQ(label.PreferredSize(), (eng::Vec2{0, 0}));
}

}  // namespace
