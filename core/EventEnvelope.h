#pragma once
#include <string>

#include <nlohmann/json.hpp>

// The form of every request and every server event: {"en": name, "data": payload}, in that
// order. Ordered JSON so the wire keeps the keys in the order they were added.
using EventEnvelope = nlohmann::ordered_json;

// A new envelope; `data` is {} for a request without fields.
EventEnvelope MakeEnvelope(const std::string& en, EventEnvelope data = EventEnvelope::object());
