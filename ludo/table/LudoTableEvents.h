#pragma once
#include <cstddef>
#include <string>

#include "core/EventEnvelope.h"
#include "ludo/table/TableEventReader.h"

// The readers of the server's Ludo table events ("GTI", "TAD", "UTS", "RC", "MUK", "KUK"); the
// rejoin snapshot "RJT_GTI" is a routine of the match engine. Each event is read whole into
// checked values (TableEventReader) before anything changes: a bad one ends its reader with one
// log line and changes nothing. Readers of the match screen drop the event while no table is
// loaded, and all of them while a game on this device is played.
class LudoTableEvents {
 public:
  static constexpr std::size_t kSeats = TableEventReader::kSeats;

  static void Set_GTI_Data(const EventEnvelope& data);
  // A "TAD" that cannot be applied (a match already set up, a bad seat, a missing key) changes
  // nothing and closes the loading overlay with one log line.
  static bool TAD_DATA_SET(const EventEnvelope& data);
  static void UTS_Set_Data(const EventEnvelope& data);
  static void RC_Set_Data(const EventEnvelope& data);
  static void MUK_SET_DATA(const EventEnvelope& data);
  static void KUK_SET(const EventEnvelope& data);

  // Why the table takes no set-up now (the own seat unknown, a match already set up), or "".
  static std::string SetupRefused();
  // Seats the players of a checked set-up.
  static void ApplySetup(const TableEventReader::Setup& setup);

  // Whether table events are read now: an online game with the match screen loaded.
  static bool TableLoaded(const char* event);
  // The own colour at a table whose players are `pi`: the own entry's "ui"."token", else the one
  // the seating gives (a seat k places after the own one shows the colour k steps on), else
  // `held` when it is a colour, else blue.
  static std::string OwnColour(const EventEnvelope& pi, int own, const std::string& held);
};
