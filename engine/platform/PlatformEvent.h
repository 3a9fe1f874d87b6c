#pragma once
#include <string>

#include "engine/scene/Math.h"

namespace eng {

// What the window (or a test) reports to the engine, positions in canvas units.
struct PlatformEvent {
  enum class Type { Quit, Pause, Resume, PointerDown, PointerMove, PointerUp, Wheel, TextInput, Backspace, Enter, Back };
  Type type = Type::Quit;
  Vec2 position{};
  float wheel = 0;
  std::string text;
};

}  // namespace eng
