/*
 * Tests how the Tambola table shows called numbers: the strip of balls, the rings on the board's
 * cells, the spoken clips, and numbers that have no cell, no clip or no table to go to. Most tests
 * seat a player with one ticket, send calls through the fixture, advance the fake time and read
 * the table's state directly. The strip is compared as pairs of label and position, oldest ball
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/SocketEventReceiver.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tambola/protocol/TambolaTableState.h"
#include "tambola/table/Ball.h"
#include "tambola/table/NumberController.h"
#include "tests/tambola/TambolaFixture.h"

namespace {

using Json = TambolaFixture::Json;
using Balls = std::vector<std::pair<std::string, float>>;

class CalledNumbersTest : public ::testing::Test {
 protected:
  void Open(const std::string& mode) { t.SeatAt(mode, Json::array({TambolaFixture::Ticket(1)})); }
  eng::GameObject* Design(int i) const {
    const eng::Ref<eng::GameObject>* designs[] = {&table().Ball1, &table().Ball2, &table().Ball3, &table().Ball4};
    return designs[i]->get();
  }
  TambolaMatchController& table() const { return t.table(); }
  // The face sprite of each ball, oldest first ("Tambola/ball1" ..).
  std::vector<std::string> designs() const {
    std::vector<std::string> out;
    for (auto& b : table().balls) out.push_back(b.get()->gameObject().Find("Face")->GetComponent<eng::Image>()->sprite);
    return out;
  }
  // False means either that the cell's ring is off or that the board has no such cell.
  bool rung(int n) const {
    for (auto& c : table().allNumbers)
      if (c.get()->Number == n) return c.get()->Ring.get()->enabled();
    return false;
  }

  TambolaFixture t;
};

TEST(TambolaBoard, HoldsNinetyNumbersInANormalGameAndFiftyInABlitzGame) {
  const std::pair<const char*, std::size_t> cases[] = {{"normal", 90}, {"blitz", 50}};
  for (auto [mode, cells] : cases) {
    TambolaFixture fresh;
    fresh.SeatAt(mode, Json::array({TambolaFixture::Ticket(1)}));
    auto& board = fresh.table().allNumbers;
    ASSERT_EQ(board.size(), cells) << mode;
    // The last cell is named after the cell count, "90" or "50", so size and numbering are checked
    // against each other.
    EXPECT_EQ(board.back().get()->gameObject().name(), std::to_string(cells));
    EXPECT_FALSE(board.front().get()->Ring.get()->enabled());
  }
}

TEST_F(CalledNumbersTest, DesignsCycleAndTheStripKeepsFourBallsThatSlideRight) {
  Open("normal");
  for (int no : {4, 17, 33, 50, 61, 72}) {
    t.Call(no);
    t.app.Advance(0.3);  // the slides take 0.2 s
  }
  // The six calls take designs 1, 2, 3, 4, 1, 2. The balls for 4 and 17 have left the strip, which
  // leaves 3, 4, 1, 2.
  EXPECT_EQ(designs(), (std::vector<std::string>{"Tambola/ball3", "Tambola/ball4", "Tambola/ball1", "Tambola/ball2"}));
  // Neighbours are 60 apart: the newest ball sits at -95 and each older one a step further, at
  // -35, 25 and 85.
  EXPECT_EQ(t.balls(), (Balls{{"33", 85}, {"50", 25}, {"61", -35}, {"72", -95}}));
  EXPECT_EQ(table().gameObject().Find("Header/Showing number/GenerateNumber")->childCount(), 4);
}

TEST_F(CalledNumbersTest, TheFirstNumberMovesNothingAndTheSecondSlidesTheFirstOverAFifthOfASecond) {
  Open("normal");
  t.Call(9);
  t.app.Advance(0.5);
  EXPECT_EQ(t.balls(), (Balls{{"9", -95}}));
  t.Call(21);
  // Half of the 0.2 s slide. The test asks only for a place between the two ends, so it does not
  // depend on the easing; the 0.12 s below then carries the ball past the end of the slide.
  t.app.Advance(0.1);
  const float midway = t.balls()[0].second;
  EXPECT_GT(midway, -95);
  EXPECT_LT(midway, -35);
  t.app.Advance(0.12);
  EXPECT_EQ(t.balls(), (Balls{{"9", -35}, {"21", -95}}));
}

TEST_F(CalledNumbersTest, TheNewBallGrowsInAfterAFifthOfASecond) {
  Open("normal");
  t.Call(9);
  auto* ball = &table().balls.back().get()->gameObject();
  EXPECT_EQ(ball->rect().scale.x, 0);
  // Long enough for both the 0.2 s delay and the growth itself.
  t.app.Advance(0.6);
  EXPECT_FLOAT_EQ(ball->rect().scale.x, 1);
}

TEST_F(CalledNumbersTest, TheRingDrainsOverTenSecondsAndAPauseStopsItWhereItIs) {
  Open("normal");
  t.Call(9);
  auto* ring = table().balls.back().get()->gameObject().GetComponent<eng::Image>();
  EXPECT_TRUE(ring->enabled());
  t.app.Advance(4);
  // After 4 of 10 seconds 1 - 4/10 = 0.6 is left. Without the pause, the further 3 seconds would
  // bring it down to 0.3.
  EXPECT_NEAR(ring->fillAmount, 0.6, 0.01);
  EXPECT_TRUE(table().stopTimer());
  t.app.Advance(3);
  EXPECT_NEAR(ring->fillAmount, 0.6, 0.01);
}

TEST_F(CalledNumbersTest, EveryNumberOfTheSequenceRingsItsCellAndIsSpoken) {
  // The harness starts with all settings deleted, so the test turns the sound on itself.
  eng::Settings::SetInt("SOUND", 1);
  Open("normal");
  t.Call(4);
  t.Call(17);
  EXPECT_TRUE(rung(4));
  EXPECT_TRUE(rung(17));
  EXPECT_FALSE(rung(5));
  EXPECT_EQ(table().dealingNumers.size(), 2u);
  EXPECT_EQ(t.app.engine.audio().played().back(), "Tambola/Numbers/17");
}

TEST_F(CalledNumbersTest, ABlitzBoardHasNoCellForSixtyYetTheBallShows) {
  Open("blitz");
  t.Call(60);
  EXPECT_FALSE(rung(60));
  EXPECT_EQ(t.balls(), (Balls{{"60", -95}}));
}

TEST_F(CalledNumbersTest, NumbersWithoutAClipAdvanceTheDesignsButShowNoBall) {
  Open("normal");
  for (int no : {0, 91}) {
    t.called.clear();
    t.Call(no);
  }
  EXPECT_TRUE(table().balls.empty());
  // Both calls used up a design without making a ball, so the 5 below gets the third one.
  EXPECT_EQ(table().Count, 2);
  t.Call(5);
  EXPECT_EQ(designs(), (std::vector<std::string>{"Tambola/ball3"}));
}

TEST_F(CalledNumbersTest, NumbersAreDroppedWhileTheReturnWaitsForItsSnapshot) {
  Open("normal");
  TambolaTableState::Get().isCN = true;
  t.Call(8);
  EXPECT_TRUE(table().balls.empty());
  TambolaTableState::Get().isCN = false;
  t.Call(9);
  // One ball, not two: the 8 was discarded, not held back until the flag cleared.
  EXPECT_EQ(t.balls().size(), 1u);
}

// A flood of calls keeps the table's lists and routines at the size of the board and the strip.
TEST_F(CalledNumbersTest, AFloodOfCallsGrowsNoListBeyondTheBoardOrTheStrip) {
  Open("normal");
  // The calls go through 1 to 90 more than six times, and each sequence repeats its number and
  // adds 200, which has no cell. A list of exactly 90 therefore shows that neither repeats nor
  // unknown numbers pile up. No frame runs until all 600 are queued.
  for (int i = 0; i < 600; ++i) {
    const int no = 1 + i % 90;
    t.app.link.InjectResponse(MakeEnvelope("CN", {{"no", no}, {"open_seq", Json::array({no, no, 200})}}));
  }
  t.app.Frame();
  t.app.Frame();
  EXPECT_EQ(table().dealingNumers.size(), 90u);
  EXPECT_EQ(table().balls.size(), static_cast<std::size_t>(TambolaMatchController::kMaxBalls));
  EXPECT_LE(t.app.engine.scheduler().routineCount(), 20u);
}

TEST_F(CalledNumbersTest, TableEventsAfterTheTableHasGoneAreDropped) {
  Open("normal");
  // Leaving the scene takes the table and its slots away; the three events that follow must
  // neither fail nor bring them back.
  t.app.Load("TambolaDashBoard");
  t.Call(8);
  t.Event("DLT", {{"status", true}, {"ticketNo", 1}});
  t.Event("WINT", {{"chips", 5}, {"claim", "top"}});
  EXPECT_EQ(TambolaMatchController::Inst, nullptr);
  EXPECT_EQ(TicketController::Slot(1), nullptr);
}

}  // namespace
