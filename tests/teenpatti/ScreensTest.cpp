// Headless pictures of the table at its main moments, kept among the test artifacts for people to
// look at (build/test-artifacts/teenpatti/screens).
#include "core/GS.h"
#include "core/SceneNames.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "teenpatti/table/TableLook.h"
#include "teenpatti/table/TeenPattiMatchController.h"
#include "teenpatti/table/TeenPattiPlayerController.h"
#include "tests/teenpatti/TableFixture.h"

namespace {

class TeenPattiScreensTest : public TeenPattiFixture {};

// The comparisons are strict, so rectangles that merely share an edge count as apart: with a at x
// 0 and 10 wide and b starting at x 10, the test 10 < 10 fails and the result is false.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(TeenPattiScreensTest, ActionLabelsFitTheirButtonsAndTheWildCardsLieApart) {
  OpenTable();
  table().ShowRaiseSlider();
  app.Advance(0.5);
  for (const char* name : {"Pack", "SideShow", "ShowBtn", "ChaalBtn"}) {
    auto* button = find(std::string("UI/Footer/FooterDisplay/") + name);
    ASSERT_NE(button, nullptr) << name;
    const auto* label = button->Find("Label")->GetComponent<eng::Text>();
    // The 16 is slack for both sides together: a button 100 wide takes a label of up to 84. The
    // message quotes the text because the measured width depends on it.
    EXPECT_LE(label->preferredWidth() + 16, eng::ScreenRect(*button).w) << name << " \"" << label->text << "\"";
  }
  eng::GameObject* wild[] = {table().wildCard.get(), table().wildCard1.get(), table().wildCard2.get()};
  // The cards are switched on together, then the loops compare each pair once: 0-1, 0-2 and 1-2.
  for (auto* card : wild) card->SetActive(true);
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j)
      EXPECT_FALSE(Overlap(eng::ScreenRect(*wild[i]), eng::ScreenRect(*wild[j]))) << "wild cards " << i << " and " << j;
}

TEST_F(TeenPattiScreensTest, TheTableFromTheDealToTheWinner) {
  OpenTable();
  SeatPlayers(1, {2, 3, 4, 5});
  Event("SG", {{"time", 5}});
  // 1.2 s into a countdown of 5 s, so the picture catches it still running.
  app.Advance(1.2);
  Shot("table-countdown");
  Event("SC", Deal({1, 2, 3, 4, 5}, 3));
  app.Advance(0.9);
  Shot("table-deal");
  app.Advance(2.5);
  // The own hand is seen before the turn arrives; the CardSeen check after the turn picture
  // depends on this event.
  Event("SEE_CARD", {{"userId", kMe}});
  Event("chips", {{"ct", 2}, {"chal_bc", 100}, {"tc", 600}, {"chips", 4800}});
  app.Advance(0.7);
  Event("turn", Turn(1, kMe, "1", "0", "1", 200));
  app.Advance(3.0);
  Shot("table-turn");
  EXPECT_TRUE(TableLook::Shown(seat(1).CardSeen.get()));

  Event("req_sideshow_recive", {{"f_name", "Asha"}, {"sid1", "a1"}, {"sid2", "a2"}});
  app.Advance(0.6);
  Shot("table-side-show");
  // The button's name goes straight to the click handler. The server's answer is a separate event,
  // injected on the next line.
  table().OnClickButtons("AccepttSideShow");
  Event("req_respons", {{"type", "accept"}, {"t_name", "Ravi"}});
  app.Advance(0.6);
  Shot("table-side-show-answer");
  app.Advance(2.0);

  Event("winner", {{"data", {{"b", 1}, {"win_card_type", "Pure Sequence"}, {"pc", 6200}}}});
  // One winner event gives two pictures, 1 s and 2 s after it, and the ring is checked at the
  // second.
  app.Advance(1.0);
  Shot("table-winner-chips");
  app.Advance(1.0);
  Shot("table-winner");
  EXPECT_TRUE(TableLook::Shown(seat(1).winnerRing.get()));
}

TEST_F(TeenPattiScreensTest, ARevolvingTable) {
  // Both types are set before the table opens and stay set through the seating and the deal.
  app.gs->teenPattiType = GS::TeenPattiType::Variation;
  app.gs->variatoinsType = GS::VariatoinsType::REVOLVING;
  OpenTable();
  Event("GTITP", {{"_id", "t1"}, {"plyer", {Player(kMe, 1), Player("u2", 2), Player("u4", 4)}}, {"boot_amt", 100},
                  {"gt", "revolving"}});
  app.Advance(0.25);
  Event("SC", Deal({1, 2, 4}));
  app.Advance(2.5);
  Event("turn", Turn(2, "u2"));
  app.Advance(5);
  Shot("table-revolving");
  EXPECT_TRUE(table().wildCard2.get()->activeSelf());
}

}  // namespace
