#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "shell/look/ButtonBinding.h"
#include "shell/look/Widgets.h"

// Builders of the Ludo lobby's screens, on the shared widgets. Every screen of the lobby is a
// full-screen layer hidden at scale 0 that takes the taps beneath it, with its panels ("BG",
// ...) popping in at its centre and a round back button "BackToHome" in the top-left corner.
namespace LobbyLook {

inline constexpr float kSheetWidth = 660;

// A picture that keeps its proportions and lets taps through.
eng::GameObject* AddSprite(eng::GameObject& parent, const std::string& name, const std::string& sprite);
// A mode screen: a dark full-screen layer at scale 0.
eng::GameObject* MakeScreen(eng::GameObject& parent, const std::string& name);
// A panel of a screen at its centre, hidden at scale 0, with a title along its top.
eng::GameObject* MakeSheet(eng::GameObject& screen, const std::string& name, const std::string& title, float height);
// The screen's back button, hidden at scale 0 until the screen opens.
eng::GameObject* AddBackToHome(eng::GameObject& screen);
// An image-only tap target filling `parent`, named `action`.
eng::GameObject* AddHitArea(eng::GameObject& parent, const std::string& action);
// A choice in a row of choices: a rounded tile `name` with a radio image `radio` (sprite
// `sprite`), an optional icon, a caption and a tap target `action` over the whole tile.
eng::GameObject* AddChoice(eng::GameObject& row, const std::string& name, const std::string& radio,
                           const std::string& sprite, const std::string& action, const std::string& caption,
                           const std::string& icon = "");
// The four colour choices, "ColorSelection"/"BlueToken"/"radioOnOff" ... with buttons "blue" ...,
// blue chosen.
eng::GameObject* AddColourChoices(eng::GameObject& sheet, float y);
// A caption line above a group of choices.
eng::GameObject* AddCaption(eng::GameObject& sheet, const std::string& text, float y);
// The fee stepper: "MainIcon" with "EntryText" and the prize under "WinBG", between "MinusBtn"
// and "PlusBtn", all under a container named `name`.
eng::GameObject* AddFeeStepper(eng::GameObject& sheet, const std::string& name, float y);

// Binds the colour buttons under a row made by AddColourChoices.
template <class C>
void BindColourChoices(eng::GameObject* row, C* controller, void (C::*method)(const std::string&)) {
  for (const char* path : {"BlueToken/blue", "RedToken/red", "GreenToken/green", "YellowToken/yellow"})
    if (auto* button = row ? row->Find(path) : nullptr) BindButton(*button, *controller, method);
}

}  // namespace LobbyLook
