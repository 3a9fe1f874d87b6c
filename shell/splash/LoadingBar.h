#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Image;
}

// A fill bar on its own object's image that runs up to full by itself from its first frame.
class LoadingBar : public eng::Component {
 public:
  float FillSpeed = 0.5f;  // fill per second
  float targetProgress = 0;
  eng::Ref<eng::Image> innerProgress;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Runs `newProgress` further than the fill shown now.
  void IncrementProgress(float newProgress);
};
