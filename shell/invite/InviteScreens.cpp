/*
 * Builds the object trees of the two invitation screens in code, then attaches a controller to
 * each and ties the buttons to it. Controllers and trees meet through object names:
 * InviteNotification looks its texts and icons up by path, so a renamed child here must be renamed
 * there too. Both builders make the children first and add the controller after them, so the paths
 * exist by the time it looks. What starts hidden is mostly set to scale 0 rather than made
 * inactive.
 */
#include "shell/invite/InviteScreens.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/invite/InviteFriendCell.h"
#include "shell/invite/InviteFriendsController.h"
#include "shell/invite/InviteNotification.h"
#include "shell/list/ScrollList.h"
#include "shell/look/ButtonBinding.h"
#include "shell/look/Widgets.h"

namespace {

constexpr eng::Vec2 kPanelSize{660, 1080};
constexpr eng::Vec2 kPopupSize{600, 700};
constexpr float kTabWidth = 290;
constexpr float kTabHeight = 84;

// Pins the object to its parent's top edge at full width: the anchors span 0 to 1 across, so a
// width delta of 0 means exactly the parent's width. The y axis points up, hence the negated
// `top`.
void StretchTop(eng::GameObject& object, float top, float height) {
  auto& rect = object.rect();
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.anchoredPosition = {0, -top};
  rect.sizeDelta = {0, height};
}

// A tab button and, under it, the marker that shows while its tab is selected.
void AddTab(eng::GameObject& strip, const char* action, const char* label, const char* marker, float x,
            bool selected) {
  auto* tab = MakeButton(strip, action, label, ButtonStyle::Neutral);
  // The tab takes the strip's top 84 units. The marker is centred at 94 and 8 high, so it covers
  // 90 to 98 and fits the strip's height of 104.
  tab->rect().Place({0.5f, 1}, {x, -kTabHeight / 2}, {kTabWidth, kTabHeight});
  auto* bar = MakePanel(strip, marker, Theme::Accent, 4);
  bar->rect().Place({0.5f, 1}, {x, -(kTabHeight + 10)}, {kTabWidth - 40, 8});
  bar->rect().SetScale(selected ? 1 : 0);
}

InviteFriendCell* MakeFriendCellTemplate(eng::GameObject& parent) {
  auto* cell = MakePanel(parent, "InviteFriendCell", Theme::PanelRaised, Theme::Corner / 2);
  // The template is a pattern for copies and not a row itself, so it stays inactive. Its label and
  // button are in place before InviteFriendCell is added, under the names that class declares.
  cell->SetActive(false);
  auto* name = MakeLabel(*cell, InviteFriendCell::kName, "", Theme::BodySize, Theme::Text, eng::Align::Left);
  name->GetComponent<eng::Text>()->wrap = false;
  // The button is 160 wide and centred 92 from the right edge, so it covers 12 to 172 from there;
  // ending the name at 200 leaves a gap of 28. With wrapping off, a long name stays on one line.
  name->rect().Fill(24, 0, 200, 0);
  auto* invite = MakeButton(*cell, InviteFriendCell::kInvite, "Invite", ButtonStyle::Primary);
  invite->rect().Place({1, 0.5f}, {-92, 0}, {160, 60});
  return cell->AddComponent<InviteFriendCell>();
}

// One line of the invitation's details: a caption, and a figure that may carry an icon.
eng::GameObject* AddDetail(eng::GameObject& info, const char* row, const char* caption, float y) {
  auto* line = info.AddChild(row);
  line->rect().Place({0.5f, 1}, {0, y}, {520, 60});
  auto* label = MakeLabel(*line, "Caption", caption, Theme::BodySize, Theme::TextMuted, eng::Align::Left);
  label->rect().Fill(20, 0, 280, 0);
  return line;
}

void AddFigure(eng::GameObject& line, const char* holder, const char* figure) {
  auto* box = line.AddChild(holder);
  // Starts at 240, just where the caption ends: the line is 520 wide and the caption keeps 280
  // free on its right. Inside the holder the icon takes 2 to 42 from the right edge, and the
  // figure stops at 54, so the two never overlap.
  box->rect().Fill(240, 0, 20, 0);
  auto* icon = box->AddChild("icon");
  // Coins are only the starting picture; InviteNotification sets the sprite again for each
  // invitation, finding it by the name "icon" under the holder.
  auto* image = icon->AddComponent<eng::Image>(InviteNotification::kCoinsIcon);
  image->raycastTarget = false;
  image->preserveAspect = true;
  icon->rect().Place({1, 0.5f}, {-22, 0}, {40, 40});
  auto* text = MakeLabel(*box, figure, "", Theme::BodySize, Theme::Accent, eng::Align::Right);
  text->GetComponent<eng::Text>()->bold = true;
  text->rect().Fill(0, 0, 54, 0);
}

}  // namespace

