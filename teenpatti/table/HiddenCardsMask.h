#pragma once
#include <nlohmann/json.hpp>

// Keeps other players' cards out of the log: in a logged deal, seating or snapshot envelope,
// every card of a seat other than the player's own reads "***". The protocol is unchanged.
struct HiddenCardsMask {
  static void Install();
  static void Apply(nlohmann::ordered_json& envelope);
};
