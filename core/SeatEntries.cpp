#include "core/SeatEntries.h"

#include <algorithm>
#include <vector>

#include "core/BasicStuff.h"
#include "engine/platform/Log.h"

EventEnvelope SeatEntries::Of(const EventEnvelope& list, std::size_t seats, std::string_view seatKey,
                              const std::string& event) {
  EventEnvelope kept = EventEnvelope::array();
  if (!list.is_array()) return kept;
  std::vector<int> taken;
  std::size_t walked = 0, repeated = 0;
  // Empty seats and repeats cost a look each; only a seat not yet taken is applied, and once the
  // table's seats are all taken nothing further is looked at.
  for (; walked < list.size() && kept.size() < seats; ++walked) {
    const EventEnvelope& entry = list[walked];
    if (!entry.is_object() || !BasicStuff::Has(entry, seatKey)) continue;
    const int seat = BasicStuff::ReadInt(entry, seatKey);
    if (std::find(taken.begin(), taken.end(), seat) != taken.end()) {
      ++repeated;
      continue;
    }
    taken.push_back(seat);
    kept.push_back(entry);
  }
  const std::size_t past = list.size() - walked;
  if (past > 0 || repeated > 0)
    eng::LogWarning(event + ": " + std::to_string(list.size()) + " entries for " + std::to_string(seats) +
                    " seats; " + std::to_string(past) + " past the seats and " + std::to_string(repeated) +
                    " repeating a seat ignored");
  return kept;
}
