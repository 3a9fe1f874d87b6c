#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/GS.h"
#include "tests/support/ShellHarness.h"

class GameManager;
class LudoGS;
class LudoHomeController;
class LudoMatchController;
class LudoPlayer;
class Players;

// The match screen "LudoPlay" loaded in a shell harness, with the Ludo slots bound, and
// shortcuts to its parts by the names a player sees.
class LudoTable {
 public:
  // Loads the table for `colour`; a local game of `players` when `local`, else an online table
  // whose seats the test fills.
  // `before` changes the state before the scene loads.
  LudoTable(const std::string& colour, bool local, int players = 4, GS::OfflineMode mode = GS::OfflineMode::Single,
            const std::function<void(GS&)>& before = {});

  LudoMatchController& mc() const;
  GameManager& gm() const;
  LudoGS& looks() const;
  Players& panel(const std::string& name);  // "P1".."P4"
  LudoHomeController& yard(const std::string& colour) const;
  LudoPlayer& token(const std::string& name);  // "R1".."Y4"
  // Seats the four panels from `own` and makes the tokens of the listed seats, as a table
  // set-up does (online tables).
  void Seat(int own, const std::vector<int>& seats);
  // Writes the screen to the test artifacts as <suite>/<name>.png and returns the path.
  std::string Shot(const std::string& suite, const std::string& name);

  ShellHarness app;
};
