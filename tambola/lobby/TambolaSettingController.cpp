/*
 * Runs the lobby's settings screen, where a tap on a switch flips the stored value, changes the
 * switch's picture and sends the new value to the server. The values live in eng::Settings, and
 * the pictures and the sound manager are updated from what Toggle returns. Share and back are
 * handled by the same method, chosen by button name.
 */
#include "tambola/lobby/TambolaSettingController.h"

#include "core/GS.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventManager.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/invite/SendRequest.h"
#include "shell/share/ShareController.h"
#include "shell/sound/SoundManager.h"

namespace {

// Flips a stored 0/1 switch (anything but 0 counts as on) and returns the new value.
int Toggle(const char* key) {
  const int value = eng::Settings::GetInt(key) != 0 ? 0 : 1;
  eng::Settings::SetInt(key, value);
  return value;
}

void SetPicture(const eng::Ref<eng::Image>& image, const char* sprite) {
  if (auto* i = image.get()) i->sprite = sprite;
}

void SendSetting(const char* field, int value) {
  SendRequest("TambolaSettingController",
              [&](SocketEventManager& m) { return m.SendSettingEvent(field, value); });
}

}  // namespace

void TambolaSettingController::Awake() {
  Inst = this;
  // Every visit to the lobby turns both switches on again.
  eng::Settings::SetInt(SettingsKeys::SOUND, 1);
  eng::Settings::SetInt(SettingsKeys::VIBRATE, 1);
}

void TambolaSettingController::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

void TambolaSettingController::OnClickBtn(const std::string& btnName) {
  // The click is requested before the switch flips, so turning sound off still asks for it under
  // the old setting.
  if (auto* sounds = SoundManager::Inst) sounds->PlaySound(sounds->ButtonClick);
  if (btnName == "Sound") {
    const int value = Toggle(SettingsKeys::SOUND);
    // The running sound manager holds its own flag, so it is given the new value along with the
    // stored setting.
    if (auto* sounds = SoundManager::Inst) sounds->OnMusic = value == 1;
    SetPicture(sound, value ? "Dashboard/sound_on" : "Dashboard/sound_off");
    SendSetting("su", value);
  } else if (btnName == "Vibration") {
    const int value = Toggle(SettingsKeys::VIBRATE);
    SetPicture(vibrate, value ? "Dashboard/vibrate_on" : "Dashboard/vibrate_off");
    SendSetting("vibrate", value);
  } else if (btnName == "Share") {
    if (auto* share = ShareController::Inst)
      share->Share(kShareText, GS::Inst ? GS::Inst->playStoreLink : "", kShareTitle);
  } else if (btnName == "Back") {
    // The lobby's "Setting" button reverses these three steps: it sets the root back to 1, then
    // opens "BG" and "BackToHome".
    PanelAnimations::ClosePanelWithAnim(gameObject().Find("BG"));
    PanelAnimations::CloseButtonsWithAnim(gameObject().Find("BackToHome"));
    gameObject().rect().SetScale(0);
  }
}
