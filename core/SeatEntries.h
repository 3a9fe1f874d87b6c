#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "core/EventEnvelope.h"

// The player list of a table event as a table can apply it. A table has no more players than
// seats: an element that is not an object with the seat key is an empty seat and skipped, a seat
// met again is ignored, and once `seats` seats are taken the rest of the list is not read. One
// log line tells what was left out. What the table then applies is bounded by its seats.
class SeatEntries {
 public:
  // The kept entries, in list order; a list that is no array gives an empty one. A seat key
  // whose value is no whole number ends the reading as any bad value does.
  static EventEnvelope Of(const EventEnvelope& list, std::size_t seats, std::string_view seatKey,
                          const std::string& event);
};
