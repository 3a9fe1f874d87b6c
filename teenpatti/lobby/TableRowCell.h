#pragma once
#include <memory>
#include <string>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Text;
}

// One table of a lobby list: its number, boot, pot limit and seats, and a play button
// ("PlayNowBtn"). Finds its texts among its own children when it wakes, so a copy never points at
// the template's.
class TableRowCell : public eng::Component {
 public:
  static constexpr char kPlay[] = "PlayNowBtn";

  eng::Ref<eng::Text> seriesNo, tableAmount, stake, maxPlayers;

  void Awake() override;
  // Fills the row from a list entry; throws when a key is missing.
  virtual void Show(int index, const EventEnvelope& entry);
  // The row's play button.
  virtual void OnClickPlayNowBtn() = 0;

 protected:
  // "PLAYTP" with this row's boot and `mode`; false when the boot is no whole number.
  bool SendPlay(const std::string& mode) const;
};
