#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// One cell of the board of called numbers: its own image is the ring lit once the number is
// called, its first child the number text.
class NumberController : public eng::Component {
 public:
  enum class NumberState { NotDeal = 0, Deal = 1 };

  int Number = 0;
  eng::Ref<eng::Image> Ring;
  eng::Ref<eng::Text> numberText;
  NumberState numberState = NumberState::NotDeal;

  void Awake() override;
};
