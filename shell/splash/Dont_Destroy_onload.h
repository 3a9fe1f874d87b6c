#pragma once
#include "engine/scene/Component.h"

// Keeps the first start-up scene's app-wide object alive across scene loads. A later keeper
// (a copy of that object, or one in another scene) does nothing and ends with its scene.
class Dont_Destroy_onload : public eng::Component {
 public:
  static inline Dont_Destroy_onload* Inst = nullptr;

  void Start() override;
  void OnDestroy() override;
};
