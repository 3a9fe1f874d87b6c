#pragma once
#include <array>

// The colour choice of the three-player panel: each of three rows holds one colour (0..3 for
// "Token1BG".."Token4BG"), always three different ones. Picking in a row a colour another row
// holds swaps the two rows' colours.
class TokenRows {
 public:
  static constexpr int kRows = 3;
  // Rows start blue, green and yellow.
  std::array<int, kRows> colour{0, 2, 3};

  // Row `row` (0..2) takes colour `c` (0..3); false (nothing changed) for values out of range.
  bool Pick(int row, int c);

 private:
  // The other rows in the order they give way to row `row`.
  static std::array<int, 2> Others(int row);
};
