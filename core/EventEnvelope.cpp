/*
 * Wraps a payload under its event name, moving the data in.
 */
#include "core/EventEnvelope.h"

EventEnvelope MakeEnvelope(const std::string& en, EventEnvelope data) {
  EventEnvelope envelope = EventEnvelope::object();
  envelope["en"] = en;
  envelope["data"] = std::move(data);
  return envelope;
}
