#pragma once
#include <string>

#include "engine/scene/Math.h"
#include "engine/ui/Color.h"

namespace eng {
class GameObject;
}

// The Teen Patti screens' colours and their one picture builder.
struct TeenPattiLook {
  static constexpr eng::Color Gold{246, 200, 90, 255};
  static constexpr eng::Color Plate{18, 14, 24, 225};
  static constexpr eng::Color Deep{30, 12, 22, 255};

  // A sprite at `position` from the parent's centre, keeping its proportions; not a tap target.
  static eng::GameObject* Picture(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                                  eng::Vec2 position, eng::Vec2 size, eng::Color color = eng::Color::White);
};
