#pragma once

#include "shell/kit/SettingsController.h"

// The Ludo lobby's settings screen; its back button is the lobby's "BackToHome". One per lobby
// scene.
class LudoSettingController : public SettingsController {
 public:
  static constexpr char kShareText[] = "Play Ludo with Me! Download the mobile app and enjoy the game";

  static inline LudoSettingController* Inst = nullptr;

  void Awake() override;
  void OnDestroy() override;

 protected:
  const char* ShareText() const override { return kShareText; }
};
