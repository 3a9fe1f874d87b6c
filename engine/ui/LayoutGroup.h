#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/Align.h"

namespace eng {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Arranges its active children in a column, a row or a grid, in sibling order. Children are
// anchored to the group's top-left corner; their own size is kept unless stretched (or, in a
// grid, set to the cell size). With fitContent the group's own height (column, grid) or width
// (row) follows its children, as a scroll list's content needs.
class LayoutGroup : public Component {
 public:
  enum class Kind { Vertical, Horizontal, Grid };

  LayoutGroup() = default;
  explicit LayoutGroup(Kind k, float spacing_ = 0) : kind(k), spacing(spacing_) {}

  Kind kind = Kind::Vertical;
  float spacing = 0;
  Padding padding;
  Align childAlignment = Align::TopLeft;
  // Column: children take the full inner width. Row: the full inner height.
  bool stretchChildren = false;
  bool fitContent = false;
  // Grid only.
  Vec2 cellSize{100, 100};
  int columns = 0;  // 0: as many as fit the inner width

  // Places the children now (also done every frame and before each draw).
  void Arrange();
  // The same, given the layout rectangle of the group's parent.
  void Arrange(const Rect& parentRect);

  void Update() override { Arrange(); }
  void AddLook(LookHash& look) const override {
    look.Add(kind, spacing, padding.left, padding.right, padding.top, padding.bottom, childAlignment, stretchChildren,
             fitContent, cellSize, columns);
  }
  std::shared_ptr<Component> Clone() const override { return CloneAs<LayoutGroup>(*this); }
};

}  // namespace eng
