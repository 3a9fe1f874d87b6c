#pragma once
#include <functional>
#include <vector>

#include "core/EventEnvelope.h"

// Which slot each ticket of a return snapshot belongs to. The snapshot lists only the tickets
// still held, in slot order but without their slot numbers (a deleted one is left out, a blocked
// one is an empty list). A ticket whose rows the client still holds goes back to that slot; the
// others take the free slots in order, so the order of the list is kept.
class TicketReconcile {
 public:
  // Whether slot n (1..3) holds that ticket's rows now.
  using Holds = std::function<bool(int slot, const EventEnvelope& ticket)>;

  // slots[i] is the slot of tickets[i], or 0 when more tickets came than the `bought` slots.
  static std::vector<int> Place(const EventEnvelope& tickets, int bought, const Holds& holds);
};
