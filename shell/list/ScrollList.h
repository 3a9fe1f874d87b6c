#pragma once
#include <string>

#include "engine/ui/LayoutGroup.h"

namespace eng {
class GameObject;
class ScrollView;
}  // namespace eng

// A vertical scrolling list of server rows: an object `name` with a scroll view over its child
// "Viewport"/"Content", where the rows go, laid out by `layout` from the top down and growing
// with them. The list clips its rows even while its scroll view is disabled (a list still being
// filled), when it simply does not scroll.
struct ScrollList {
  eng::GameObject* object = nullptr;
  eng::ScrollView* scroll = nullptr;
  eng::GameObject* content = nullptr;
  eng::LayoutGroup* layout = nullptr;

  static ScrollList Make(eng::GameObject& parent, const std::string& name,
                         eng::LayoutGroup::Kind layout = eng::LayoutGroup::Kind::Vertical, float spacing = 14);
};
