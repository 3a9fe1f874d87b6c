/*
 * Checks seats and cards by calling the seat controllers directly rather than through server
 * events. Card codes are parsed into a seat's card list first and turned into pictures only by a
 * later openCards() call, so the tests look at both stages. The fixture puts the signed-in player
 * at seat 2, because several rules treat the own seat differently from the others.
 */
#include <string>

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "teenpatti/table/TeenPattiCardController.h"
#include "teenpatti/table/TeenPattiMatchController.h"
#include "teenpatti/table/TeenPattiPlayerController.h"
#include "tests/teenpatti/TableFixture.h"

namespace {

struct AmountCase {
  double amount;
  const char* text;
};

TEST(CompactChipsText, ThousandsLakhsAndCroresTruncatedToOneDecimal) {
  // Digits are cut, not rounded: 1999 gives 1.9, and a zero decimal is dropped, so 1050 gives "1
  // K". Negative amounts are shown in thousands even below 1000 in size. 99999999 gives "10 Cr"
  // where plain cutting would give 9.9, and 1e300 gives "inf"; both are what a value narrowed to
  // float produces, since 99999999 becomes 100000000 there.
  const AmountCase cases[] = {
      {0, "0"},           {999, "999"},           {999.5, "999.5"},     {1000, "1 K"},
      {1050, "1 K"},      {1999, "1.9 K"},        {2300, "2.3 K"},      {4321.987, "4.3 K"},
      {23456, "23.4 K"},  {99999, "99.9 K"},      {100000, "1 Lac"},    {999999, "9.9 Lac"},
      {1000000, "10 Lac"}, {9999999, "99.9 Lac"}, {10000000, "1 Cr"},   {23456789, "2.3 Cr"},
      {99999999, "10 Cr"}, {-500, "-0.5 K"},     {1e300, "inf Cr"},
  };
  for (const auto& c : cases) EXPECT_EQ(TeenPattiPlayerController::format(c.amount), c.text) << c.amount;
}

class SeatsAndCardsTest : public TeenPattiFixture {
 protected:
  void SetUp() override {
    TeenPattiFixture::SetUp();
    OpenTable();
    SeatPlayers(2, {3, 4});
  }
  std::string sprite(TeenPattiPlayerController& s, int slot) { return s.slot(slot)->GetComponent<eng::Image>()->sprite; }
};

TEST_F(SeatsAndCardsTest, OwnSeatChipsAreTheUsersChipsOtherSeatsAreNot) {
  // Updating the own seat also writes the user's chips and the footer. The same call on seat 3
  // must leave 12345 standing.
  seat(2).updateChips("12345");
  EXPECT_EQ(app.gs->userinfo.Chips, 12345);
  EXPECT_EQ(text("UI/Footer/Chips/ChipsValue"), "12.3 K");
  seat(3).updateChips("777");
  EXPECT_EQ(app.gs->userinfo.Chips, 12345);
  EXPECT_EQ(seat(3).chipsText.get()->text, "777");
}

TEST_F(SeatsAndCardsTest, CardCodesNameTheirFacesWithPlainNumbers) {
  // The first code carries quotes inside the string and a leading zero. Both are gone from the
  // picture name, heart-7, while cardName loses the quotes and keeps "heart-07".
  seat(3).SetCardData({{"cards", {"\"heart-07\"", "spade-13", "club-1"}}});
  ASSERT_EQ(seat(3).card_list.size(), 3u);
  EXPECT_EQ(seat(3).card_list[0].type, "heart");
  EXPECT_EQ(seat(3).card_list[0].number, 7);
  EXPECT_EQ(seat(3).cardsList[0].get()->cardName, "heart-07");
  EXPECT_EQ(sprite(seat(3), 0), "TeenPatti/backside") << "parsing leaves the picture";
  seat(3).openCards(true);
  EXPECT_EQ(sprite(seat(3), 0), "TeenPatti/Images/heart-7");
  EXPECT_EQ(sprite(seat(3), 1), "TeenPatti/Images/spade-13");
}

TEST_F(SeatsAndCardsTest, BadHandsChangeNothing) {
  // A good hand is set first so there is something to lose. If a bad hand were stored while still
  // being parsed, slot 0 would hold "heart2" or "heart-x" afterwards.
  seat(3).SetCardData({{"cards", {"heart-2", "spade-3", "club-4"}}});
  const struct {
    const char* what;
    EventEnvelope cards;
  } bad[] = {
      {"four cards", {"heart-2", "spade-3", "club-4", "club-5"}},
      {"no dash", {"heart2", "spade-3", "club-4"}},
      {"no number", {"heart-x", "spade-3", "club-4"}},
  };
  for (const auto& c : bad) {
    EXPECT_THROW(seat(3).SetCardData({{"cards", c.cards}}), ReadError) << c.what;
    EXPECT_EQ(seat(3).card_list[0].name, "heart-2") << c.what;
    EXPECT_EQ(seat(3).cardsList[0].get()->cardName, "heart-2") << c.what;
  }
}

TEST_F(SeatsAndCardsTest, ATypeWordThatLeavesTheResourcesShowsNoPicture) {
  // The word before the dash becomes part of the picture's path. Here that gives an empty sprite
  // and a disabled image, while the next card of the same hand still opens.
  seat(3).SetCardData({{"cards", {"../../etc/passwd-1", "spade-3", "club-4"}}});
  seat(3).openCards(true);
  auto* image = seat(3).slot(0)->GetComponent<eng::Image>();
  EXPECT_EQ(image->sprite, "");
  EXPECT_FALSE(image->enabled());
  EXPECT_EQ(sprite(seat(3), 1), "TeenPatti/Images/spade-3");
  // Turning the hand down has to enable the image again, not just change its sprite.
  seat(3).openCards(false);
  EXPECT_TRUE(image->enabled()) << "the back shows again";
}

TEST_F(SeatsAndCardsTest, FaceDownBringsTheSeeButtonBackOnlyForTheOwnSeat) {
  seat(2).SetCardData({{"cards", {"heart-2", "spade-3", "club-4"}}});
  seat(3).SetCardData({{"cards", {"heart-5", "spade-6", "club-7"}}});
  // Seat 2 is the own seat, so opening its hand removes the See button. Turning seat 3 down must
  // not bring the button back.
  seat(2).openCards(true);
  EXPECT_FALSE(shown("See"));
  seat(3).openCards(false);
  EXPECT_FALSE(shown("See"));
  seat(2).openCards(false);
  EXPECT_TRUE(shown("See"));
  EXPECT_FALSE(seat(2).cardSeen);
}

TEST_F(SeatsAndCardsTest, SeatsAreNumberedRoundTheTableFromTheOwnNumber) {
  // Numbers run upwards from the own number and wrap after 5, so own 3 gives 3, 4, 5, 1, 2. The
  // list keeps its order with the own seat first.
  const struct {
    int own;
    std::vector<int> numbers;
  } cases[] = {{1, {1, 2, 3, 4, 5}}, {3, {3, 4, 5, 1, 2}}, {4, {4, 5, 1, 2, 3}}, {5, {5, 1, 2, 3, 4}}};
  for (const auto& c : cases) {
    // The same table is renumbered for each case, so a result may not depend on the numbers left
    // by the previous one.
    table().SetPlayerSeatIndex(c.own);
    std::vector<int> numbers;
    for (auto& s : table().player_list) numbers.push_back(s.get()->seatindex);
    EXPECT_EQ(numbers, c.numbers) << "own " << c.own;
  }
}

}  // namespace
