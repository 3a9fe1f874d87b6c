#pragma once
#include <string>

// The code a private room is created under: five characters drawn independently and uniformly
// from the alphabet below ("K" stands in it twice), from the app's random source. Uniqueness is
// the server's business.
struct RoomCode {
  static constexpr char kAlphabet[] = "QWERTYUIOPLKJKHGFDSAZXCVBNM0123456789";
  static constexpr int kAlphabetSize = sizeof(kAlphabet) - 1;
  static constexpr int kLength = 5;

  static std::string Draw();
};
