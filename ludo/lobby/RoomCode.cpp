/*
 * Builds the code by random alphabet index; Range excludes its upper bound.
 */
#include "ludo/lobby/RoomCode.h"

#include "engine/platform/Random.h"

std::string RoomCode::Draw() {
  std::string code;
  for (int i = 0; i < kLength; ++i) code += kAlphabet[eng::Random::Range(0, kAlphabetSize)];
  return code;
}
