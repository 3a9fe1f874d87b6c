#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace eng {

// Something drawn in its object's rectangle. A raycast target takes pointer input, so it also
// blocks what lies beneath it.
class Graphic : public Component {
 public:
  Color color = Color::White;
  bool raycastTarget = true;

 protected:
  Graphic(Color c, bool raycast) : color(c), raycastTarget(raycast) {}
};

}  // namespace eng
