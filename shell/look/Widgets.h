#pragma once
#include <functional>
#include <string>

#include "engine/scene/Math.h"
#include "engine/ui/Align.h"
#include "engine/ui/Color.h"
#include "shell/look/Theme.h"

namespace eng {
class GameObject;
}

// Small builders of the shared widgets. Each adds a child to `parent` and returns it; the caller
// places it (rect().Place / Fill). Buttons are named by their action text, which the screens'
// button handlers compare.

enum class ButtonStyle { Primary, Secondary, Danger, Neutral, Accent };

// A rounded surface.
eng::GameObject* MakePanel(eng::GameObject& parent, const std::string& name, eng::Color color = Theme::Panel,
                           float corner = Theme::Corner);
// A full-screen surface behind a screen's content.
eng::GameObject* MakeBackground(eng::GameObject& parent, eng::Color color = Theme::Background);
// A line of text, not a tap target.
eng::GameObject* MakeLabel(eng::GameObject& parent, const std::string& name, const std::string& text,
                           int fontSize = Theme::BodySize, eng::Color color = Theme::Text,
                           eng::Align align = eng::Align::Center);
// A button named `action` with a child "Label" showing `label` ("" shows the action text).
eng::GameObject* MakeButton(eng::GameObject& parent, const std::string& action, const std::string& label = "",
                            ButtonStyle style = ButtonStyle::Primary);
// A one-line text box with its placeholder; a password field shows dots.
eng::GameObject* MakeInput(eng::GameObject& parent, const std::string& name, const std::string& placeholder,
                           bool password = false);
// A full-screen dark image that takes every tap beneath a popup.
eng::GameObject* MakeBackdrop(eng::GameObject& parent, const std::string& name);
// A box of `size` centred in `parent`, hidden at scale 0, with a title bar ("Title"), a close
// button named `closeAction` in its top-right corner and a "Content" area below the title.
eng::GameObject* MakePopup(eng::GameObject& parent, const std::string& name, const std::string& title,
                           eng::Vec2 size, const std::string& closeAction = "Close");

// Routes the button's clicks to a screen's one handler, which gets the button's name.
void BindAction(eng::GameObject& button, std::function<void(const std::string&)> handler);

// The colour of a button style.
eng::Color ButtonColor(ButtonStyle style);
