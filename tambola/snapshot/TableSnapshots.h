#pragma once
#include "core/EventEnvelope.h"

// The readers of the four events that describe a Tambola table: "GTIT" (seated, still in the
// lobby), "JTT" (someone entered a private room), "TADT" (the match starts) and "RJTT" (the
// snapshot of a running table on a return). They keep the own tickets' rows and marks on the
// app-wide receiver and hand the rest to the table screen, its ticket slots and claim panels.
class TableSnapshots {
 public:
  static void GTIT_Data(const EventEnvelope& data);
  static void setJTTData(const EventEnvelope& data);
  static void TADT_DATA_SET(const EventEnvelope& data);
  // A snapshot that cannot be applied closes the loading overlay with one log line.
  static void set_RJTT_GTI_Data(const EventEnvelope& data);
  static void setTicketsClaims(const EventEnvelope& data);

 private:
  // The match data of "TADT", with its player list already cut to the table's seats.
  static void ApplyMatchData(const EventEnvelope& data, const EventEnvelope& players);
  static void ApplyRejoin(const EventEnvelope& data);
};
