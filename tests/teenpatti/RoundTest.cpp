/*
 * Follows a Teen Patti round from the countdown through the deal to the turns, the bets and the
 * turn timer. Tests start at an open table with nobody seated by the test yet, so each seats its
 * own players before it deals or gives a turn. Server messages drive the table, and the results
 * are read from its texts, buttons, seats and played sounds. Where the pace of the deal matters, a
 * fine stepper takes the place of the usual frames.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/GS.h"
#include "core/SettingsKeys.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "teenpatti/table/TableLook.h"
#include "teenpatti/table/TeenPattiMatchController.h"
#include "teenpatti/table/TeenPattiPlayerController.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LogCapture.h"
#include "tests/teenpatti/TableFixture.h"

namespace {

class RoundTest : public TeenPattiFixture {
 protected:
  void SetUp() override {
    TeenPattiFixture::SetUp();
    OpenTable();
  }
  std::string centre() const { return table().gameStartText.get()->text; }
  bool centreShown() const { return shown("GameStartText"); }
  bool interactable(const char* name) const { return find(name)->GetComponent<eng::Button>()->interactable; }
  std::string amount() const { return table().chaalValue.get()->text; }
  // One sound is played per card, so this is the number of cards dealt since the app started,
  // provided the sound is on.
  int dealCount() const {
    auto& played = app.engine.audio().played();
    return static_cast<int>(std::count(played.begin(), played.end(), "Sounds/dealing_cards"));
  }
};

TEST_F(RoundTest, CountdownStepsOnceASecondToTheBootCollection) {
  Event("SG", {{"time", 3}});
  EXPECT_EQ(centre(), "NEW GAME BEGINS IN 3 SECONDS");
  app.Advance(1.0);
  EXPECT_EQ(centre(), "NEW GAME BEGINS IN 2 SECONDS");
  app.Advance(1.0);
  EXPECT_EQ(centre(), "NEW GAME BEGINS IN 1 SECONDS");
  app.Advance(1.0);
  EXPECT_EQ(centre(), TeenPattiMatchController::kBootCollection);
  // The count does reach 0, but the text for that moment is the boot collection line.
  EXPECT_EQ(table().Startsec, 0);
  app.Advance(2.0);
  EXPECT_EQ(centre(), TeenPattiMatchController::kBootCollection) << "0 is never shown and the steps stop";
}

TEST_F(RoundTest, WaitingDuringACountdownIsOverwrittenByTheNextStep) {
  Event("SG", {{"time", 5}});
  app.Advance(0.5);
  Event("WFPP", EventEnvelope::object());
  EXPECT_EQ(centre(), TeenPattiMatchController::kWaiting);
  // At 1.1 s the first step is due and puts 4 on screen: the waiting message replaces the text but
  // does not stop the countdown.
  app.Advance(0.6);
  EXPECT_EQ(centre(), "NEW GAME BEGINS IN 4 SECONDS");
}

TEST_F(RoundTest, TheDealerBadgeMovesToTheNewDealer) {
  SeatPlayers(1, {2, 3, 4, 5});
  Event("SC", Deal({1, 2, 3, 4, 5}, 5));
  // Five seats need 0.3 s and five times half a second, 2.8 s in all, so the first deal is over
  // before the second begins.
  app.Advance(3.5);
  Event("SC", Deal({1, 2, 3, 4, 5}, 1));
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(TableLook::Shown(seat(n).dealer.get()), n == 1) << "seat " << n;
}

TEST_F(RoundTest, FourSeatsAreDealtTwelveCardsATenthOfASecondApartWhileATurnArrives) {
  eng::Settings::SetInt(SettingsKeys::SOUND, 1);
  SeatPlayers(1, {2, 3, 4});
  FrameStepper fine(app.engine, app.clock, 0.005);
  app.link.InjectResponse(MakeEnvelope("SC", Deal({1, 2, 3, 4})));
  fine.Frame();
  const double start = app.clock.now();
  // The moment a card was first seen, counted from the frame that handled the deal, and where it
  // lay.
  struct Landing {
    double at;
    int seat, slot;
  };
  std::vector<Landing> landings;
  bool turned = false;
  while (app.clock.now() - start < 2.5) {
    fine.Frame();
    // Between the fourth card at 0.7 s and the fifth at 0.8 s, so the turn falls inside the deal.
    if (!turned && app.clock.now() - start > 0.75) {
      app.link.InjectResponse(MakeEnvelope("turn", Turn(2, "u2")));
      turned = true;
    }
    for (int n = 1; n <= 4; ++n)
      for (int s = 0; s < 3; ++s) {
        // A card stays on view after landing, so only the first frame that shows it is recorded.
        bool seen = std::any_of(landings.begin(), landings.end(), [&](const Landing& l) { return l.seat == n && l.slot == s; });
        if (!seen && TableLook::Shown(seat(n).slot(s))) landings.push_back({app.clock.now() - start, n, s});
      }
  }
  ASSERT_EQ(landings.size(), 12u);
  for (std::size_t i = 0; i < landings.size(); ++i) {
    // Cards go round the table, one to each seat, before anyone gets a second. Entry 5 is slot 5 /
    // 4 = 1 at seat 5 % 4 + 1 = 2.
    EXPECT_EQ(landings[i].slot, static_cast<int>(i / 4)) << i;
    EXPECT_EQ(landings[i].seat, static_cast<int>(i % 4) + 1) << i;
    if (i > 0) {
      // The margin allows for two frames of 0.005 s, as each landing is noticed only at a frame's
      // end.
      EXPECT_NEAR(landings[i].at - landings[i - 1].at, 0.1, 0.011) << i;
    }
  }
  EXPECT_NEAR(landings[0].at, 0.4, 0.011) << "the boot is collected for 0.3 s first";
  EXPECT_EQ(dealCount(), 12);
  EXPECT_EQ(table().Active_player, 2) << "the turn went through mid-deal";
  EXPECT_TRUE(shown("See")) << "the deal still ends with the See button";
  EXPECT_FALSE(app.gs->isDealingStart);
  EXPECT_TRUE(table().deal_Card.get()->rect().hidden());
}

// A deal whose users repeat one seat ten thousand times pays and deals that seat once.
TEST_F(RoundTest, ADealReadsEachSeatOnceHoweverOftenItIsListed) {
  SeatPlayers(1, {2});
  Json deal = Deal({1, 2});
  for (int i = 0; i < 10000; ++i) deal["users"].push_back(deal["users"][1]);
  LogCapture log;
  // Taken just before the message, so the difference holds what the deal itself started. Without
  // the check for repeats there would be a chip flight for each of some ten thousand entries.
  const auto before = app.engine.scheduler().routineCount();
  Event("SC", deal);
  EXPECT_LE(app.engine.scheduler().routineCount() - before, 4u) << "one chip flight a seat and the deal";
  EXPECT_EQ(log.Count("SC: "), 1) << log.text();
  app.Advance(1.5);
  EXPECT_TRUE(TableLook::Shown(seat(2).slot(2)));
}

TEST_F(RoundTest, WithTheSoundOffTheDealIsSilent) {
  eng::Settings::SetInt(SettingsKeys::SOUND, 0);
  SeatPlayers(1, {2});
  Event("SC", Deal({1, 2}));
  // Muting must not shorten or skip the deal: the last card of seat 2 still lands.
  app.Advance(1.5);
  EXPECT_EQ(dealCount(), 0);
  EXPECT_TRUE(TableLook::Shown(seat(2).slot(2)));
}

// The two flags as sent, and what the buttons must then do; sideUsable is checked only where the
// side show is on view.
struct ButtonCase {
  const char* sideshow;
  const char* show;
  bool showShown, sideShown, sideUsable;
};

TEST_F(RoundTest, TurnButtonsFollowTheSideShowAndShowFlags) {
  SeatPlayers(1, {2, 3});
  // A side show flag of "1" wins over the show flag. With "0" the show flag decides: "1" offers
  // Show, "0" leaves the side show visible but disabled, and "2" hides both. With "2" the side
  // show never appears, and Show needs a "1".
  const ButtonCase cases[] = {
      {"0", "0", false, true, false}, {"0", "1", true, false, false}, {"1", "0", false, true, true},
      {"1", "1", false, true, true},  {"0", "2", false, false, false}, {"2", "1", true, false, false},
      {"2", "0", false, false, false},
  };
  for (const auto& c : cases) {
    Event("turn", Turn(1, kMe, c.sideshow, c.show));
    std::string label = std::string("S=") + c.sideshow + " H=" + c.show;
    EXPECT_EQ(TableLook::Shown(table().Showbutton.get()), c.showShown) << label;
    EXPECT_EQ(TableLook::Shown(table().sideShowButton.get()), c.sideShown) << label;
    if (c.sideShown) {
      EXPECT_EQ(interactable("SideShow"), c.sideUsable) << label;
    }
  }
  Event("turn", Turn(1, kMe, "0", "0", "0"));
  EXPECT_FALSE(TableLook::Shown(table().ChaalButton.get()));
  Event("turn", Turn(1, kMe, "0", "0", "1", 250));
  EXPECT_TRUE(TableLook::Shown(table().ChaalButton.get()));
  EXPECT_EQ(amount(), "250");
  // A turn starts at its lowest offer, so minus is off until plus has been used.
  EXPECT_FALSE(interactable("MinusBtn"));
}

TEST_F(RoundTest, OnlyTheOwnTurnOpensTheActionBar) {
  SeatPlayers(1, {2});
  // The bar's height tells its state; it is compared with the closed and open positions once the
  // slide is over.
  auto bar = [&] { return table().raiseMenu.get()->rect().anchoredPosition.y; };
  Event("turn", Turn(2, "u2", "1", "1"));
  app.Advance(0.3);
  EXPECT_EQ(bar(), TeenPattiMatchController::kBarClosed);
  EXPECT_TRUE(TableLook::Shown(table().sideShowButton.get())) << "buttons are set on every turn";
  Event("turn", Turn(1, kMe));
  app.Advance(0.3);
  EXPECT_EQ(bar(), TeenPattiMatchController::kBarOpen);
}

// One series of taps: the chips held, the amount the turn offers, the highest bet, and which of
// the two buttons can still be used at the end.
struct StepCase {
  const char* what;
  double chips;
  int start, max;
  std::vector<std::pair<char, int>> taps;  // '+' or '-', then the amount shown after it
  bool plusUsable, minusUsable;
};

TEST_F(RoundTest, PlusAndMinusStepByTheBootWithinTheLimits) {
  SeatPlayers(1, {2}, 20);
  // A step is the boot of 20. A refused step keeps the amount and disables its button, while
  // landing exactly on the limit does not. With 90 chips, 80 + 20 = 100 is too much, so 80 stays
  // and plus goes off. At the minimum of 60, going down to 40 is refused and minus goes off until
  // plus is tapped again.
  const StepCase cases[] = {
      {"to the maximum", 1000, 80, 100, {{'+', 100}}, true, true},
      {"past the maximum", 1000, 80, 100, {{'+', 100}, {'+', 100}}, false, true},
      {"past the chips", 90, 80, 100, {{'+', 80}}, false, true},
      {"chips at the maximum", 100, 80, 100, {{'+', 100}}, true, true},
      {"below the boot bet", 1000, 60, 100, {{'+', 80}, {'-', 60}, {'-', 60}}, true, false},
      {"up again after a refusal", 1000, 60, 100, {{'+', 80}, {'-', 60}, {'-', 60}, {'+', 80}}, true, true},
  };
  for (const auto& c : cases) {
    // Chips and limits are set before the turn event, so the whole series runs against this case's
    // values.
    app.gs->userinfo.Chips = c.chips;
    table().maxChaal = c.max;
    table().minChaal = 60;
    table().plusButton.get()->interactable = true;  // as the hand's deal leaves it; a turn keeps it
    Event("turn", Turn(1, kMe, "0", "0", "1", c.start));
    for (auto [sign, shownAfter] : c.taps) {
      ASSERT_TRUE(app.Tap(sign == '+' ? "PlusBtn" : "MinusBtn")) << c.what;
      EXPECT_EQ(amount(), std::to_string(shownAfter)) << c.what;
    }
    EXPECT_EQ(interactable("PlusBtn"), c.plusUsable) << c.what;
    EXPECT_EQ(interactable("MinusBtn"), c.minusUsable) << c.what;
  }
}

TEST_F(RoundTest, ABetShowsChaalForASeenPlayerAndBlindOtherwise) {
  SeatPlayers(1, {2, 3});
  // This flag alone decides the wording: seat 2 gets "Chaal" and seat 3, which has not looked,
  // gets "Blind".
  seat(2).cardSeen = true;
  Event("chips", {{"ct", 2}, {"chal_bc", 50}, {"tc", 350}, {"chips", 4850}});
  Event("chips", {{"ct", 3}, {"chal_bc", 25}, {"tc", 375}, {"chips", 4875}});
  EXPECT_EQ(seat(2).Chaal.get()->GetChild(1)->GetComponent<eng::Text>()->text, "Chaal (50)");
  EXPECT_EQ(seat(3).Blind.get()->GetChild(1)->GetComponent<eng::Text>()->text, "Blind (25)");
  app.Advance(0.7);
  // The pot shows the total of the latest message, 375, and does not add the bets up itself.
  EXPECT_EQ(table().centerChipsText.get()->text, "375");
  EXPECT_EQ(seat(2).storechips, "4850");
  EXPECT_EQ(seat(3).storechips, "4875");
}

TEST_F(RoundTest, ARingStartedTwelveSecondsInRunsTheRestOfTheTurn) {
  SeatPlayers(1, {2});
  auto& ring = *seat(2).timerFill.get();
  table().cancelTimer = table().ActiveTimer(&seat(2), 12);
  // A turn lasts 30 s: with 12 gone, 18 / 30 = 0.6 of the ring is left. At 17.9 s it still runs,
  // and at 18.1 s it has ended.
  EXPECT_NEAR(ring.fillAmount, 0.6, 0.01);
  app.Advance(17.9);
  EXPECT_GT(ring.fillAmount, 0);
  EXPECT_TRUE(TeenPattiMatchController::Running(table().cancelTimer));
  app.Advance(0.2);
  EXPECT_FALSE(TeenPattiMatchController::Running(table().cancelTimer));
}

}  // namespace

namespace {

// A seating that does not list the signed-in user leaves the own number at 0.
TEST_F(RoundTest, ATableThatDoesNotListThePlayerStillRunsItsTurns) {
  // Seats 2, 3 and 5 are taken and none of them is the signed-in user, so the deal and the turns
  // run without an own seat.
  Event("GTITP", {{"_id", "t1"},
                  {"plyer", {Player("u2", 2), Player("u3", 3), Player("u5", 5)}},
                  {"boot_amt", 100},
                  {"gt", "tnormal"}});
  app.Advance(0.25);
  Event("SC", Deal({2, 3, 5}));
  app.Advance(2.0);
  Event("turn", Turn(2, "u2"));
  // Longer than the 30 s of a turn, so seat 2's ring runs out by itself before seat 3 is called.
  app.Advance(31);
  Event("turn", Turn(3, "u3"));
  app.Advance(1);
  EXPECT_EQ(table().Active_player, 3);
}

}  // namespace
