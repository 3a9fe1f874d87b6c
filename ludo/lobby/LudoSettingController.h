#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Image;
}

// The Ludo lobby's settings screen: sound and vibration switches (changed at once and told to
// the server), sharing the app, and the tutorial. Turns sound and vibration on each time the
// lobby loads. One per lobby scene.
class LudoSettingController : public eng::Component {
 public:
  static constexpr char kShareText[] = "Play Ludo with Me! Download the mobile app and enjoy the game";
  static constexpr char kShareTitle[] = "Quilvo Games";

  static inline LudoSettingController* Inst = nullptr;

  // Set in the scene.
  eng::Ref<eng::Image> sound;
  eng::Ref<eng::Image> vibrate;

  void Awake() override;
  void OnDestroy() override;

  void OnClickBtn(const std::string& btnName);
};
