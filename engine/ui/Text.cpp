#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Fonts.h"

namespace eng {

Vec2 Text::PreferredSize(float width) const {
  // Wrapped drawing uses the whole units of the rectangle's width, so measure with the same.
  int wrapWidth = width > 0 ? std::max(1, static_cast<int>(std::floor(width))) : 0;
  return Fonts::Measure(text, fontSize, bold, wrapWidth);
}

}  // namespace eng
