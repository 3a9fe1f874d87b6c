/*
 * Makes the lobby's recurring pieces out of the shared widgets: layers, sheets, back buttons,
 * choice tiles and the fee stepper. The functions just build and place objects and return the
 * outermost one; the caller binds the taps, finding inner parts by the names given here. Those
 * names are therefore a contract with the screen builders and controllers. Offsets count from the
 * anchor given with them, with y growing upwards, so a negative y under a top anchor goes down
 * into the parent.
 */
#include "ludo/lobby/LobbyLook.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/lobby/ColourChoice.h"
#include "shell/kit/PopupKit.h"

namespace LobbyLook {

eng::GameObject* AddSprite(eng::GameObject& parent, const std::string& name, const std::string& sprite) {
  auto* object = parent.AddChild(name);
  auto* image = object->AddComponent<eng::Image>(sprite);
  image->raycastTarget = false;
  image->preserveAspect = true;
  return object;
}

eng::GameObject* MakeScreen(eng::GameObject& parent, const std::string& name) {
  auto* screen = MakeBackdrop(parent, name);
  screen->rect().SetScale(0);
  return screen;
}

// The sheet has a scale of its own besides the screen's, so that it can pop in after the layer is
// up; it stays unseen until both are raised.
eng::GameObject* MakeSheet(eng::GameObject& screen, const std::string& name, const std::string& title, float height) {
  auto* sheet = MakePanel(screen, name, Theme::Panel, 28);
  sheet->rect().Place({0.5f, 0.5f}, {0, -30}, {kSheetWidth, height});
  sheet->rect().SetScale(0);
  auto* band = MakePanel(*sheet, "TitleBand", Theme::PanelRaised, 28);
  // Anchored to both top corners, the band takes the sheet's width, so the 0 in sizeDelta means no
  // difference from it. The pivot at the top edge makes its height of 100 grow downwards.
  band->rect().anchorMin = {0, 1};
  band->rect().anchorMax = {1, 1};
  band->rect().pivot = {0.5f, 1};
  band->rect().sizeDelta = {0, 100};
  auto* heading = MakeLabel(*band, "Title", title, Theme::HeadingSize, Theme::Accent);
  heading->GetComponent<eng::Text>()->bold = true;
  heading->rect().Fill(20, 0, 20, 0);
  return sheet;
}

eng::GameObject* AddBackToHome(eng::GameObject& screen) {
  auto* back = MakeButton(screen, PopupKit::kBackToHome, "", ButtonStyle::Neutral);
  back->rect().Place({0, 1}, {70, -70}, {96, 96});
  // Half of 96, which makes the square button round.
  back->GetComponent<eng::Image>()->cornerRadius = 48;
  // The button comes with a label; the arrow stands in for it.
  back->Find("Label")->SetActive(false);
  AddSprite(*back, "Arrow", "Dashboard/ic_back")->rect().Fill(18, 18, 18, 18);
  back->rect().SetScale(0);
  return back;
}

eng::GameObject* AddHitArea(eng::GameObject& parent, const std::string& action) {
  auto* area = parent.AddChild(action);
  area->AddComponent<eng::Button>();
  area->rect().Fill();
  return area;
}

// An empty `icon` selects the layout: without one the radio stands large beside the caption, with
// one it moves to the corner over the picture. `action` names the tap target and `name` the tile,
// so both are needed to find the button, as in "BlueToken/blue".
eng::GameObject* AddChoice(eng::GameObject& row, const std::string& name, const std::string& radio,
                           const std::string& sprite, const std::string& action, const std::string& caption,
                           const std::string& icon) {
  auto* tile = MakePanel(row, name, Theme::PanelRaised, 18);
  auto* mark = AddSprite(*tile, radio, sprite);
  if (icon.empty()) {
    // A radio and its caption side by side.
    mark->rect().Place({0, 0.5f}, {40, 0}, {48, 48});
    // The radio ends at 40 + 24 = 64, so the inset of 78 leaves 14 before the text.
    MakeLabel(*tile, "Caption", caption, Theme::BodySize, Theme::Text, eng::Align::Left)->rect().Fill(78, 0, 10, 0);
  } else {
    // A picture with the radio in its corner and the caption, if any, below.
    mark->rect().Place({0, 1}, {30, -30}, {40, 40});
    // The 48 at the bottom match the caption, which is 44 high and starts 4 above the edge.
    AddSprite(*tile, "Icon", icon)->rect().Fill(36, 14, 36, caption.empty() ? 14 : 48);
    if (!caption.empty()) {
      auto* label = MakeLabel(*tile, "Caption", caption, Theme::SmallSize, Theme::Text);
      label->rect().anchorMin = {0, 0};
      label->rect().anchorMax = {1, 0};
      label->rect().pivot = {0.5f, 0};
      // The width is relative to the tile: 12 less, 6 on each side.
      label->rect().sizeDelta = {-12, 44};
      label->rect().anchoredPosition = {0, 4};
    }
  }
  // Added last, so that the target lies over the tile's pictures and text.
  AddHitArea(*tile, action);
  return tile;
}

eng::GameObject* AddCaption(eng::GameObject& sheet, const std::string& text, float y) {
  // The text is part of the name, which keeps several captions on one sheet apart.
  auto* caption = MakeLabel(sheet, "Caption_" + text, text, Theme::BodySize, Theme::TextMuted, eng::Align::Left);
  caption->rect().Place({0.5f, 1}, {0, y}, {kSheetWidth - 80, 44});
  return caption;
}

// The tile and action names must match the paths in BindColourChoices, which skips a path it does
// not find, leaving that colour without a response.
eng::GameObject* AddColourChoices(eng::GameObject& sheet, float y) {
  auto* row = sheet.AddChild("ColorSelection");
  row->rect().Place({0.5f, 1}, {0, y}, {kSheetWidth - 60, 130});
  const struct {
    const char* name;
    const char* action;
  } colours[] = {{"BlueToken", "blue"}, {"RedToken", "red"}, {"GreenToken", "green"}, {"YellowToken", "yellow"}};
  for (int i = 0; i < 4; ++i) {
    const std::string colour = colours[i].action;
    // The action is also the end of the sprite's name: "blue" shows "Dashboard/token_blue".
    auto* tile = AddChoice(*row, colours[i].name, "radioOnOff", i == 0 ? kRadioOn : kRadioOff, colour, "",
                           "Dashboard/token_" + colour);
    // Centres at 75, 225, 375 and 525 in a row 600 wide; tiles of 138 leave gaps of 12.
    tile->rect().Place({0, 0.5f}, {75 + i * 150.0f, 0}, {138, 130});
  }
  return row;
}

// Nothing is bound here; the caller looks up "PlusBtn" and "MinusBtn" and ties them to its own
// controller.
eng::GameObject* AddFeeStepper(eng::GameObject& sheet, const std::string& name, float y) {
  auto* stepper = sheet.AddChild(name);
  stepper->rect().Place({0.5f, 1}, {0, y}, {kSheetWidth - 60, 200});
  auto* minus = MakeButton(*stepper, "MinusBtn", "-", ButtonStyle::Danger);
  minus->rect().Place({0, 0.5f}, {56, 0}, {96, 96});
  minus->GetComponent<eng::Image>()->cornerRadius = 48;
  auto* plus = MakeButton(*stepper, "PlusBtn", "+", ButtonStyle::Primary);
  plus->rect().Place({1, 0.5f}, {-56, 0}, {96, 96});
  plus->GetComponent<eng::Image>()->cornerRadius = 48;

  auto* icon = MakePanel(*stepper, "MainIcon", Theme::BackgroundDeep, 24);
  // The round buttons end 104 from each side and this panel starts at 115, so widening it by more
  // than 22 makes them overlap.
  icon->rect().Place({0.5f, 0.5f}, {0, 0}, {370, 200});
  // The dash stands for a fee until one is shown.
  auto* entry = MakeLabel(*icon, "EntryText", "Entry : -", Theme::HeadingSize, Theme::Accent);
  entry->GetComponent<eng::Text>()->bold = true;
  entry->rect().Place({0.5f, 1}, {0, -42}, {350, 60});
  auto* win = MakePanel(*icon, "WinBG", Theme::PanelRaised, 28);
  win->rect().Place({0.5f, 0}, {0, 44}, {320, 64});
  auto* prize = MakeLabel(*win, "WinText", "-", Theme::BodySize, Theme::Text, eng::Align::Left);
  // The trophy ends at 38 + 26 = 64, and the text starts 12 after it.
  prize->rect().Fill(76, 0, 16, 0);
  AddSprite(*win, "Trophy", "Dashboard/trophy")->rect().Place({0, 0.5f}, {38, 0}, {52, 52});
  auto* label = MakeLabel(*icon, "WinCaption", "You can win", Theme::SmallSize, Theme::TextMuted);
  label->rect().Place({0.5f, 0}, {0, 98}, {200, 34});
  return stepper;
}

}  // namespace LobbyLook
