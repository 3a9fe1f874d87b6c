/*
 * Checks a player's Tambola tickets through the running app: what the cells show, what a tap
 * sends, and which server events change a slot. The fixture seats the player with three tickets
 * before each TicketsTest case. Taps go in by object path, server answers through t.Event, and
 * requests are read back with t.Sent under their event name. Tests step time with Advance to read
 * an animation partway. The prize test builds its own fixture for each ticket count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GS.h"
#include "core/SocketEventReceiver.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tambola/protocol/TambolaTableState.h"
#include "tambola/ticket/Ticket.h"
#include "tests/tambola/TambolaFixture.h"

namespace {

using Json = TambolaFixture::Json;
using Strings = std::vector<std::string>;

// Slots and columns count from 1 but rows from 0, so cell (1, 0, 1) is the first cell of the top
// line of slot 1.
class TicketsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SeatAt("normal", Json::array({TambolaFixture::Ticket(1), TambolaFixture::Ticket(31), TambolaFixture::Ticket(61)}));
  }
  bool Tap(int n, int row, int col) {
    return t.app.Tap(t.cell(n, row, col)->path());
  }
  // The mark is an overlay that shows by its scale: 0 is unmarked, 1 is fully marked, and other
  // values mean the animation is still running.
  float overlay(int n, int row, int col) { return t.cell(n, row, col)->Find("selected")->rect().scale.x; }
  bool usable(int n, int row, int col) { return t.cell(n, row, col)->GetComponent<eng::Button>()->interactable; }

  TambolaFixture t;
};

TEST_F(TicketsTest, EachSlotShowsItsOwnRowsWithBlankCellsEmptyAndUntappable) {
  EXPECT_EQ(t.cellText(1, 0, 1), "1");
  EXPECT_EQ(t.cellText(1, 0, 2), "");
  EXPECT_FALSE(usable(1, 0, 2));
  EXPECT_TRUE(usable(1, 0, 1));
  EXPECT_EQ(t.cellText(2, 1, 2), "41");
  EXPECT_EQ(t.cellText(3, 2, 9), "87");
  EXPECT_EQ(t.slot(1)->ticket1FourNumbers.size(), 4u);
  EXPECT_TRUE(t.slot(1)->TranparentLayer.get()->rect().hidden());
}

TEST_F(TicketsTest, ARefillWritesEveryCellAfreshSoABlankNeverKeepsAnOldNumber) {
  // A reference into the live table state, so assigning to it changes what the next
  // onSetTicketNumber reads.
  auto& rows = TambolaTableState::Get().topLine;
  // A 0 stands for a blank, and index i fills column i + 1: the 12 at index 1 lands in column 2.
  rows = Json::array({0, 12, 0, 14, 0, 16, 0, 18, 0});
  // The first pass writes over the seated ticket, the second over its own result; both must end
  // the same.
  for (int pass = 0; pass < 2; ++pass) {
    t.slot(1)->onSetTicketNumber();
    EXPECT_EQ(t.cellText(1, 0, 1), "") << pass;
    EXPECT_FALSE(usable(1, 0, 1)) << pass;
    EXPECT_EQ(t.cellText(1, 0, 2), "12") << pass;
    EXPECT_TRUE(usable(1, 0, 2)) << pass;
  }
  rows = Json::array({5, 0});
  t.slot(1)->onSetTicketNumber();
  EXPECT_EQ(t.cellText(1, 0, 1), "5");
  EXPECT_TRUE(usable(1, 0, 1));
  EXPECT_EQ(t.cellText(1, 0, 2), "");
  EXPECT_FALSE(usable(1, 0, 2));
  EXPECT_EQ(t.cellText(1, 0, 4), "14") << "cells beyond a short row keep what they had";
}

TEST_F(TicketsTest, ATapMarksWithABounceAndTheNextUnmarksEachSentAtOnce) {
  ASSERT_TRUE(Tap(1, 2, 5));  // 23
  EXPECT_EQ(t.Sent("UCN"), (Strings{R"({"no":23,"state":true})"}));
  t.app.Advance(0.08);
  EXPECT_EQ(overlay(1, 2, 5), 0) << "the bounce waits a tenth of a second";
  t.app.Advance(0.7);
  EXPECT_FLOAT_EQ(overlay(1, 2, 5), 1);
  EXPECT_EQ(t.slot(1)->ticket1SelectedNumbers.size(), 1u);

  ASSERT_TRUE(Tap(1, 2, 5));
  EXPECT_EQ(t.Sent("UCN").back(), R"({"no":23,"state":false})");
  t.app.Advance(0.5);
  EXPECT_EQ(overlay(1, 2, 5), 0);
  EXPECT_TRUE(t.slot(1)->ticket1SelectedNumbers.empty());
}

TEST_F(TicketsTest, AQuickSecondTapWhileTheMarkGrowsEndsUnmarkedAsTheServerWasTold) {
  ASSERT_TRUE(Tap(2, 0, 3));  // 33
  // The growth starts after 0.1 s, so at 0.2 s the second tap meets it halfway. Were it left to
  // run on, it would end at scale 1 on an unmarked cell.
  t.app.Advance(0.2);  // growing
  ASSERT_GT(overlay(2, 0, 3), 0);
  ASSERT_TRUE(Tap(2, 0, 3));
  t.app.Advance(1.0);
  EXPECT_EQ(overlay(2, 0, 3), 0);
  EXPECT_FALSE(t.cellMarked(2, 0, 3));
  EXPECT_EQ(t.Sent("UCN"), (Strings{R"({"no":33,"state":true})", R"({"no":33,"state":false})"}));
}

TEST_F(TicketsTest, ABlankCellTakesNoTap) {
  EXPECT_FALSE(Tap(1, 0, 2));
  EXPECT_TRUE(t.Sent("UCN").empty());
}

TEST_F(TicketsTest, DeleteAsksTheServerAndOnlyItsAnswerRemovesTheTicket) {
  ASSERT_TRUE(t.app.Tap(t.slot(2)->gameObject().Find("Band/DeleteBtn")->path()));
  EXPECT_EQ(t.Sent("DLT"), (Strings{R"({"ticketNo":2})"}));
  EXPECT_TRUE(t.slot(2)->gameObject().activeSelf());
  t.Event("DLT", {{"status", false}, {"ticketNo", 2}});
  EXPECT_TRUE(t.slot(2)->gameObject().activeSelf());
  // An accepted delete for a ticket number the player does not hold must leave the slots alone.
  t.Event("DLT", {{"status", true}, {"ticketNo", 7}});
  // Looked up before the removal, so the check after it does not rely on slot(2) still finding the
  // ticket.
  auto* slot2 = &t.slot(2)->gameObject();
  t.Event("DLT", {{"status", true}, {"ticketNo", 2}});
  EXPECT_FALSE(slot2->activeSelf());
  EXPECT_TRUE(t.slot(1)->gameObject().activeSelf());
}

TEST_F(TicketsTest, TheClaimsButtonOpensAndClosesTheClaimPanel) {
  auto* panel = t.slot(1)->claimPanel.get();
  const std::string toggle = t.slot(1)->gameObject().Find("Band/TicketButton")->path();
  ASSERT_TRUE(t.app.Tap(toggle));
  EXPECT_FALSE(panel->activeSelf());
  ASSERT_TRUE(t.app.Tap(toggle));
  EXPECT_TRUE(panel->activeSelf());
}

TEST(TicketPrizes, PrizeAmountsReachEveryOwnedTicketAndNoOther) {
  const int owned[] = {1, 3};
  for (int tickets : owned) {
    TambolaFixture fresh;
    Json all = Json::array({TambolaFixture::Ticket(1), TambolaFixture::Ticket(31), TambolaFixture::Ticket(61)});
    Json bought = Json::array();
    for (int i = 0; i < tickets; ++i) bought.push_back(all[i]);
    fresh.SeatAt("normal", bought);
    fresh.MatchData({0, 1});
    for (int n = 1; n <= tickets; ++n) {
      EXPECT_EQ(fresh.slot(n)->fc.get()->text, "250") << tickets << " tickets, slot " << n;
      EXPECT_EQ(fresh.slot(n)->ef.get()->text, "10");
    }
    // With one ticket there is no slot 2 to fill; with three, the loop above has covered the
    // slots.
    if (tickets == 1) {
      EXPECT_EQ(fresh.slot(2), nullptr);
    }
  }
}

}  // namespace
