#pragma once

// The Ludo rows of the event dispatcher and Ludo's entry among the games: what the server's
// Ludo events reach (LudoHandlers) and which table the sign-in answer returns to.
class LudoProtocol {
 public:
  // Registers them; a second call replaces them.
  static void Install();
};
