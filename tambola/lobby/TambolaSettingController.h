#pragma once
#include <string>

#include "shell/kit/SettingsController.h"

// The Tambola lobby's settings screen, with its own back button ("Back").
class TambolaSettingController : public SettingsController {
 public:
  static constexpr char kShareText[] = "Play Tambola with Me! Download the mobile app and enjoy the game";

  static constexpr char kBack[] = "Back";

  static inline TambolaSettingController* Inst = nullptr;

  void Awake() override;
  void OnDestroy() override;

 protected:
  const char* ShareText() const override { return kShareText; }
  void OnOtherButton(const std::string& btnName) override;
};
