/*
 * Keeps the rows' colours distinct by swapping on a clash.
 */
#include "ludo/lobby/TokenRows.h"

std::array<int, 2> TokenRows::Others(int row) {
  switch (row) {
    case 0: return {1, 2};
    case 1: return {2, 0};
    default: return {1, 0};
  }
}

bool TokenRows::Pick(int row, int c) {
  if (row < 0 || row >= kRows || c < 0 || c > 3) return false;
  const int old = colour[row];
  for (int other : Others(row)) {
    // From {0, 2, 3}, row 0 picking 3 gives {3, 2, 0}.
    if (colour[other] == c) {
      colour[other] = old;
      break;
    }
  }
  colour[row] = c;
  return true;
}
