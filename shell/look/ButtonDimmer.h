#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Button;
}

// Fades a button's whole object (its label and icons too) while the button is not usable, so an
// unusable button reads as such at a glance.
class ButtonDimmer : public eng::Component {
 public:
  static constexpr float kDimmed = 0.45f;

  void Update() override;
  std::shared_ptr<eng::Component> Clone() const override { return CloneAs<ButtonDimmer>(*this); }

 private:
  // Found once, not looked up every frame; a clone finds its own.
  eng::Ref<eng::Button> button_;
};
