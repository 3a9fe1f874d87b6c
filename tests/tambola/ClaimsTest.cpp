/*
 * Tests Tambola claims from both ends: what a press on a prize button sends, and what the server's
 * CLAIM and WINT events do to covers, tickets, animations, banner and result screens. Most tests
 * seat a player with one to three tickets and deliver match data so that the prizes are known,
 * then press buttons or inject events and read the panels. A press only sends a request; the table
 * changes when the server's verdict arrives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GS.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/sound/WinningSound.h"
#include "tambola/claims/Prizes.h"
#include "tambola/claims/TambolaAnimationsController.h"
#include "tambola/claims/WinningController.h"
#include "tests/tambola/TambolaFixture.h"

namespace {

using Json = TambolaFixture::Json;
using Strings = std::vector<std::string>;

// Three tickets are built from 1, 31 and 61, so each has a different starting value.
Json Tickets(int count) {
  Json all = Json::array();
  for (int i = 0; i < count; ++i) all.push_back(TambolaFixture::Ticket(1 + 30 * i));
  return all;
}

class ClaimsTest : public ::testing::Test {
 protected:
  void Open(int tickets) {
    t.SeatAt("normal", Tickets(tickets));
    // Until match data has come, a press sends no claim.
    t.MatchData({0, 1, 2});
  }
  WinningController& panel(int n) { return *t.slot(n)->winning(); }
  // A prize can have several covers, and all of them must be visible for it to count as covered.
  bool covered(int n, Prize::Id prize) {
    for (auto& cover : panel(n).covers[prize])
      if (cover.get()->rect().hidden()) return false;
    return true;
  }
  // Blocked takes both signs together: the layer over the ticket is visible and its claim panel is
  // inactive.
  bool blocked(int n) {
    return !t.slot(n)->TranparentLayer.get()->rect().hidden() && !t.slot(n)->claimPanel.get()->activeSelf();
  }
  // The animations for all three slots hang on the first ticket's panel, hence panel(1) whatever
  // `n` is. Slots count from 1 and the array from 0, so slot 3 is animate[2].
  bool animating(int n) { return panel(1).animate[n - 1].get()->activeSelf(); }
  eng::GameObject& banner() { return TambolaAnimationsController::Inst->gameObject(); }
  // Seat 0 is the test's own player; any other seat stands for an opponent.
  void Claim(bool status, const std::string& claim, int ticketNo, int seat) {
    t.Event("CLAIM", {{"status", status}, {"claim", claim}, {"ticketNo", ticketNo}, {"totalc", 4}, {"user", {{"si", seat}}}});
  }
  std::string counter() { return t.table().claimText.get()->text; }

  TambolaFixture t;
};

TEST_F(ClaimsTest, APressSendsTheClaimWithThePrizeAmountAndChangesNothing) {
  Open(3);
  // Button names end in the slot number, so the second ticket's button is "FourCornersLine2".
  ASSERT_TRUE(t.app.Tap(t.slot(2)->claimPanel.get()->Find("FourCornersLine2")->path()));
  // Comparing the exact text also fixes the order of the keys on the wire.
  EXPECT_EQ(t.app.Requests(), (Strings{R"({"en":"CLAIM","data":{"chips":250,"ticketNo":2,"claim":"four_cor"}})"}));
  EXPECT_FALSE(covered(2, Prize::FourCorners));
  panel(2).OnClickTicktesButtons("FourCornersLine2");
  EXPECT_EQ(t.Sent("CLAIM").size(), 2u) << "a second press is a second claim";
}

TEST_F(ClaimsTest, NoClaimGoesOutForAnUnknownButtonOrBeforeThePrizesAreKnown) {
  t.SeatAt("normal", Tickets(1));
  panel(1).OnClickTicktesButtons("TopLine1");  // no match data yet
  panel(1).OnClickTicktesButtons("TopLine4");
  panel(1).OnClickTicktesButtons("Nothing");
  EXPECT_TRUE(t.Sent("CLAIM").empty());
}

TEST(TambolaVerdicts, ByStatusTicketTicketsHeldAndSeat) {
  struct Case {
    bool status;
    int ticketNo, held, seat;
    std::vector<int> animated;  // slots whose prize animation shows
    std::vector<int> blockedSlots;
    bool coveredEverywhere, bannerShows;
    const char* counter;
  };
  // Each event carries a total of 4. An accepted claim puts that on the counter, while a refused
  // one leaves the 6 that was there before.
  const Case cases[] = {
      {true, 2, 3, 1, {2}, {}, true, true, "4 Claims"},     // another player's claim; the verdict on ticket 2
      {true, 1, 1, 0, {1}, {}, true, false, "4 Claims"},    // own claim: no banner
      {true, 3, 2, 1, {}, {}, true, true, "4 Claims"},      // a slot not held: the prize is still gone
      {true, 7, 2, 1, {}, {}, true, true, "4 Claims"},      // a ticket outside 1..3: no verdict
      {false, 1, 3, 0, {}, {1}, false, false, "6 Claims"},  // refused: ticket 1 blocked, the others keep theirs
      {false, 0, 2, 0, {}, {}, false, false, "6 Claims"},
  };
  for (const auto& c : cases) {
    TambolaFixture fresh;
    fresh.SeatAt("normal", Tickets(c.held));
    fresh.MatchData({0, 1, 2});
    fresh.Event("CLAIM",
                {{"status", c.status}, {"claim", "top"}, {"ticketNo", c.ticketNo}, {"totalc", 4}, {"user", {{"si", c.seat}}}});
    const std::string tag = std::to_string(c.status) + "/" + std::to_string(c.ticketNo) + "/" + std::to_string(c.held);
    EXPECT_EQ(fresh.table().claimText.get()->text, c.counter) << tag;
    auto* first = fresh.slot(1)->winning();
    // All three animations are checked even when fewer tickets are held, so a verdict on slot 3
    // with two tickets is seen to start none. The loop below stops at the tickets held, since it
    // reads the slots themselves.
    for (int n = 1; n <= 3; ++n) {
      const bool shows = first->animate[n - 1].get()->activeSelf();
      EXPECT_EQ(shows, std::count(c.animated.begin(), c.animated.end(), n) == 1) << tag << " animation " << n;
    }
    for (int n = 1; n <= c.held; ++n) {
      auto* slot = fresh.slot(n);
      const bool isBlocked = !slot->TranparentLayer.get()->rect().hidden() && !slot->claimPanel.get()->activeSelf();
      EXPECT_EQ(isBlocked, std::count(c.blockedSlots.begin(), c.blockedSlots.end(), n) == 1) << tag << " slot " << n;
      bool all = true;
      // An accepted claim must cover the prize on every held ticket, not just on the one that won.
      for (auto& cover : slot->winning()->covers[Prize::TopLine]) all = all && !cover.get()->rect().hidden();
      EXPECT_EQ(all, c.coveredEverywhere) << tag << " slot " << n;
    }
    EXPECT_EQ(!TambolaAnimationsController::Inst->gameObject().rect().hidden(), c.bannerShows) << tag;
  }
}

TEST_F(ClaimsTest, APrizeAlreadyTakenSendsNoClaim) {
  Open(2);
  Claim(true, "top", 0, 1);
  // The button still takes the tap, so Tap() is true; it is the claim that must not follow.
  EXPECT_TRUE(t.app.Tap(t.slot(2)->claimPanel.get()->Find("TopLine2")->path()));
  panel(1).OnClickTicktesButtons("TopLine1");
  EXPECT_TRUE(t.Sent("CLAIM").empty());
  EXPECT_FALSE(blocked(1));
  EXPECT_FALSE(blocked(2));
  panel(1).OnClickTicktesButtons("MiddleLine1");
  EXPECT_EQ(t.Sent("CLAIM").size(), 1u) << "the prizes still open take their claims";
}

TEST_F(ClaimsTest, AClaimRefusedBecauseAnotherLandedFirstLeavesTheTicketOpen) {
  Open(2);
  panel(1).OnClickTicktesButtons("TopLine1");
  Claim(true, "top", 0, 1);  // another player's top line reaches the server first
  // The order of the two events matters. By now the top line is covered, so the refusal does not
  // count against the ticket; had it come while the prize was open, it would have blocked ticket
  // 1.
  Claim(false, "top", 1, 0);
  EXPECT_FALSE(blocked(1));
  EXPECT_TRUE(covered(1, Prize::TopLine));
  panel(1).OnClickTicktesButtons("MiddleLine1");
  EXPECT_EQ(t.Sent("CLAIM").size(), 2u) << "the ticket still claims";
  Claim(false, "middle", 1, 0);
  EXPECT_TRUE(blocked(1)) << "a refusal of a prize still open blocks the ticket";
}

TEST(TambolaMarksDuringAnimations, EveryNumberStaysTappable) {
  struct Case {
    const char* what;
    int ticketNo, seat;
  };
  // Ticket 0 from seat 1 brings up only the banner, while ticket 2 from seat 0 plays the prize
  // animation without a banner.
  for (const Case& c : {Case{"another player's banner", 0, 1}, Case{"the own prize animation", 2, 0}}) {
    TambolaFixture t;
    Json tickets = Json::array({TambolaFixture::Ticket(1), TambolaFixture::Ticket(31), TambolaFixture::Ticket(61)});
    t.SeatAt("normal", tickets);
    t.MatchData({0, 1, 2});
    t.Event("CLAIM", {{"status", true}, {"claim", "top"}, {"ticketNo", c.ticketNo}, {"totalc", 5}, {"user", {{"si", c.seat}}}});
    // After 0.6 s the banner (2 s) or the animation (3 s) is still up, so the taps below really
    // happen underneath it.
    t.app.Advance(0.6);
    int taps = 0, missed = 0;
    for (int n = 1; n <= 3; ++n)
      for (int row = 0; row < 3; ++row)
        for (int col = 1; col <= 9; ++col) {
          // Blank cells have no number to mark and are left out of the count.
          if (t.cellText(n, row, col).empty()) continue;
          ++taps;
          if (!t.app.Tap(t.cell(n, row, col)->path())) ++missed;
        }
    EXPECT_EQ(missed, 0) << c.what;
    // A tap that was taken but sent nothing would show up here and not in `missed`.
    EXPECT_EQ(t.Sent("UCN").size(), static_cast<std::size_t>(taps)) << c.what;
  }
}

TEST_F(ClaimsTest, AWonPrizeShowsItsPictureForThreeSecondsAndTheBannerForTwo) {
  Open(3);
  // An opponent's seat together with a held ticket starts both the banner and the animation, so
  // one event is enough to compare their lengths.
  Claim(true, "full_house", 3, 2);
  EXPECT_EQ(panel(1).animate[2].get()->GetChild(0)->GetComponent<eng::Image>()->sprite, "Tambola/ful_house");
  EXPECT_TRUE(animating(3));
  EXPECT_FALSE(animating(1));
  EXPECT_FALSE(banner().rect().hidden());
  t.app.Advance(2.1);
  EXPECT_TRUE(banner().rect().hidden());
  EXPECT_TRUE(animating(3));
  // This makes 3.1 s in total, just past the animation's three seconds. The covers checked below
  // must outlast it.
  t.app.Advance(1);
  EXPECT_FALSE(animating(3));
  EXPECT_TRUE(covered(1, Prize::FullHouse));
  EXPECT_TRUE(covered(3, Prize::FullHouse));
}

TEST_F(ClaimsTest, ABannerForAnUnknownClaimStillShowsAndCloses) {
  Open(1);
  // Called directly, so the unknown name reaches the banner without passing through the claim
  // event.
  TambolaAnimationsController::Inst->setAnimations("five_star");
  EXPECT_FALSE(banner().rect().hidden());
  EXPECT_TRUE(TambolaAnimationsController::Inst->animator.get()->activeSelf());
  t.app.Advance(2.1);
  EXPECT_TRUE(banner().rect().hidden());
  EXPECT_FALSE(TambolaAnimationsController::Inst->animator.get()->activeSelf());
}

TEST(TambolaResult, ByChips) {
  struct Case {
    Json chips;
    const char* screen;  // "" for none
    const char* jingle;
  };
  // Zero chips lose and 250 win. Chips sent as a string bring neither screen nor jingle, though
  // the table still marks the game as won.
  const Case cases[] = {{0, "LoseScreen", "Sounds/lose_tambola"},
                        {250, "WinnerScreen", "Sounds/win_tambola"},
                        {"12.5", "", ""}};
  for (const auto& c : cases) {
    TambolaFixture fresh;
    fresh.SeatAt("normal", Tickets(1));
    eng::Settings::SetInt("SOUND", 1);
    // Clips may have played while the player was seated. The jingle counts only if the list has
    // grown since, and that check also keeps back() off an empty list.
    const auto before = fresh.app.engine.audio().played().size();
    fresh.Event("WINT", {{"chips", c.chips}, {"claim", "Full House"}});
    auto& table = fresh.table();
    EXPECT_TRUE(table.isWinner) << c.chips;
    EXPECT_EQ(!table.WinnerScreen.get()->rect().hidden(), std::string(c.screen) == "WinnerScreen") << c.chips;
    EXPECT_EQ(!table.LoseScreen.get()->rect().hidden(), std::string(c.screen) == "LoseScreen") << c.chips;
    const auto& played = fresh.app.engine.audio().played();
    const bool jingled = played.size() > before && played.back() == c.jingle;
    EXPECT_EQ(jingled, *c.jingle != 0) << c.chips;
    if (*c.screen) {
      EXPECT_EQ(table.winChips.get()->text, c.chips.dump()) << c.chips;
    }
  }
}

TEST_F(ClaimsTest, TheResultEndsAReturnsWaitBehindTheOverlay) {
  // Set before seating, this makes the table open as a return, with the overlay up until the
  // server answers.
  t.app.gs->isCanRejoin = true;
  t.SeatAt("normal", Tickets(1));
  ASSERT_TRUE(LoadingOverlay::Inst->showing());
  // No snapshot is sent here, so the result alone has to take the overlay down.
  t.Event("WINT", {{"chips", 0}, {"claim", ""}});
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
}

}  // namespace
