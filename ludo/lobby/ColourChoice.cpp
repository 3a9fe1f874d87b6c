/*
 * Keeps a group of radio images showing one choice. The colour radios are looked up under a panel,
 * and a pick then stores the colour's name and repaints the group through ChooseRadio, which other
 * radio groups can use as well.
 */
#include "ludo/lobby/ColourChoice.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

// `chosen` may belong to `group` too, so it is turned on last; in the other order it would end up
// off.
void ChooseRadio(std::initializer_list<eng::Ref<eng::Image>*> group, eng::Ref<eng::Image>& chosen) {
  for (auto* radio : group)
    if (auto* image = radio->get()) image->sprite = kRadioOff;
  if (auto* image = chosen.get()) image->sprite = kRadioOn;
}

void ColourChoice::Find(eng::GameObject* panel) {
  // A missing panel, object or image gives null, and painting later passes over that radio.
  auto image = [panel](const char* path) -> eng::Image* {
    auto* object = panel ? panel->Find(path) : nullptr;
    return object ? object->GetComponent<eng::Image>() : nullptr;
  };
  blueTokenBtn = image("ColorSelection/BlueToken/radioOnOff");
  redTokenBtn = image("ColorSelection/RedToken/radioOnOff");
  greenTokenBtn = image("ColorSelection/GreenToken/radioOnOff");
  yellowTokenBtn = image("ColorSelection/YellowToken/radioOnOff");
}

bool ColourChoice::Pick(const std::string& colour) {
  eng::Ref<eng::Image>* radio = colour == "blue"     ? &blueTokenBtn
                                : colour == "red"    ? &redTokenBtn
                                : colour == "green"  ? &greenTokenBtn
                                : colour == "yellow" ? &yellowTokenBtn
                                                     : nullptr;
  // An unknown name returns before anything is changed, so the earlier colour and its radio stand.
  if (!radio) return false;
  tokenName = colour;
  ChooseRadio({&blueTokenBtn, &redTokenBtn, &greenTokenBtn, &yellowTokenBtn}, *radio);
  return true;
}
