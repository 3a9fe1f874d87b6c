#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Image;
}

// A lobby's settings screen: the sound and vibration switches (changed in the store at once and
// told to the server), sharing the app and the tutorial. Anything but 0 stored counts as on.
// Both switches are turned on each time the screen wakes, that is each time its lobby loads.
// A game's lobby gives the share text and may handle buttons of its own screen.
class SettingsController : public eng::Component {
 public:
  static constexpr char kShareTitle[] = "Quilvo Games";
  // The buttons' names, shared with the scenes that build the screen.
  static constexpr char kSound[] = "Sound";
  static constexpr char kVibration[] = "Vibration";
  static constexpr char kShare[] = "Share";
  static constexpr char kTutorial[] = "Tutorial";

  // Set in the scene.
  eng::Ref<eng::Image> sound;
  eng::Ref<eng::Image> vibrate;

  void Awake() override;

  void OnClickBtn(const std::string& btnName);

 protected:
  virtual const char* ShareText() const = 0;
  // A button of this screen other than the switches, share and tutorial.
  virtual void OnOtherButton(const std::string& btnName);

 private:
  // Flips the stored switch and tells the server; the new value, 1 on or 0 off.
  int Flip(const char* key, const char* field) const;
};
