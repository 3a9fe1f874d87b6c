#include "tambola/snapshot/TicketReconcile.h"

#include <algorithm>

std::vector<int> TicketReconcile::Place(const EventEnvelope& tickets, int bought, const Holds& holds) {
  const int slots = std::clamp(bought, 0, 3);
  const int listed = tickets.is_array() ? static_cast<int>(tickets.size()) : 0;
  std::vector<int> placed(static_cast<std::size_t>(listed), 0);
  // Tickets beyond the ones bought have no slot.
  const int count = std::min(listed, slots);
  int next = 1;
  for (int i = 0; i < count; ++i) {
    // The latest slot this ticket may take and still leave one for each ticket after it.
    const int last = slots - (count - i - 1);
    if (next > last) continue;
    const EventEnvelope& ticket = tickets[static_cast<std::size_t>(i)];
    int slot = next;
    if (!ticket.empty())
      for (int k = next; k <= last; ++k)
        if (holds(k, ticket)) {
          slot = k;
          break;
        }
    placed[static_cast<std::size_t>(i)] = slot;
    next = slot + 1;
  }
  return placed;
}
