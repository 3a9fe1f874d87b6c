#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/Random.h"
#include "ludo/lobby/RoomCode.h"
#include "ludo/lobby/RoomSlots.h"

namespace {

TEST(LobbyRoomCode, FiveCharactersFromTheAlphabetRepeatableWithASeed) {
  eng::Random::Seed(7);
  const std::string code = RoomCode::Draw();
  eng::Random::Seed(7);
  EXPECT_EQ(code, RoomCode::Draw());
  ASSERT_EQ(code.size(), 5u);
  for (char c : code) EXPECT_NE(std::string(RoomCode::kAlphabet).find(c), std::string::npos) << c;

  // "K" stands twice in the 37 characters: over many draws it comes about twice as often.
  std::map<char, int> counts;
  eng::Random::Seed(11);
  for (int i = 0; i < 20000; ++i)
    for (char c : RoomCode::Draw()) ++counts[c];
  EXPECT_EQ(counts.size(), 36u);
  const double perCharacter = 100000.0 / RoomCode::kAlphabetSize;
  EXPECT_NEAR(counts['K'] / perCharacter, 2.0, 0.15);
  EXPECT_NEAR(counts['Q'] / perCharacter, 1.0, 0.1);
}

// Slot 0 is the own seat, then the other seats in ascending order.
TEST(LobbyRoomSlots, OwnSeatFirstThenTheOthersAscending) {
  const int expected[4][4] = {{0, 1, 2, 3}, {1, 0, 2, 3}, {1, 2, 0, 3}, {1, 2, 3, 0}};  // [own][seat] = slot
  for (int own = 0; own < 4; ++own)
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(RoomSlotOfSeat(seat, own), expected[own][seat]) << own << seat;
  EXPECT_EQ(RoomSlotOfSeat(4, 0), std::nullopt);
  EXPECT_EQ(RoomSlotOfSeat(-1, 0), std::nullopt);
  EXPECT_EQ(RoomSlotOfSeat(2, -1), std::nullopt);  // not seated yet
  EXPECT_EQ(RoomSlotOfSeat(2, 7), std::nullopt);
}

}  // namespace
