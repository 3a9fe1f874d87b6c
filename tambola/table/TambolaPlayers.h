#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Text;
}

// One row of the table's player list.
class TambolaPlayers : public eng::Component {
 public:
  eng::Ref<eng::Text> userName;
  int SeatIndex = -1;

  void Awake() override;
};
