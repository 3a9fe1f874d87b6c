#pragma once

namespace eng {

enum class Ease {
  Linear,
  Spring,
  EaseOutQuad,
  EaseInOutSine,
  EaseOutExpo,
  EaseInBack,
  EaseOutBack,
  EaseInBounce,
  EaseOutBounce,
  EaseInOutBounce,
  EaseOutElastic,
};

// Position along a tween from a to b at t in 0..1 (some curves pass beyond b on the way).
float Evaluate(Ease ease, float a, float b, float t);

}  // namespace eng
