/*
 * Keeps the one table state; Reset assigns in place, so references from Get() stay valid.
 */
#include "tambola/protocol/TambolaTableState.h"

TambolaTableState& TambolaTableState::Get() {
  static TambolaTableState state;
  return state;
}

void TambolaTableState::Reset() { Get() = TambolaTableState{}; }
