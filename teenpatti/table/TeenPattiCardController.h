#pragma once
#include <memory>
#include <string>

#include "engine/scene/Component.h"

// A card slot of a seat: what card it holds. The slot's own image shows the card.
class TeenPattiCardController : public eng::Component {
 public:
  bool wildorNot = false;
  std::string cardName;  // the code as received
  std::string type;
  int number = 0;
  bool active = false;

  std::shared_ptr<eng::Component> Clone() const override { return CloneAs<TeenPattiCardController>(*this); }
};