eng::GameObject* BuildInviteFriendsPanel(eng::GameObject& parent) {
  auto* panel = MakePopup(parent, "InviteFriendsPanel", "Invite Friends", kPanelSize, "Back");
  const float inset = Theme::Margin / 2, top = Theme::TitleBarHeight + 16;

  auto* strip = panel->AddChild("AllButtons");
  StretchTop(*strip, top, kTabHeight + 20);
  // The offsets are 155 either side of the middle, which leaves 20 between two tabs of 290. The
  // game tab is the one marked as selected at first.
  AddTab(*strip, InviteFriendsController::kFaceBookTab, "Facebook", "InviteFaceBook", -(kTabWidth / 2 + 10), false);
  AddTab(*strip, InviteFriendsController::kGameTab, "Players", "InviteGame", kTabWidth / 2 + 10, true);

  auto list = ScrollList::Make(*panel, "InviteFrndScreenScroll", eng::LayoutGroup::Kind::Grid, 10);
  // The strip ends 104 below `top`, so starting the list at 120 leaves 16 between them.
  list.object->rect().Fill(inset, top + kTabHeight + 36, inset, inset);
  list.layout->columns = 1;
  // Cells are 24 narrower than the viewport, so 12 on one side leaves 12 on the other and centres
  // them.
  list.layout->padding = {InviteFriendsController::kCellInset / 2, 0, 8, 8};

  // A child of the list object and not of its content, so the hint stays in place when the rows
  // scroll.
  auto* connect = MakePanel(*list.object, "ConnectFB", Theme::PanelRaised);
  connect->rect().Place({0.5f, 1}, {0, -110}, {560, 160});
  connect->rect().SetScale(0);
  auto* hint = MakeLabel(*connect, "Text", "Connect with Facebook to invite your friends", Theme::BodySize);
  hint->rect().Fill(24, 12, 24, 12);

  auto* controller = panel->AddComponent<InviteFriendsController>();
  controller->cellTemplate = MakeFriendCellTemplate(*panel);

  // These paths repeat the values of kFaceBookTab and kGameTab and are dereferenced unchecked, so
  // a changed constant must be changed here as well.
  for (const char* tab : {"AllButtons/FaceBook", "AllButtons/Game"})
    BindButton(*panel->Find(tab), *controller, &InviteFriendsController::OnClickButtons);
  OnTap(*panel->Find("TitleBar/Back"), *controller, &InviteFriendsController::onClickBackBtn);
  return panel;
}

eng::GameObject* BuildInviteNotification(eng::GameObject& parent) {
  auto* panel = MakeBackdrop(parent, "InviteNotification");
  // The panel itself stays at scale 1, so the closed popup is hidden in two parts: the backdrop
  // image is switched off here and the box is scaled to 0 below.
  panel->GetComponent<eng::Image>()->SetEnabled(false);

  auto* box = MakePanel(*panel, InviteNotification::kBox, Theme::Panel);
  box->rect().Place({0.5f, 0.5f}, {0, 0}, kPopupSize);
  box->rect().SetScale(0);

  auto* title = MakeLabel(*box, "Title", "Game Invitation", Theme::HeadingSize, Theme::Accent);
  title->GetComponent<eng::Text>()->bold = true;
  StretchTop(*title, 24, 56);
  auto* name = MakeLabel(*box, "Name", "", Theme::HeadingSize, Theme::Text);
  StretchTop(*name, 92, 56);
  auto* invites = MakeLabel(*box, "Invites", "invites you to a game", Theme::BodySize, Theme::TextMuted);
  StretchTop(*invites, 148, 40);

  // A corner of 44 is half of the 88 side, which rounds the panel into a circle.
  auto* timerBg = MakePanel(*box, "timerBg", Theme::Accent, 44);
  timerBg->rect().Place({0.5f, 1}, {0, -244}, {88, 88});
  auto* timer = MakeLabel(*timerBg, "timer", "", Theme::HeadingSize, Theme::TextOnAccent);
  timer->GetComponent<eng::Text>()->bold = true;
  timer->rect().Fill();

  auto* info = MakePanel(*box, "inviteInfoBG", Theme::PanelRaised, Theme::Corner / 2);
  info->rect().Place({0.5f, 1}, {0, -404}, {540, 210});
  // The three lines are 60 high and 65 apart, centred at 40, 105 and 170, so they cover 10 to 200
  // of the panel's 210.
  auto* mode = AddDetail(*info, "Mode", "Mode", -40);
  auto* modeText = MakeLabel(*mode, "modeNameText", "", Theme::BodySize, Theme::Text, eng::Align::Right);
  modeText->GetComponent<eng::Text>()->bold = true;
  modeText->rect().Fill(240, 0, 20, 0);
  AddFigure(*AddDetail(*info, "Entry", "Entry fee", -105), "EntryText", "Entrytxt");
  AddFigure(*AddDetail(*info, "Win", "Prize", -170), "WinText", "Wintxt");

  auto* decline = MakeButton(*box, "Decline", "Decline", ButtonStyle::Danger);
  decline->rect().Place({0.5f, 0}, {-140, 80}, {250, Theme::ButtonHeight});
  auto* accept = MakeButton(*box, "Accept", "Accept", ButtonStyle::Primary);
  accept->rect().Place({0.5f, 0}, {140, 80}, {250, Theme::ButtonHeight});

  auto* controller = panel->AddComponent<InviteNotification>();
  OnTap(*accept, *controller, &InviteNotification::OnClickAcceptButton);
  OnTap(*decline, *controller, &InviteNotification::OnClickDeclineButton);
  return panel;
}
