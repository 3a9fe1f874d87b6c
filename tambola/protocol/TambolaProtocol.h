#pragma once

// The Tambola rows of the event dispatcher and Tambola's entry among the games: what the
// server's Tambola events reach (TambolaHandlers) and which table the sign-in answer returns to.
class TambolaProtocol {
 public:
  // Registers them, with a fresh table state (TambolaTableState); a second call replaces them.
  static void Install();
};
