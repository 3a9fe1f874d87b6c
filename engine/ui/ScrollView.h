#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {

class GameObject;

// Its object's rectangle is a viewport that clips what is drawn (and tapped) inside it; the
// child at `contentPath` moves under drags and the wheel, held so that it never leaves a gap
// at either end. Content smaller than the viewport rests at the top (left).
class ScrollView : public Component {
 public:
  ScrollView() = default;
  explicit ScrollView(bool vertical_, bool horizontal_ = false) : vertical(vertical_), horizontal(horizontal_) {}

  bool vertical = true;
  bool horizontal = false;
  std::string contentPath = "Content";
  // Canvas units moved per wheel notch.
  float wheelStep = 60;

  GameObject* content() const;
  // Moves the content by a screen distance (y down), as a drag does, then clamps.
  void ScrollBy(Vec2 screenDelta);
  // x: 0 left .. 1 right; y: 1 top .. 0 bottom. 0 (x) and 1 (y) when the content fits.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  // Pulls the content back inside its bounds.
  void Clamp();

  void Update() override { Clamp(); }
  std::shared_ptr<Component> Clone() const override { return CloneAs<ScrollView>(*this); }
};

}  // namespace eng
