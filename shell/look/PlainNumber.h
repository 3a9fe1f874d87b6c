#pragma once
#include <string>

// A number as a plain decimal, as short as reads back the same: 5000, 5000.5, never an exponent.
// The player's balance reads this way in every screen's header.
std::string PlainNumber(double value);
