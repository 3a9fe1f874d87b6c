#pragma once
#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "tests/support/ShellHarness.h"

// A client at the Tambola screens: the app-wide objects of ShellHarness with the Tambola scenes
// and slots installed, and builders of the server's Tambola events.
class TambolaFixture {
 public:
  using Json = EventEnvelope;

  TambolaFixture();

  // Seats the player (a "GTIT" for seat `seat` with `tickets`) and opens the table in `mode`.
  void SeatAt(const std::string& mode, const Json& tickets, int seat = 0);
  // The server event `en` with `data`, handled by the next frame.
  void Event(const std::string& en, const Json& data);
  // "CN" for `no` with every number called so far (this one included).
  void Call(int no);
  // "TADT" with the given seats and the prize amounts 10, 20, 30, 40, 250, 500.
  void MatchData(const std::vector<int>& seats);
  // Requests named `en`, as exact wire JSON of their "data".
  std::vector<std::string> Sent(const std::string& en) const;
  void Shot(const std::string& name);

  static Json Ticket(int first);
  static Json PlayerEntry(int seat, const std::string& name, const Json& tickets = Json::array());

  ShellHarness app;
  std::vector<int> called;
};
