/*
 * Builds the statistics popup as an object tree: a column of caption-and-figure rows above a Share
 * button. Each row's figure text is handed to the StatisticsController on the popup, so the
 * controller can write the figures without searching the tree. Until it does, the rows show a
 * dash.
 */
#include "shell/stats/StatisticsPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "shell/look/ButtonBinding.h"
#include "shell/look/Widgets.h"
#include "shell/stats/StatisticsController.h"

namespace {

constexpr eng::Vec2 kSize{620, 640};
constexpr float kRowHeight = 62;
constexpr char kNotYet[] = "-";

// A caption on the left and its figure on the right; returns the figure's text.
eng::Text* AddRow(eng::GameObject& rows, const char* name, const char* caption) {
  auto* row = MakePanel(rows, std::string(name) + "Row", Theme::PanelRaised, Theme::Corner / 2);
  // The width stays 0 because the layout group stretches its children. The five rows and the four
  // gaps of 10 between them need 5 * 62 + 40 = 350 in height.
  row->rect().sizeDelta = {0, kRowHeight};
  auto* label = MakeLabel(*row, "Caption", caption, Theme::BodySize, Theme::TextMuted, eng::Align::Left);
  label->rect().Fill(24, 0, 300, 0);
  auto* value = MakeLabel(*row, name, kNotYet, Theme::BodySize, Theme::Text, eng::Align::Right);
  value->rect().Fill(240, 0, 24, 0);
  auto* text = value->GetComponent<eng::Text>();
  text->bold = true;
  // The row's height is fixed, so a long figure has to stay on one line.
  text->wrap = false;
  return text;
}

}  // namespace

eng::GameObject* BuildStatisticsPopup(eng::GameObject& parent) {
  auto* popup = MakePopup(parent, "StatisticsPopup", "Statistics", kSize, "Close");
  auto* content = popup->Find("Content");

  auto* rows = content->AddChild("Figures");
  // The bottom inset keeps the rows off the Share button, which takes the lowest ButtonHeight of
  // the content, and leaves a gap of 20 above it.
  rows->rect().Fill(0, 0, 0, Theme::ButtonHeight + 20);
  auto* layout = rows->AddComponent<eng::LayoutGroup>(eng::LayoutGroup::Kind::Vertical, 10.0f);
  layout->stretchChildren = true;

  auto* controller = popup->AddComponent<StatisticsController>();
  controller->userName = AddRow(*rows, "UserName", "Name");
  controller->chips = AddRow(*rows, "Chips", "Chips");
  controller->nationality = AddRow(*rows, "Country", "Country");
  controller->win = AddRow(*rows, "Win", "Games won");
  controller->lose = AddRow(*rows, "Lose", "Games lost");

  auto* share = MakeButton(*content, "Share", "Share", ButtonStyle::Secondary);
  share->rect().Place({0.5f, 0}, {0, Theme::ButtonHeight / 2}, {320, Theme::ButtonHeight});
  OnTap(*share, *controller, &StatisticsController::OnShareClick);
  OnTap(*popup->Find("TitleBar/Close"), *controller, &StatisticsController::onClickClose);
  return popup;
}
