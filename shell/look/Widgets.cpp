/*
 * Assembles the shared widgets from a few layers: a panel is a child with a coloured, rounded
 * image, and backgrounds, backdrops, buttons, inputs and popups are panels with more components or
 * children added. The builders set default sizes and colours, which the caller may override
 * through the returned object. Clicks are wired separately by BindAction, which needs the Button
 * component that MakeButton adds.
 */
#include "shell/look/Widgets.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/look/ButtonDimmer.h"

namespace {

eng::Image* AddSurface(eng::GameObject& object, eng::Color color, float corner) {
  auto* image = object.AddComponent<eng::Image>(color);
  image->cornerRadius = corner;
  return image;
}

}  // namespace

eng::Color ButtonColor(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Primary: return Theme::Primary;
    case ButtonStyle::Secondary: return Theme::Secondary;
    case ButtonStyle::Danger: return Theme::Danger;
    case ButtonStyle::Neutral: return Theme::Neutral;
    case ButtonStyle::Accent: return Theme::Accent;
  }
  // Reached only by a value outside the named styles; a new style needs its own case above, or it
  // turns out Primary green.
  return Theme::Primary;
}

eng::GameObject* MakePanel(eng::GameObject& parent, const std::string& name, eng::Color color, float corner) {
  auto* panel = parent.AddChild(name);
  AddSurface(*panel, color, corner);
  return panel;
}

eng::GameObject* MakeBackground(eng::GameObject& parent, eng::Color color) {
  // Corner 0 keeps the surface square, so nothing shows through at the corners of the screen.
  auto* background = MakePanel(parent, "Background", color, 0);
  background->rect().Fill();
  return background;
}

eng::GameObject* MakeLabel(eng::GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                           eng::Color color, eng::Align align) {
  auto* label = parent.AddChild(name);
  label->AddComponent<eng::Text>(text, fontSize, color, align);
  return label;
}

eng::GameObject* MakeButton(eng::GameObject& parent, const std::string& action, const std::string& label,
                            ButtonStyle style) {
  auto* button = MakePanel(parent, action, ButtonColor(style));
  button->rect().sizeDelta = {360, Theme::ButtonHeight};
  button->AddComponent<eng::Button>();
  button->AddComponent<ButtonDimmer>();
  // Accent is a light yellow, so its caption takes the dark text colour; the other styles use the
  // light one.
  eng::Color textColor = style == ButtonStyle::Accent ? Theme::TextOnAccent : Theme::Text;
  auto* text = MakeLabel(*button, "Label", label.empty() ? action : label, Theme::ButtonSize, textColor);
  text->GetComponent<eng::Text>()->bold = true;
  text->rect().Fill(12, 6, 12, 6);
  return button;
}

eng::GameObject* MakeInput(eng::GameObject& parent, const std::string& name, const std::string& placeholder,
                           bool password) {
  auto* input = MakePanel(parent, name, Theme::InputBox, Theme::Corner / 2);
  input->rect().sizeDelta = {520, Theme::InputHeight};
  auto* field = input->AddComponent<eng::InputField>(placeholder);
  field->password = password;
  field->fontSize = Theme::BodySize;
  field->textColor = Theme::TextOnLight;
  field->placeholderColor = Theme::Placeholder;
  return input;
}

eng::GameObject* MakeBackdrop(eng::GameObject& parent, const std::string& name) {
  auto* backdrop = MakePanel(parent, name, Theme::Backdrop, 0);
  backdrop->rect().Fill();
  return backdrop;
}

eng::GameObject* MakePopup(eng::GameObject& parent, const std::string& name, const std::string& title,
                           eng::Vec2 size, const std::string& closeAction) {
  auto* box = MakePanel(parent, name, Theme::Panel);
  box->rect().Place({0.5f, 0.5f}, {0, 0}, size);
  // Starts hidden; the caller has to raise the scale to show the popup.
  box->rect().SetScale(0);

  auto* bar = MakePanel(*box, "TitleBar", Theme::PanelRaised);
  // The anchors span the parent's whole top edge, so a width delta of 0 means full width, and the
  // pivot at the top makes the bar hang down inside the box.
  bar->rect().anchorMin = {0, 1};
  bar->rect().anchorMax = {1, 1};
  bar->rect().pivot = {0.5f, 1};
  bar->rect().sizeDelta = {0, Theme::TitleBarHeight};
  auto* heading = MakeLabel(*bar, "Title", title, Theme::HeadingSize, Theme::Accent);
  heading->GetComponent<eng::Text>()->bold = true;
  // Keeps 72 + 24 = 96 units free on both sides: the right side clears the close button, and the
  // equal left side keeps the title centred.
  heading->rect().Fill(Theme::CloseSize + 24, 0, Theme::CloseSize + 24, 0);

  auto* close = MakeButton(*bar, closeAction, "X", ButtonStyle::Danger);
  // The offset is 72 / 2 + 12 = 48 units in from the right edge, so the button ends 12 units short
  // of it. The corner radius of half its size makes it round.
  close->rect().Place({1, 0.5f}, {-(Theme::CloseSize / 2 + 12), 0}, {Theme::CloseSize, Theme::CloseSize});
  close->GetComponent<eng::Image>()->cornerRadius = Theme::CloseSize / 2;

  auto* content = box->AddChild("Content");
  // The top inset is the bar's 96 units plus a gap of 16, so content starts 112 units below the
  // box's top.
  content->rect().Fill(Theme::Margin / 2, Theme::TitleBarHeight + 16, Theme::Margin / 2, Theme::Margin / 2);
  return box;
}

void BindAction(eng::GameObject& button, std::function<void(const std::string&)> handler) {
  auto* clickable = button.GetComponent<eng::Button>();
  if (!clickable) {
    eng::LogError("BindAction: " + button.path() + " is not a button");
    return;
  }
  // The name is copied at binding, so renaming the object later does not change what the handler
  // receives. Each call adds a subscription and does not replace an earlier one.
  clickable->onClick.Subscribe([name = button.name(), handler = std::move(handler)] { handler(name); });
}
