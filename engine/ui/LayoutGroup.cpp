/*
 * Lays out a group's active children in two passes: the first works out each child's size and the
 * block they fill together, the second aligns that block inside the padding and places the
 * children one by one. Between the passes a group that fits its content resizes its own rectangle,
 * so the alignment uses the new inner size. Each run sets the children's anchors, size and
 * position again, so values set on them by hand do not last.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Placement.h"

namespace eng {

namespace {

// Anchors the child to the group's top-left corner and gives it a rectangle at (x, y) from
// there, y down.
void place(GameObject& child, float x, float y, Vec2 size) {
  RectTransform& t = child.rect();
  t.anchorMin = t.anchorMax = {0, 1};
  t.sizeDelta = size;
  // The pivot is the point that anchoredPosition moves, and y grows upwards there: a 100 by 40
  // child with a centred pivot, wanted at (10, 20), gets (60, -40).
  t.anchoredPosition = {x + t.pivot.x * size.x, -(y + (1 - t.pivot.y) * size.y)};
}

std::vector<GameObject*> laidOut(const GameObject& group) {
  std::vector<GameObject*> out;
  for (auto& child : group.children())
    if (child->activeSelf() && !child->destroyed()) out.push_back(child.get());
  return out;
}

}  // namespace

void LayoutGroup::Arrange() {
  GameObject& self = gameObject();
  Vec2 canvas = CurrentCanvas();
  Arrange(self.parent() ? Placement::Of(*self.parent(), canvas).rect : Rect{0, 0, canvas.x, canvas.y});
}

void LayoutGroup::Arrange(const Rect& parentRect) {
  GameObject& self = gameObject();
  auto children = laidOut(self);
  Rect own = self.rect().Layout(parentRect);
  float innerW = own.w - padding.left - padding.right, innerH = own.h - padding.top - padding.bottom;

  // Child sizes and the block they make together.
  std::vector<Vec2> sizes;
  int cols = 1;
  Vec2 block{0, 0};
  if (kind == Kind::Grid) {
    // n cells need n - 1 gaps, so one spacing is added above and below the division: an inner
    // width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. One column is
    // kept even when a single cell does not fit.
    cols = columns > 0 ? columns : std::max(1, static_cast<int>(std::floor((innerW + spacing) / (cellSize.x + spacing))));
    int n = static_cast<int>(children.size());
    // Rows round up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows. With fewer children than
    // columns the block is narrower, so a short single row is aligned as a whole.
    int usedCols = std::min(cols, n), rows = (n + cols - 1) / cols;
    block = {usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing, rows * cellSize.y + std::max(0, rows - 1) * spacing};
    sizes.assign(children.size(), cellSize);
  } else {
    bool column = kind == Kind::Vertical;
    for (auto* child : children) {
      Rect r = child->rect().Layout(own);
      Vec2 size{r.w, r.h};
      if (stretchChildren) (column ? size.x : size.y) = column ? innerW : innerH;
      sizes.push_back(size);
      float along = column ? size.y : size.x, across = column ? size.x : size.y;
      (column ? block.y : block.x) += along;
      (column ? block.x : block.y) = std::max(column ? block.x : block.y, across);
    }
    // The check matters because size() - 1 is unsigned and would wrap round to a huge number for
    // an empty group.
    if (!children.empty()) (column ? block.y : block.x) += spacing * static_cast<float>(children.size() - 1);
  }

  if (fitContent) {
    if (kind == Kind::Horizontal) {
      float want = padding.left + block.x + padding.right;
      // The difference is added to sizeDelta, not the size assigned, so whatever the anchors
      // already contribute to the width is kept.
      self.rect().sizeDelta.x += want - own.w;
      innerW = block.x;
    } else {
      float want = padding.top + block.y + padding.bottom;
      self.rect().sizeDelta.y += want - own.h;
      innerH = block.y;
    }
  }

  float x0 = padding.left + (innerW - block.x) * AlignX(childAlignment);
  float y0 = padding.top + (innerH - block.y) * AlignY(childAlignment);
  float along = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    Vec2 size = sizes[i];
    switch (kind) {
      case Kind::Grid: {
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        place(*children[i], x0 + col * (cellSize.x + spacing), y0 + row * (cellSize.y + spacing), size);
        break;
      }
      case Kind::Vertical:
        place(*children[i], x0 + (block.x - size.x) * AlignX(childAlignment), y0 + along, size);
        along += size.y + spacing;
        break;
      case Kind::Horizontal:
        place(*children[i], x0 + along, y0 + (block.y - size.y) * AlignY(childAlignment), size);
        along += size.x + spacing;
        break;
    }
  }
}

}  // namespace eng
