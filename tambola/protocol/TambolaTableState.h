#pragma once
#include "core/EventEnvelope.h"

// What the Tambola readers keep across the scenes of a run: the rows of the user's three
// tickets, the numbers marked on them, and the gate that holds called numbers back while a
// return to the table waits for its snapshot. Main thread only.
struct TambolaTableState {
  EventEnvelope topLine, middleLine, threeLine;
  EventEnvelope topLine1, middleLine1, threeLine1;
  EventEnvelope topLine2, middleLine2, threeLine2;
  EventEnvelope User_check;
  // Set while the sign-in answer's return to the table waits for its snapshot: "CN" is dropped.
  bool isCN = false;

  static TambolaTableState& Get();
  // A fresh state: the Tambola install starts each run with one.
  static void Reset();
};
