#pragma once
#include <initializer_list>
#include <string>

#include "engine/scene/Object.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

// Radio images take "Dashboard/radio_on" when chosen and "Dashboard/radio_off" otherwise.
inline constexpr char kRadioOn[] = "Dashboard/radio_on";
inline constexpr char kRadioOff[] = "Dashboard/radio_off";

// Turns every radio of `group` off, then `chosen` on; missing images are skipped.
void ChooseRadio(std::initializer_list<eng::Ref<eng::Image>*> group, eng::Ref<eng::Image>& chosen);

// The colour radios of a set-up screen ("ColorSelection"/"BlueToken"/"radioOnOff", ...) and
// the colour chosen with them.
struct ColourChoice {
  eng::Ref<eng::Image> blueTokenBtn;
  eng::Ref<eng::Image> redTokenBtn;
  eng::Ref<eng::Image> greenTokenBtn;
  eng::Ref<eng::Image> yellowTokenBtn;
  std::string tokenName = "blue";

  // Finds the four radios under `panel`.
  void Find(eng::GameObject* panel);
  // A colour button ("blue", "red", "green", "yellow"): that radio on and the colour chosen.
  // False for any other name.
  bool Pick(const std::string& colour);
};
