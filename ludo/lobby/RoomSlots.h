#pragma once
#include <optional>

// Which of a waiting screen's four slots shows seat `si`: slot 0 the own seat, then the other
// seats in ascending order. None for a seat outside 0..3, or for another seat while the own
// seat is not one of 0..3.
std::optional<int> RoomSlotOfSeat(int si, int ownSeat);
