#include "ludo/lobby/RoomCode.h"

std::string RoomCode::Draw(std::mt19937& random) {
  std::uniform_int_distribution<int> pick(0, kAlphabetSize - 1);
  std::string code;
  for (int i = 0; i < kLength; ++i) code += kAlphabet[pick(random)];
  return code;
}
