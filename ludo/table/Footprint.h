#pragma once
#include "engine/scene/Component.h"

// A footprint left on a square; it removes itself after its time, whoever made it.
class Footprint : public eng::Component {
 public:
  explicit Footprint(float seconds = 0.4f) : left_(seconds) {}
  std::shared_ptr<eng::Component> Clone() const override { return CloneAs<Footprint>(*this); }
  void Update() override;

 private:
  float left_;
};
