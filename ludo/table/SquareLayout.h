#pragma once
#include <array>
#include <vector>

#include "core/GS.h"
#include "engine/scene/Math.h"
#include "ludo/table/LudoTypes.h"

// Where the tokens standing on one square go: position (board units), local scale and drawing
// order of each, in the order they arrived. Pure, so the table of cases runs without a scene.
struct SquareFacts {
  BoxType type = BoxType::Simple;
  eng::Vec2 position;           // the square's own position
  float parentRotation = 0;     // degrees, as the square's parent holds it
  int canvasOrder = 0;
  // Destination: the four token spots (child 0..3) and their orders; HomeAdventure: child 0
  // (tokens still on their lap) and child 1 (tokens that completed it).
  std::array<eng::Vec2, 4> child{};
  std::array<int, 4> childOrder{};
};

struct TokenPlace {
  eng::Vec2 position;
  Scale3 scale;
  int order = 0;
};

// `roundCompleted[i]` belongs to the i-th token on the square.
std::vector<TokenPlace> LayoutSquare(const SquareFacts& square, GS::GameMode mode,
                                     const std::vector<bool>& roundCompleted);

// Gap between the tokens of a classic line of `n`.
float ClassicSpacing(int n);
