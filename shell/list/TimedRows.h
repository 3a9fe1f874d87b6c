#pragma once
#include <functional>

#include "core/EventEnvelope.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace eng {
class Component;
}

// A server list shown one row at a time, `gap` seconds of game time apart, as a routine of the
// screen that owns the list. One fill at a time: starting another fill or stopping ends the one
// in progress. A row is made whole at once and counts as shown from then on, so a screen that
// clears its rows during a fill leaves none behind. An entry that cannot be read (AddRow throws)
// ends the fill there with a log line; the rows before it stay and `done` is not called.
class TimedRows {
 public:
  using AddRow = std::function<void(const EventEnvelope& entry)>;
  using Done = std::function<void()>;

  // `entries` must be a JSON array.
  void Start(eng::Component& owner, EventEnvelope entries, double gap, AddRow addRow, Done done = {});
  void Stop();
  bool running() const;

 private:
  static eng::Routine Fill(EventEnvelope entries, double gap, AddRow addRow, Done done);

  eng::RoutineId id_ = 0;
};
