// The seat panel's own pieces: its colour by seat, the message bubble turned towards the
// screen's middle on the right-hand panels, and the dice's highlight picture.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoDice.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/Players.h"
#include "tests/ludo/LudoTable.h"

namespace {

TEST(SeatPanel, ChangeColorGivesThePanelItsSeatsColour) {
  LudoTable table("blue", false);
  auto& gm = table.gm();
  const struct {
    int seat;
    eng::Color light, dark;
    std::string bg;
    COLOR colour;
  } cases[] = {{0, gm.Red, gm.DRed, gm.RedBG, COLOR::red},
               {1, gm.Green, gm.DGreen, gm.GreenBG, COLOR::green},
               {2, gm.Yellow, gm.DYellow, gm.YellowBG, COLOR::yellow},
               {3, gm.Blue, gm.DBlue, gm.BlueBG, COLOR::blue}};
  auto& panel = table.panel("P2");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seat);
    panel.SeatIndex = c.seat;
    panel.ChangeColor();
    EXPECT_EQ(panel.light, c.light);
    EXPECT_EQ(panel.dark, c.dark);
    EXPECT_EQ(panel.PlayerBG.get()->sprite, c.bg);
    EXPECT_EQ(panel.PlayerHome.get()->color, c.colour);
  }
  panel.SeatIndex = 5;  // no such seat: nothing changes
  panel.ChangeColor();
  EXPECT_EQ(panel.PlayerBG.get()->sprite, gm.BlueBG);
}

// The bubble's box is mirrored on the panels on the right (P3, P4), its text turned back so it
// still reads; on the left it stands as drawn. It goes 2 s after the last message.
TEST(SeatPanel, MessageBubbleTurnsTowardsTheMiddleOnTheRight) {
  LudoTable table("blue", false);
  table.Seat(0, {0, 1, 2, 3});
  for (const char* name : {"P1", "P2", "P3", "P4"}) {
    SCOPED_TRACE(name);
    auto& panel = table.panel(name);
    panel.Show_MSG("Good luck");
    auto* box = panel.chatmsgBG.get()->gameObject().GetChild(0);
    const bool right = std::string(name) == "P3" || std::string(name) == "P4";
    EXPECT_FLOAT_EQ(box->rect().scale.x, right ? -1 : 1);
    EXPECT_FLOAT_EQ(box->rect().scale.x * box->GetChild(0)->rect().scale.x, 1);
    EXPECT_EQ(box->GetChild(0)->GetComponent<eng::Text>()->text, "Good luck");
    const auto bubble = eng::ScreenRect(*box);
    for (const char* above : {"exit", "Title"}) {
      const auto r = eng::ScreenRect(*table.app.engine.scenes().Find(above));
      EXPECT_TRUE(bubble.x >= r.x + r.w || bubble.y >= r.y + r.h || bubble.x + bubble.w <= r.x) << above;
    }
    EXPECT_GE(bubble.x, 0);
    EXPECT_LE(bubble.x + bubble.w, 720);
  }
  table.Shot("SeatPanel", "bubbles");
  table.app.Advance(2.1);
  EXPECT_FALSE(table.panel("P3").chatmsgBG.get()->enabled());
}

// Every dice carries its highlight picture, made fully opaque when the dice's timer stops.
TEST(SeatPanel, TheDiceHighlightIsOpaqueOnceItsTimerStops) {
  LudoTable table("blue", false);
  auto& dice = *table.panel("P1").dice();
  auto* home = dice.Home.get();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->sprite, "Play/dice_home");
  home->color.a = 40;
  dice.StopTimer();
  EXPECT_EQ(home->color.a, 255);
}

}  // namespace
