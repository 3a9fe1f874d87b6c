#include "ludo/table/BoardGeometry.h"

namespace {

struct CellXY {
  int col, row;
};

// The track clockwise from blue's first square (just above the blue yard, going up).
std::vector<CellXY> TrackCells() {
  std::vector<CellXY> t;
  auto run = [&t](int c0, int r0, int dc, int dr, int n) {
    for (int i = 0; i < n; ++i) t.push_back({c0 + dc * i, r0 + dr * i});
  };
  run(6, 1, 0, 1, 5);    // up the bottom arm's left column
  run(5, 6, -1, 0, 6);   // out along the left arm's lower row
  run(0, 7, 0, 0, 1);
  run(0, 8, 1, 0, 6);    // in along its upper row
  run(6, 9, 0, 1, 6);    // up the top arm
  run(7, 14, 0, 0, 1);
  run(8, 14, 0, -1, 6);  // down its right column
  run(9, 8, 1, 0, 6);    // out along the right arm
  run(14, 7, 0, 0, 1);
  run(14, 6, -1, 0, 6);  // back along its lower row
  run(8, 5, 0, -1, 6);   // down the bottom arm
  run(7, 0, 0, 0, 1);
  run(6, 0, 0, 0, 1);
  return t;
}

BoardGeometry::Group ArmOf(CellXY c) {
  if (c.row >= 6 && c.row <= 8) return c.col < 6 ? BoardGeometry::LeftArm : BoardGeometry::RightArm;
  return c.row > 8 ? BoardGeometry::TopArm : BoardGeometry::BottomArm;
}

const char* const kNames[4] = {"Blue", "Red", "Green", "Yellow"};

BoardGeometry Build() {
  BoardGeometry b;
  const auto track = TrackCells();
  for (int i = 0; i < BoardGeometry::kTrack; ++i) {
    BoardGeometry::Square sq;
    sq.name = "Box" + std::to_string(i);
    // Every start square and the square eight ahead of it are safe.
    sq.type = i % 13 == 0 || i % 13 == 8 ? BoxType::Star : BoxType::Simple;
    sq.position = BoardGeometry::Cell(static_cast<float>(track[i].col), static_cast<float>(track[i].row));
    sq.group = ArmOf(track[i]);
    if (i % 13 == 0) sq.colour = i / 13;
    b.squares.push_back(sq);
  }
  // Home columns, from the track inwards, and the triangles of the centre.
  const CellXY laneStart[4] = {{7, 1}, {1, 7}, {7, 13}, {13, 7}};
  const CellXY laneStep[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  for (int k = 0; k < 4; ++k) {
    for (int s = 0; s < BoardGeometry::kTrack - 1; ++s) b.path[k][s] = (13 * k + s) % BoardGeometry::kTrack;
    for (int j = 0; j < 5; ++j) {
      CellXY c{laneStart[k].col + laneStep[k].col * j, laneStart[k].row + laneStep[k].row * j};
      BoardGeometry::Square sq;
      sq.name = std::string(kNames[k]) + "Lane" + std::to_string(j + 1);
      sq.position = BoardGeometry::Cell(static_cast<float>(c.col), static_cast<float>(c.row));
      sq.group = ArmOf(c);
      sq.colour = k;
      b.path[k][51 + j] = static_cast<int>(b.squares.size());
      b.squares.push_back(sq);
    }
    BoardGeometry::Square end;
    end.name = std::string(kNames[k]) + "Destination";
    end.type = BoxType::Destination;
    eng::Vec2 dir{static_cast<float>(laneStep[k].col), static_cast<float>(laneStep[k].row)};
    end.position = BoardGeometry::Cell(7 - dir.x * 0.6f, 7 - dir.y * 0.6f);
    end.group = BoardGeometry::Centre;
    end.colour = k;
    // Four spots side by side across the triangle.
    eng::Vec2 across{dir.y, dir.x};
    const float at[4] = {-1.5f, -0.5f, 0.5f, 1.5f};
    for (int s = 0; s < 4; ++s) {
      float back = s == 0 || s == 3 ? 0.45f : 0.0f;
      end.child[s] = end.position + across * (at[s] * 0.62f) - dir * back;
      end.childOrder[s] = 20 + s;
    }
    b.path[k][56] = static_cast<int>(b.squares.size());
    b.squares.push_back(end);
  }
  // Yards: four base spots around the yard's centre and the adventure home box.
  const CellXY yard[4] = {{0, 0}, {0, 9}, {9, 9}, {9, 0}};
  for (int k = 0; k < 4; ++k) {
    eng::Vec2 centre = BoardGeometry::Cell(yard[k].col + 2.5f, yard[k].row + 2.5f);
    b.yardCentre[k] = centre;
    const eng::Vec2 spot[4] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    for (int s = 0; s < 4; ++s) {
      BoardGeometry::Square sq;
      sq.name = std::string(kNames[k]) + "Base" + std::to_string(s + 1);
      sq.type = BoxType::Home;
      sq.position = centre + spot[s] * (BoardGeometry::kCell * 1.05f);
      sq.group = BoardGeometry::Yard;
      sq.colour = k;
      b.base[k][s] = static_cast<int>(b.squares.size());
      b.squares.push_back(sq);
    }
    BoardGeometry::Square box;
    box.name = std::string(kNames[k]) + "HomeBox";
    box.type = BoxType::HomeAdventure;
    box.position = centre;
    box.group = BoardGeometry::Yard;
    box.colour = k;
    box.child[0] = centre + eng::Vec2{0, BoardGeometry::kCell * 0.5f};
    box.child[1] = centre - eng::Vec2{0, BoardGeometry::kCell * 0.5f};
    b.homeBox[k] = static_cast<int>(b.squares.size());
    b.squares.push_back(box);
  }
  return b;
}

}  // namespace

float BoardGeometry::GroupRotation(Group g) {
  switch (g) {
    case TopArm: return 90;
    case RightArm: return 180;
    case BottomArm: return 270;
    default: return 0;
  }
}

eng::Vec2 BoardGeometry::Cell(float col, float row) { return {(col - 7) * kCell, (row - 7) * kCell}; }

const BoardGeometry& BoardGeometry::Get() {
  static const BoardGeometry board = Build();
  return board;
}
