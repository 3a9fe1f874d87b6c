#pragma once
#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "tambola/claims/Prizes.h"

namespace eng {
class GameObject;
}

// The banner that tells the player another player has taken a prize: one object per prize and
// a spinning burst, shown for 2 s.
class TambolaAnimationsController : public eng::Component {
 public:
  static constexpr double kShowFor = 2;

  static inline TambolaAnimationsController* Inst = nullptr;

  // EarlyFive, TopLine, MiddleLine, BottomLine, FourCorners, FullHouse in Prize::All order.
  std::array<eng::Ref<eng::GameObject>, Prize::Count> prizes;
  eng::Ref<eng::GameObject> animator;

  void Awake() override;
  void OnDestroy() override;

  void setAnimations(const std::string& claim);
  void disableAnimatons();
};
