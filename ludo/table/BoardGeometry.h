#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "ludo/table/LudoTypes.h"

// The Ludo board as data: a 15 x 15 grid with the four yards in its corners (blue bottom left,
// then red, green and yellow clockwise), the 52-square track around the cross, a five-square
// home column per colour and the four Destination triangles in the centre. Colours are indexed
// in the seat cycle (blue 0, red 1, green 2, yellow 3). Positions are board units from the
// board's centre, y up.
struct BoardGeometry {
  static constexpr int kTrack = 52;
  static constexpr int kPath = 57;
  static constexpr float kCell = 2.0f;     // board units per square
  static constexpr float kUnitPx = 700.0f / (15 * kCell);  // canvas units per board unit

  enum Group { LeftArm, TopArm, RightArm, BottomArm, Centre, Yard };

  struct Square {
    std::string name;
    BoxType type = BoxType::Simple;
    eng::Vec2 position;       // board units
    Group group = LeftArm;    // the parent object it sits under
    int colour = -1;          // the colour whose lane, base, box or triangle it is
    int canvasOrder = 10;
    std::array<eng::Vec2, 4> child{};  // Destination spots / home-box spots, board units
    std::array<int, 4> childOrder{};
  };

  std::vector<Square> squares;
  // Per colour: square index of step s at entry s - 1.
  std::array<std::array<int, kPath>, 4> path{};
  std::array<std::array<int, 4>, 4> base{};
  std::array<int, 4> homeBox{};
  std::array<eng::Vec2, 4> yardCentre{};

  // The parent rotation of a group (degrees, counter-clockwise): arms along x 0 and 180, along
  // y 90 and 270; the centre and yards 0.
  static float GroupRotation(Group g);
  static eng::Vec2 Cell(float col, float row);
  // The one board of the game.
  static const BoardGeometry& Get();
};
