/*
 * Tests for NaN first, because std::clamp would hand it back unchanged.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Image::clampedFill() const { return std::isnan(fillAmount) ? 0 : std::clamp(fillAmount, 0.0f, 1.0f); }

}  // namespace eng
