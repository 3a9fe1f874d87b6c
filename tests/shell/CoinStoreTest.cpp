/*
 * Drives the coin store popup from a server answer to the cells on screen, in the game selection
 * scene under a stepped clock. A test injects a "PD" response through the fixture, runs a frame
 * and then advances time in small steps, because the rows are built one after another. Results are
 * read from two sides, the controller's own lists and the children really under the list object,
 * so that a cell the controller has forgotten still counts. The closing and reopening cases
 * interrupt or repeat that build.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/dashboard/GameSelectionScene.h"
#include "shell/store/CoinStoreCell.h"
#include "shell/store/CoinStoreController.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/ShellHarness.h"

namespace {

using Json = EventEnvelope;
using Strings = std::vector<std::string>;

// A quarter of the 0.02 s between rows, so a test can stop just short of a row: after 0.015 s
// there is still one cell, and one more tick brings the second.
constexpr double kTick = 0.005;

// The parameters are Json rather than numbers so that a plan can also carry its values as text.
Json Plan(Json chips, Json amount, Json id) { return {{"chips", chips}, {"amount", amount}, {"_id", id}}; }

// The fixture has a member of the same name that hides this one, which is why the tests write
// ::Answer to build the data and plain Answer to deliver it.
Json Answer(Json plans) { return {{"plan_details", std::move(plans)}}; }

// The second plan holds its chips as text with quotation marks inside and its amount as plain
// text; it must still be listed as "2500 / 399 INR".
const Json kThreePlans = Json::array({Plan(500, 99, "p1"), Plan("\"2500\"", "399", "p2"), Plan(10000, 999, "p3")});

class CoinStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.engine.scenes().Register(SceneNames::GameSelection, BuildGameSelection);
    app.gs->userinfo.ID = "u-17";
    app.Load(SceneNames::GameSelection);
    store = CoinStoreController::Inst;
    ASSERT_NE(store, nullptr);
    // Drops whatever was sent while loading, so a later check for no requests covers only the
    // test's own actions.
    app.link.ClearSent();
  }

  // The answer arrives with the next frame.
  void Answer(const Json& data) {
    app.link.InjectResponse(MakeEnvelope("PD", data));
    ticks.Frame();
  }

  eng::GameObject& popup() const { return store->gameObject(); }
  eng::GameObject* content() const { return store->ListParentTranscation.get(); }
  // Every live cell under the list, whether or not the controller still knows it.
  int cellsOnScreen() const { return content()->childCount(); }
  // The chips and price of each listed cell, in order.
  Strings shown() const {
    Strings out;
    for (auto& ref : store->CoinStoreCell) {
      // A cell that no longer exists becomes "(gone)", so the comparison fails with a readable
      // list instead of following a null pointer.
      auto* cell = ref.get();
      out.push_back(cell ? cell->coins.get()->text + " / " + cell->price.get()->text : "(gone)");
    }
    return out;
  }
  bool scrollEnabled() const { return store->CoinStore_ScrollView.get()->enabled(); }

  // Must stay declared before the stepper, whose initializer uses this harness's engine and clock.
  ShellHarness app;
  FrameStepper ticks{app.engine, app.clock, kTick};
  CoinStoreController* store = nullptr;
};

// Hidden does not mean inactive here: the popup's rect is hidden while its object stays active in
// the scene.
TEST_F(CoinStoreTest, StartsHiddenWithTheListDisabled) {
  EXPECT_TRUE(popup().rect().hidden());
  EXPECT_TRUE(popup().activeInHierarchy());
  EXPECT_FALSE(scrollEnabled());
  EXPECT_EQ(cellsOnScreen(), 0);
}

TEST_F(CoinStoreTest, TheAnswerOpensTheStoreAndAddsOneRowEveryTwoHundredthsOfASecond) {
  Answer(::Answer(kThreePlans));
  EXPECT_EQ(popup().rect().scale.x, 1);
  // Cells appear 0.02 s apart: the first with the answer, the third 0.04 s after it.
  EXPECT_EQ(cellsOnScreen(), 1);
  ticks.Advance(0.015);
  EXPECT_EQ(cellsOnScreen(), 1);
  ticks.Advance(0.005);
  EXPECT_EQ(cellsOnScreen(), 2);
  ticks.Advance(0.015);
  EXPECT_EQ(cellsOnScreen(), 2);
  ticks.Advance(0.005);
  EXPECT_EQ(cellsOnScreen(), 3);
  EXPECT_FALSE(scrollEnabled());  // enabled once all are made and the last wait is over
  // The last row came at 0.04 s and is followed by one more wait, so the build ends at 0.06 s.
  ticks.Advance(0.02);
  EXPECT_TRUE(scrollEnabled());
  EXPECT_FALSE(store->building());
  EXPECT_EQ(shown(), (Strings{"500 / 99 INR", "2500 / 399 INR", "10000 / 999 INR"}));
  EXPECT_EQ(store->CoinStoreCell[1].get()->_id, "p2");
  // The stored list keeps the answer as it came, inner quotation marks included; only the cell
  // texts are tidied.
  EXPECT_EQ(store->CoinStoreList, kThreePlans);
  EXPECT_EQ(content()->rect().anchoredPosition.y, 0);
  // The box springs open after its pause.
  auto* box = popup().Find(CoinStoreController::kBox);
  EXPECT_TRUE(box->rect().hidden());
  ticks.Advance(0.5);
  EXPECT_FLOAT_EQ(box->rect().scale.x, 1);
}

TEST_F(CoinStoreTest, CellsAreLaidOutInTheAnswersOrderAndBuyingSendsNothing) {
  Answer(::Answer(kThreePlans));
  ticks.Advance(0.6);
  auto* first = store->CoinStoreCell[0].get();
  auto* second = store->CoinStoreCell[1].get();
  EXPECT_EQ(first->gameObject().parent(), content());
  EXPECT_LT(first->gameObject().siblingIndex(), second->gameObject().siblingIndex());
  // The first cell has the larger y, so the list runs downwards from it.
  EXPECT_GT(first->gameObject().rect().anchoredPosition.y, second->gameObject().rect().anchoredPosition.y);
  ASSERT_TRUE(first->gameObject().Find(CoinStoreCell::kBuy)->GetComponent<eng::Button>()->Click());
  ticks.Advance(0.1);
  EXPECT_TRUE(app.Requests().empty());
}

TEST_F(CoinStoreTest, ClosingDuringTheBuildLeavesNoCellAndStopsTheBuild) {
  Answer(::Answer(kThreePlans));
  // Two of the three rows exist at this point, so the close lands in the middle of the build.
  ticks.Advance(0.02);
  ASSERT_EQ(cellsOnScreen(), 2);
  store->onCloseBtn();
  EXPECT_TRUE(popup().rect().hidden());
  // Far longer than the rest of the build would take, so a third row would have shown up if
  // closing had not stopped it.
  ticks.Advance(0.2);
  EXPECT_EQ(cellsOnScreen(), 0);
  EXPECT_TRUE(store->CoinStoreCell.empty());
  EXPECT_TRUE(store->CoinStoreList.empty());
  EXPECT_FALSE(store->building());
  EXPECT_FALSE(scrollEnabled());
}

TEST_F(CoinStoreTest, TheCloseButtonHidesTheStoreAndRemovesTheCells) {
  Answer(::Answer(kThreePlans));
  ticks.Advance(0.6);
  // Goes through the button's path in the scene, so the wiring from button to controller is
  // covered as well as the closing itself.
  ASSERT_TRUE(app.Tap("Popups/CoinStorePopup/BG/TitleBar/Close"));
  EXPECT_TRUE(popup().rect().hidden());
  ticks.Advance(0.2);
  EXPECT_EQ(cellsOnScreen(), 0);
  EXPECT_TRUE(popup().Find(CoinStoreController::kBox)->rect().hidden());
}

// Two old rows are on screen when the second answer comes. If they stayed, four cells would be
// counted; if the old build went on, its third row would join the new ones.
TEST_F(CoinStoreTest, ANewAnswerDuringTheBuildRebuildsFromScratch) {
  Answer(::Answer(kThreePlans));
  ticks.Advance(0.02);
  ASSERT_EQ(cellsOnScreen(), 2);
  Answer(::Answer(Json::array({Plan(50, 10, "q1"), Plan(75, 15, "q2")})));
  ticks.Advance(0.2);
  EXPECT_EQ(cellsOnScreen(), 2);
  EXPECT_EQ(shown(), (Strings{"50 / 10 INR", "75 / 15 INR"}));
  EXPECT_TRUE(scrollEnabled());
}

TEST_F(CoinStoreTest, ReopeningLeavesNoCellOfTheEarlierList) {
  Answer(::Answer(kThreePlans));
  ticks.Advance(0.6);
  // No frame runs between the close and the next answer, so removing three old cells and building
  // the new one follow directly on each other.
  store->onCloseBtn();
  Answer(::Answer(Json::array({Plan(1, 2, "r1")})));
  ticks.Advance(0.6);
  EXPECT_EQ(cellsOnScreen(), 1);
  EXPECT_EQ(shown(), Strings{"1 / 2 INR"});
  EXPECT_FALSE(popup().rect().hidden());
}

// Reading stops at the first bad entry instead of skipping it: with a good, a bad and a good plan,
// only "1 / 2 INR" is listed and the third is never reached. The store opens all the same, but
// scrolling stays disabled because the build did not run to its end.
TEST_F(CoinStoreTest, AnUnreadablePackEndsTheListThereWithoutAnEmptyCell) {
  struct Case {
    const char* what;
    Json data;
    Strings cells;
  };
  const Case cases[] = {
      {"no plan list", Json::object(), {}},
      {"plan list not a list", ::Answer(Json::object({{"a", Plan(1, 2, "x")}})), {}},
      {"second without an amount", ::Answer(Json::array({Plan(1, 2, "a"), {{"chips", 5}, {"_id", "b"}}, Plan(3, 4, "c")})),
       {"1 / 2 INR"}},
      {"first without an id", ::Answer(Json::array({{{"chips", 5}, {"amount", 6}}, Plan(3, 4, "c")})), {}},
      {"second not an object", ::Answer(Json::array({Plan(1, 2, "a"), "plan"})), {"1 / 2 INR"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Answer(c.data);
    ticks.Advance(0.2);
    EXPECT_FALSE(popup().rect().hidden());
    EXPECT_EQ(shown(), c.cells);
    EXPECT_EQ(cellsOnScreen(), static_cast<int>(c.cells.size()));
    EXPECT_FALSE(scrollEnabled());
    // The cases share one store, so each must leave it closed for the next.
    store->onCloseBtn();
  }
}

// Unlike an unreadable list, an empty one counts as a finished build, so scrolling is enabled with
// no cells.
TEST_F(CoinStoreTest, AnEmptyListShowsTheStoreEmpty) {
  Answer(::Answer(Json::array()));
  ticks.Advance(0.1);
  EXPECT_FALSE(popup().rect().hidden());
  EXPECT_EQ(cellsOnScreen(), 0);
  EXPECT_TRUE(scrollEnabled());
}

TEST_F(CoinStoreTest, AnAnswerOutsideTheDashboardIsDropped) {
  app.Load(SceneNames::LudoDashBoard);
  // Loading another scene clears the controller's static pointer, so the answer finds no store and
  // must end in a log line.
  EXPECT_EQ(CoinStoreController::Inst, nullptr);
  eng::Log::Capture(true);
  Answer(::Answer(kThreePlans));
  ticks.Advance(0.1);
  std::string log = eng::Log::Captured();
  eng::Log::Capture(false);
  EXPECT_NE(log.find("CoinStoreController::OnReceive_PD_Event: screen not loaded"), std::string::npos) << log;
}

}  // namespace
