/*
 * Maps progress t to a position between two values. Evaluate handles the end itself and otherwise
 * scales the span by fraction's curve, which may leave 0..1 on the way.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas, each shifted to its own low point; neighbours meet at 1, as at t = 1 / 2.75,
// where 7.5625 * t * t is 1.
float outBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) return t -= 1.5f / 2.75f, 7.5625f * t * t + 0.75f;
  if (t < 2.5f / 2.75f) return t -= 2.25f / 2.75f, 7.5625f * t * t + 0.9375f;
  return t -= 2.625f / 2.75f, 7.5625f * t * t + 0.984375f;
}

// Fraction of the way from a to b.
float fraction(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Spring: {
      // Keeps 1 - t from going negative, since a fractional power of that is NaN.
      t = std::clamp(t, 0.0f, 1.0f);
      return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
    }
    case Ease::EaseOutQuad: return t * (2 - t);
    case Ease::EaseInOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::EaseOutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    // Dips below 0 first: t = 0.5 gives about -0.09.
    case Ease::EaseInBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::EaseOutBack: {
      float s = t - 1;
      return s * s * ((kBack + 1) * s + kBack) + 1;
    }
    case Ease::EaseInBounce: return 1 - outBounce(1 - t);
    case Ease::EaseOutBounce: return outBounce(t);
    // Each half runs a full bounce at double speed, and the halves meet at 0.5.
    case Ease::EaseInOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    case Ease::EaseOutElastic: {
      if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
      return std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * (2 * kPi) / 0.3f) + 1;
    }
  }
  return t;
}
}  // namespace

float Evaluate(Ease ease, float a, float b, float t) {
  if (t >= 1) return b;  // every curve ends exactly on its target
  return a + (b - a) * fraction(ease, t);
}

}  // namespace eng
