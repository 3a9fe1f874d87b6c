#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "tests/support/ShellHarness.h"

namespace eng {
class SceneManager;
}

// The player the sign-in answer made, as GS holds it.
struct TablePlayer {
  std::string id = "u-1";
  std::string name = "Asha";
  double chips = 10000;
};

// A game's screens in-process, for the game tests: the app-wide objects of ShellHarness (a
// connected FakeLink, fake clocks, the shell's slots), the game installed by its install function
// (its scenes replace the empty stand-ins, its slots are bound), a player signed in, and the
// engine's random source seeded, so every run deals and rolls the same.
class TableHarness : public ShellHarness {
 public:
  using Install = void (*)(eng::SceneManager& scenes);

  explicit TableHarness(Install install, std::uint32_t seed = 1, TablePlayer player = {});

  // The server sends `en` with `data`; the next frame delivers it.
  void Send(const std::string& en, const EventEnvelope& data = EventEnvelope::object());
  // The "data" of every request of that name since the last ClearSent, in order.
  std::vector<EventEnvelope> Sent(const std::string& en) const;
  void ClearSent() { link.ClearSent(); }

  const TablePlayer player;
};
