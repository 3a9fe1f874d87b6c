#pragma once

// The Teen Patti rows of the event dispatcher and Teen Patti's entry among the games: what the
// server's Teen Patti events reach (TeenPattiHandlers) and which table the sign-in answer
// returns to.
class TeenPattiProtocol {
 public:
  // The pause before a joined table or a new round hands its data to the table screen.
  static constexpr double kTableDelay = 0.2;

  // Registers them; a second call replaces them.
  static void Install();
};
