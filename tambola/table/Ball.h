#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"

// One ball of the strip of last called numbers; slides right as newer balls arrive.
class Ball : public eng::Component {
 public:
  static constexpr float kStep = 60;
  static constexpr float kMoveTime = 0.2f;

  eng::RectTransform* transformPos = nullptr;

  void Awake() override;
  void BallMovement();
  void OpenMenuSlider(eng::Vec2 val);
};
