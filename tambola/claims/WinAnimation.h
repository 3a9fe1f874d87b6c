#pragma once
#include "engine/scene/Component.h"

// Spins its object by 5 degrees each frame while active: the burst behind a won prize.
class WinAnimation : public eng::Component {
 public:
  static constexpr float kStep = -5;

  void Update() override;
};
