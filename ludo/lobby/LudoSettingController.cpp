/*
 * Flips the sound and vibration switches and shares the app, by the name of the pressed button. A
 * switch press reads the stored value, writes its opposite, changes the sprite and then sends the
 * new value to the server, without looking at an answer. Awake publishes the component in Inst and
 * stores both settings as on.
 */
#include "ludo/lobby/LudoSettingController.h"

#include "core/GS.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventManager.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "ludo/lobby/LobbyServices.h"
#include "shell/share/ShareController.h"
#include "shell/sound/SoundManager.h"

namespace {

void SetSprite(const eng::Ref<eng::Image>& image, const char* sprite) {
  if (auto* i = image.get()) i->sprite = sprite;
}

void SendSetting(const char* field, int value) {
  LobbyServices::Send([field, value](SocketEventManager& m) { return m.SendSettingEvent(field, value); });
}

}  // namespace

void LudoSettingController::Awake() {
  Inst = this;
  eng::Settings::SetInt(SettingsKeys::SOUND, 1);
  eng::Settings::SetInt(SettingsKeys::VIBRATE, 1);
}

void LudoSettingController::OnDestroy() {
  // A newer instance may have taken Inst already, and the old one must not clear it.
  if (Inst == this) Inst = nullptr;
}

void LudoSettingController::OnClickBtn(const std::string& btnName) {
  LobbyServices::Click();
  if (btnName == "Sound") {
    // With the 1 stored by Awake, the first press gives false here: 0 is stored, the off sprite is
    // set and "su" goes out as 0.
    const bool turnOn = eng::Settings::GetInt(SettingsKeys::SOUND) == 0;
    eng::Settings::SetInt(SettingsKeys::SOUND, turnOn ? 1 : 0);
    if (auto* sounds = SoundManager::Inst) sounds->OnMusic = turnOn;
    SetSprite(sound, turnOn ? "Dashboard/sound_on" : "Dashboard/sound_off");
    SendSetting("su", turnOn ? 1 : 0);
  } else if (btnName == "Vibration") {
    const bool turnOn = eng::Settings::GetInt(SettingsKeys::VIBRATE) == 0;
    eng::Settings::SetInt(SettingsKeys::VIBRATE, turnOn ? 1 : 0);
    SetSprite(vibrate, turnOn ? "Dashboard/vibrate_on" : "Dashboard/vibrate_off");
    SendSetting("vibrate", turnOn ? 1 : 0);
  } else if (btnName == "Share") {
    if (auto* share = ShareController::Inst)
      share->Share(kShareText, GS::Inst ? GS::Inst->playStoreLink : "", kShareTitle);
  }
}
