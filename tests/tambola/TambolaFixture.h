#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/EventEnvelope.h"
#include "tambola/table/TambolaMatchController.h"
#include "tambola/ticket/TicketController.h"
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

  TambolaMatchController& table() const;
  TicketController* slot(int n) const { return TicketController::Slot(n); }
  // The text shown in cell `col` (1..9) of row `row` (0 top .. 2 bottom) of slot `n`.
  eng::GameObject* cell(int n, int row, int col) const;
  std::string cellText(int n, int row, int col) const;
  bool cellMarked(int n, int row, int col) const;
  // The number and the x of each ball on the strip, oldest first.
  std::vector<std::pair<std::string, float>> balls() const;

  static Json Ticket(int first);
  static Json PlayerEntry(int seat, const std::string& name, const Json& tickets = Json::array());

  ShellHarness app;
  std::vector<int> called;
};
