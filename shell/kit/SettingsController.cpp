/*
 * Routes the settings screen's buttons by name. A switch press goes through Flip, which changes
 * the store and tells the server, and the value it returns then sets the picture and, for sound,
 * SoundManager's OnMusic. Awake writes both switches as on, so a choice lasts only until the
 * screen next wakes.
 */
#include "shell/kit/SettingsController.h"

#include "core/GS.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventManager.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "shell/kit/LobbyServices.h"
#include "shell/kit/SendRequest.h"
#include "shell/share/ShareController.h"
#include "shell/sound/SoundManager.h"

namespace {

void SetSprite(const eng::Ref<eng::Image>& image, const char* sprite) {
  if (auto* i = image.get()) i->sprite = sprite;
}

}  // namespace

void SettingsController::Awake() {
  eng::Settings::SetInt(SettingsKeys::SOUND, 1);
  eng::Settings::SetInt(SettingsKeys::VIBRATE, 1);
}

void SettingsController::OnClickBtn(const std::string& btnName) {
  // Asked for before the switch flips, so the click still follows the old sound setting.
  LobbyServices::Click();
  if (btnName == kSound) {
    const int value = Flip(SettingsKeys::SOUND, "su");
    if (auto* sounds = SoundManager::Inst) sounds->OnMusic = value == 1;
    SetSprite(sound, value ? "Dashboard/sound_on" : "Dashboard/sound_off");
  } else if (btnName == kVibration) {
    const int value = Flip(SettingsKeys::VIBRATE, "vibrate");
    SetSprite(vibrate, value ? "Dashboard/vibrate_on" : "Dashboard/vibrate_off");
  } else if (btnName == kShare) {
    if (auto* share = ShareController::Inst)
      share->Share(ShareText(), GS::Inst ? GS::Inst->playStoreLink : "", kShareTitle);
  } else if (btnName != kTutorial) {
    OnOtherButton(btnName);
  }
}

void SettingsController::OnOtherButton(const std::string&) {}

int SettingsController::Flip(const char* key, const char* field) const {
  // A stored 5 counts as on and becomes 0; a stored 0 becomes 1.
  const int value = eng::Settings::GetInt(key) != 0 ? 0 : 1;
  eng::Settings::SetInt(key, value);
  // Sent whatever the link's state: the store has changed already.
  SendRequest("SettingsController", [field, value](SocketEventManager& m) { return m.SendSettingEvent(field, value); });
  return value;
}
