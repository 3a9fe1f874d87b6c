/*
 * Builds the object trees that the Tambola screens share: pictures, dialogs, sheets, the chips
 * pill and player rows. Larger builders are made from smaller ones: ExitPopup fills a Dialog,
 * Sheet carries a CoinPill, and PictureButton is a Picture turned into a tap target. Dialogs and
 * sheets come back hidden and with their buttons unbound, so the caller wires and opens them.
 * Object names and child order matter, because parts are found by them later.
 */
#include "tambola/TambolaLook.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/kit/PopupKit.h"
#include "shell/look/Widgets.h"
#include "shell/picture/IMGLoader.h"

eng::GameObject* TambolaLook::Picture(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                                      eng::Vec2 at, eng::Vec2 size) {
  auto* object = parent.AddChild(name);
  auto* image = object->AddComponent<eng::Image>(sprite);
  // A picture laid over a button, as on the lobby's mode cards, must let the tap through to the
  // button.
  image->raycastTarget = false;
  image->preserveAspect = true;
  object->rect().Place({0.5f, 0.5f}, at, size);
  return object;
}

eng::GameObject* TambolaLook::PictureButton(eng::GameObject& parent, const std::string& name,
                                            const std::string& sprite, eng::Vec2 at, eng::Vec2 size) {
  auto* object = Picture(parent, name, sprite, at, size);
  // Reverses what Picture set: a button whose image ignores taps could not be pressed.
  object->GetComponent<eng::Image>()->raycastTarget = true;
  object->AddComponent<eng::Button>();
  return object;
}

eng::GameObject* TambolaLook::Dialog(eng::GameObject& parent, const std::string& name, eng::Vec2 size) {
  auto* popup = MakeBackdrop(parent, name);
  popup->rect().SetScale(0);
  auto* box = MakePanel(*popup, PopupKit::kBox, Theme::Panel, 26);
  box->rect().Place({0.5f, 0.5f}, {0, 0}, size);
  // Cover and box are hidden separately, so opening has to scale up both; raising the cover alone
  // would show a dimmed screen with no box.
  box->rect().SetScale(0);
  return popup;
}

eng::GameObject* TambolaLook::ExitPopup(eng::GameObject& parent, const std::string& question) {
  auto* popup = Dialog(parent, PopupKit::kExitPopup, {560, 300});
  auto* box = PopupKit::Box(popup);
  auto* text = MakeLabel(*box, "Question", question, Theme::HeadingSize, Theme::Text);
  text->rect().Place({0.5f, 1}, {0, -90}, {520, 110});
  auto* yes = MakeButton(*box, PopupKit::kExitYes, "Leave", ButtonStyle::Danger);
  // The buttons are 230 wide and centred at -130 and 130, so they span -245 to -15 and 15 to 245:
  // a gap of 30, inside a box 560 wide.
  yes->rect().Place({0.5f, 0}, {-130, 70}, {230, Theme::ButtonHeight});
  auto* no = MakeButton(*box, PopupKit::kExitNo, "Stay", ButtonStyle::Primary);
  no->rect().Place({0.5f, 0}, {130, 70}, {230, Theme::ButtonHeight});
  return popup;
}

eng::GameObject* TambolaLook::Sheet(eng::GameObject& parent, const std::string& name, const std::string& title,
                                    const std::string& closeAction) {
  auto* sheet = MakeBackdrop(parent, name);
  // Just the backdrop is scaled to 0 here. The box is left alone, unlike a Dialog's, so raising
  // the backdrop is enough to show the sheet.
  sheet->rect().SetScale(0);
  auto* box = MakePanel(*sheet, "BG", Felt, 28);
  box->rect().Place({0.5f, 0.5f}, {0, 0}, {1100, 560});
  auto* heading = MakeLabel(*box, "Title", title, Theme::HeadingSize, Gold);
  heading->GetComponent<eng::Text>()->bold = true;
  heading->rect().Place({0.5f, 1}, {0, -50}, {600, 60});

  CoinPill(*box, {0, 1}, {160, -50});

  auto* close = MakeButton(*box, closeAction, "X", ButtonStyle::Danger);
  close->rect().Place({1, 1}, {-56, -50}, {Theme::CloseSize, Theme::CloseSize});
  // A radius of half the side makes the square button round.
  close->GetComponent<eng::Image>()->cornerRadius = Theme::CloseSize / 2;
  return sheet;
}

eng::GameObject* TambolaLook::CoinPill(eng::GameObject& parent, eng::Vec2 anchor, eng::Vec2 at) {
  auto* coins = MakePanel(parent, "Coins", FeltDeep, 26);
  coins->rect().Place(anchor, at, {250, 56});
  Picture(*coins, "Coin", "Dashboard/coin", {-95, 0}, {42, 42});
  auto* amount = MakeLabel(*coins, "coinText", "0", Theme::BodySize, Gold, eng::Align::Left);
  amount->GetComponent<eng::Text>()->bold = true;
  // The coin is 42 wide and centred 95 left of the middle of a 250-wide pill, so it covers 9 to 51
  // from the left edge. The text starts at 64 to clear it.
  amount->rect().Fill(64, 0, 10, 0);
  return coins;
}

eng::GameObject* TambolaLook::PlayerRow(eng::GameObject& parent, float width) {
  auto* row = MakePanel(parent, "PlayerRow", FeltLight, 14);
  row->rect().sizeDelta = {width, 64};
  auto* frame = MakePanel(*row, "ProfilePP", Gold, 26);
  frame->rect().Place({0, 0.5f}, {38, 0}, {52, 52});
  auto* picture = frame->AddChild("Picture");
  picture->AddComponent<eng::Image>("Dashboard/avatar")->raycastTarget = false;
  // 23 is half of 46, so the picture is round; inside the 52-wide frame it leaves a gold ring 3
  // wide.
  picture->GetComponent<eng::Image>()->cornerRadius = 23;
  picture->rect().Place({0.5f, 0.5f}, {0, 0}, {46, 46});
  auto* name = MakeLabel(*row, "UserName", "", 24, Theme::Text, eng::Align::Left);
  name->rect().Fill(78, 0, 12, 0);
  row->SetActive(false);
  return row;
}

eng::GameObject* TambolaLook::AddPlayerRow(eng::GameObject& rowTemplate, eng::GameObject& parent,
                                           const std::string& shownName, const std::string& picURL) {
  // The scroll view is looked for two levels above the content, with one object in between. If it
  // is not there, the row is still added, without the pause in scrolling.
  auto* grand = parent.parent() ? parent.parent()->parent() : nullptr;
  auto* view = grand ? grand->GetComponent<eng::ScrollView>() : nullptr;
  if (view) view->SetEnabled(false);
  auto* row = rowTemplate.Clone(&parent);
  row->SetName("PlayerUserProfle");
  // The copy is made from an inactive template, so it has to be switched on here.
  row->SetActive(true);
  if (auto* pp = row->Find("ProfilePP"))
    if (auto* picture = pp->GetChild(0)) {
      auto* loader = picture->GetComponent<IMGLoader>();
      if (!loader) loader = picture->AddComponent<IMGLoader>();
      loader->LoadIMG(picURL, false);
    }
  // The name is found by position, not by name: PlayerRow makes the frame first and the label
  // second. Another child added between them would leave the copy without its name.
  if (auto* second = row->GetChild(1))
    if (auto* text = second->GetComponent<eng::Text>()) text->text = shownName;
  parent.rect().anchoredPosition.y = 0;
  if (view) view->SetEnabled(true);
  return row;
}
