#pragma once
#include <cstddef>
#include <string>

#include "core/EventEnvelope.h"
#include "ludo/table/TableEventReader.h"

class OnlineReferee;

// The readers of the server's Ludo table events ("GTI", "TAD", "UTS", "RC", "MUK", "KUK", "TUT",
// "LT"); the rejoin snapshot "RJT_GTI" is a routine of the match engine. Each event is read whole
// into checked values (TableEventReader) before anything changes, then applied by the table's
// online referee: a bad one ends its reader with one log line and changes nothing. Readers of the match screen find the live table in one place and
// drop the event while none is loaded, or while its game is played on this device.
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
  // "TUT": the turn ran out. "LT": the player of `seat` left the table.
  static void TUT();
  static void LT(int seat);

  // The referee of the live table that takes the server's events: an online table whose match
  // screen is loaded; nullptr after one log line while there is none.
  static OnlineReferee* Table(const char* event);
  // The own colour at a table whose players are `pi`: the own entry's "ui"."token", else the one
  // the seating gives (a seat k places after the own one shows the colour k steps on), else
  // `held` when it is a colour, else blue.
  static std::string OwnColour(const EventEnvelope& pi, int own, const std::string& held);
};
