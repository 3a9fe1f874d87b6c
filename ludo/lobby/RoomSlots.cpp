/*
 * Turns seats into slots.
 */
#include "ludo/lobby/RoomSlots.h"

std::optional<int> RoomSlotOfSeat(int si, int ownSeat) {
  if (si < 0 || si > 3) return std::nullopt;
  if (si == ownSeat) return 0;
  if (ownSeat < 0 || ownSeat > 3) return std::nullopt;
  // With own seat 2, seats 0, 1, 3 give slots 1, 2, 3.
  return si < ownSeat ? si + 1 : si;
}
