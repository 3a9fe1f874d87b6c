/*
 * Declares the component behind the lobby's settings screen, which receives taps by button name
 * and keeps two switch pictures in step with the stored settings.
 */
#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Image;
}

// The lobby's settings screen: sound and vibration switches, share, and back.
class TambolaSettingController : public eng::Component {
 public:
  static constexpr char kShareText[] = "Play Tambola with Me! Download the mobile app and enjoy the game";
  static constexpr char kShareTitle[] = "Quilvo Games";

  static inline TambolaSettingController* Inst = nullptr;

  // An empty picture reference is skipped, and the setting still flips and is sent.
  eng::Ref<eng::Image> sound;
  eng::Ref<eng::Image> vibrate;

  void Awake() override;
  void OnDestroy() override;

  void OnClickBtn(const std::string& btnName);
};
