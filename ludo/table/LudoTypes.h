#pragma once
#include <array>
#include <string>
#include <string_view>

// The small vocabulary of the Ludo table: kinds of square, colours, move states, turn steps.
enum class BoxType : int { Simple = 0, Star = 1, Home = 2, Destination = 3, HomeAdventure = 4 };
enum class COLOR : int { red = 0, green = 1, blue = 2, yellow = 3 };
enum class MovementType : int { None = 0, Move = 1 };
enum class GamePlay : int { None = 0, RollDice = 1, PlayerMovement = 2, PassTurn = 3 };
enum class MovementProperty : int { Simple = 0, Kill = 1, destination = 2 };

// A local scale with its z, kept because the layouts give all three.
struct Scale3 {
  float x = 1, y = 1, z = 1;
  friend bool operator==(const Scale3&, const Scale3&) = default;
};

namespace LudoColors {

// The seat cycle of the board: blue, red, green, yellow, and back to blue.
inline constexpr std::array<const char*, 4> kCycle = {"blue", "red", "green", "yellow"};

// Index of a colour name in the cycle, -1 for anything else.
inline int CycleIndex(std::string_view name) {
  for (int i = 0; i < 4; ++i)
    if (name == kCycle[i]) return i;
  return -1;
}
// The colour `steps` after `name` in the cycle ("" for an unknown name).
inline std::string Next(std::string_view name, int steps) {
  int i = CycleIndex(name);
  return i < 0 ? std::string() : kCycle[(i + steps) % 4];
}
// Team partners: blue with green, red with yellow.
inline std::string Partner(std::string_view name) { return Next(name, 2); }

inline COLOR ColorOf(std::string_view name) {
  if (name == "red") return COLOR::red;
  if (name == "green") return COLOR::green;
  if (name == "yellow") return COLOR::yellow;
  return COLOR::blue;
}
inline const char* NameOf(COLOR c) {
  switch (c) {
    case COLOR::red: return "red";
    case COLOR::green: return "green";
    case COLOR::yellow: return "yellow";
    case COLOR::blue: break;
  }
  return "blue";
}

}  // namespace LudoColors
