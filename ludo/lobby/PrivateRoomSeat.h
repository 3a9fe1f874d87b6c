#pragma once
#include "core/EventEnvelope.h"

// The private-room part of the server's seat answer ("GTI"), after the table's reader has taken
// the seat: while the lobby's mode is play-with-friends, every listed player goes into the
// waiting screen of the player's side of the room (join or create), the room's mode and
// creator are kept, and that waiting screen opens with the entry fee. Does nothing in any other
// mode, outside the lobby, or for a seat answer without a usable own seat.
void SeatInPrivateRoom(const EventEnvelope& data);
