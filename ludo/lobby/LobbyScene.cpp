/*
 * Builds the lobby scene's object tree in code and connects its buttons to one LudoGameManager,
 * which sits on the "Lobby" object. BuildLudoDashBoard drives the build: the lobby comes first
 * because later steps need its manager, then the screens, whose back buttons can be bound once
 * they exist, then the popups and the invitation screens. The header buttons and the mode cards
 * share one handler, onClickButtons, and differ by their object names. Those names are both lookup
 * keys and action codes, so they must change together with the code that reads them.
 */
#include "ludo/lobby/LobbyScene.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/lobby/FriendsScreens.h"
#include "ludo/lobby/LobbyLook.h"
#include "ludo/lobby/LobbyPopups.h"
#include "ludo/lobby/LocalScreen.h"
#include "ludo/lobby/LudoGameManager.h"
#include "ludo/lobby/LudoLobbyNames.h"
#include "ludo/lobby/TableSetupScreens.h"
#include "shell/invite/InviteScreens.h"
#include "shell/kit/PopupKit.h"

namespace {


// One entry of the menu: `action` becomes the button's object name, and `at` is its offset from
// the centre of the menu.
struct ModeCard {
  const char* action;
  const char* title;
  const char* blurb;
  const char* icon;
  eng::Color color;
  eng::Vec2 at;
};

// The card is an ordinary button rearranged: its own label moves to the lower part as the heading,
// and the blurb and icon are added as children.
void AddModeCard(eng::GameObject& menu, LudoGameManager* lobby, const ModeCard& card) {
  auto* button = MakeButton(menu, card.action, card.title);
  button->GetComponent<eng::Image>()->color = card.color;
  button->GetComponent<eng::Image>()->cornerRadius = 30;
  button->rect().Place({0.5f, 0.5f}, card.at, {316, 420});
  // MakeButton has already put the title in this child, so it is moved and resized instead of
  // adding a second text.
  auto* title = button->Find("Label");
  title->rect().Place({0.5f, 0}, {0, 110}, {296, 56});
  title->GetComponent<eng::Text>()->fontSize = Theme::HeadingSize;
  auto* blurb = MakeLabel(*button, "Blurb", card.blurb, Theme::SmallSize, Theme::Text);
  blurb->rect().Place({0.5f, 0}, {0, 48}, {290, 64});
  LobbyLook::AddSprite(*button, "Icon", card.icon)->rect().Place({0.5f, 1}, {0, -130}, {200, 200});
  BindButton(*button, *lobby, &LudoGameManager::onClickButtons);
}

// The corner radius of 44 is half the side of 88, which makes the square button a circle. Binding
// is left to the caller, hence the returned button.
eng::GameObject* RoundIconButton(eng::GameObject& parent, const char* action, const char* icon, eng::Vec2 at) {
  auto* button = MakeButton(parent, action, "", ButtonStyle::Neutral);
  button->rect().Place({1, 1}, at, {88, 88});
  button->GetComponent<eng::Image>()->cornerRadius = 44;
  // The icon takes the label's place, so the empty label is switched off.
  button->Find("Label")->SetActive(false);
  LobbyLook::AddSprite(*button, "Icon", icon)->rect().Fill(16, 16, 16, 16);
  return button;
}

// A rounded pill with an icon and a text; returns the pill.
eng::GameObject* Pill(eng::GameObject& parent, const char* name, const char* textName, const char* icon, float x,
                      float width) {
  auto* pill = MakePanel(parent, name, Theme::Panel, 26);
  pill->rect().Place({0, 0}, {x, 48}, {width, 56});
  LobbyLook::AddSprite(*pill, "Icon", icon)->rect().Place({0, 0.5f}, {30, 0}, {44, 44});
  auto* text = MakeLabel(*pill, textName, "", Theme::BodySize, Theme::Accent, eng::Align::Left);
  text->GetComponent<eng::Text>()->wrap = false;
  text->rect().Fill(62, 0, 12, 0);
  return pill;
}

// Besides building the header, this gives the manager its win text, so `lobby` must already exist.
void AddHeader(eng::GameObject& lobbyObject, LudoGameManager* lobby) {
  auto* header = MakePanel(lobbyObject, "Header", Theme::BackgroundDeep, 0);
  // The anchors span the parent's full width at its top edge, so the zero in sizeDelta adds
  // nothing to the width and 230 is the height.
  header->rect().anchorMin = {0, 1};
  header->rect().anchorMax = {1, 1};
  header->rect().pivot = {0.5f, 1};
  header->rect().sizeDelta = {0, 230};

  auto* back = MakeButton(*header, LudoLobbyNames::kBack, "", ButtonStyle::Neutral);
  back->rect().Place({0, 1}, {70, -70}, {88, 88});
  back->GetComponent<eng::Image>()->cornerRadius = 44;
  back->Find("Label")->SetActive(false);
  LobbyLook::AddSprite(*back, "Arrow", "Dashboard/ic_back")->rect().Fill(16, 16, 16, 16);
  BindButton(*back, *lobby, &LudoGameManager::onClickButtons);

  LobbyLook::AddSprite(*header, "Logo", "Dashboard/ludo")->rect().Place({0, 1}, {175, -70}, {84, 84});
  auto* title = MakeLabel(*header, "Title", "Ludo", Theme::TitleSize, Theme::Accent, eng::Align::Left);
  title->GetComponent<eng::Text>()->bold = true;
  title->rect().Place({0, 1}, {380, -70}, {300, 80});

  BindButton(*RoundIconButton(*header, PopupKit::kStatistics, "Dashboard/ic_stats", {-170, -70}), *lobby,
             &LudoGameManager::onClickButtons);
  BindButton(*RoundIconButton(*header, PopupKit::kSetting, "Dashboard/ic_setting", {-66, -70}), *lobby,
             &LudoGameManager::onClickButtons);

  // The name, coin and win texts all start empty; nothing here fills them.
  auto* user = header->AddChild("UserName");
  user->rect().Place({0, 0}, {150, 48}, {260, 56});
  LobbyLook::AddSprite(*user, "Avatar", "Dashboard/avatar")->rect().Place({0, 0.5f}, {28, 0}, {52, 52});
  auto* name = MakeLabel(*user, "NameText", "", Theme::BodySize, Theme::Text, eng::Align::Left);
  name->GetComponent<eng::Text>()->wrap = false;
  name->rect().Fill(64, 0, 0, 0);
  Pill(*header, "UserCoins", "CoinText", "Dashboard/coin", 405, 210);
  auto* wins = Pill(*header, "WinAmount", "WinText", "Dashboard/trophy", 610, 190);
  // Of the header's texts, this is the one handed to the manager directly; renaming "WinText"
  // would break this lookup.
  lobby->winAMount = wins->Find("WinText")->GetComponent<eng::Text>();
}

// The manager is added before the header and the cards because both bind their buttons to it.
void BuildLobby(eng::GameObject& root) {
  auto* lobbyObject = root.AddChild("Lobby");
  lobbyObject->rect().Fill();
  auto* lobby = lobbyObject->AddComponent<LudoGameManager>();
  AddHeader(*lobbyObject, lobby);
  auto* pick = MakeLabel(*lobbyObject, "Pick", "How do you want to play?", Theme::HeadingSize, Theme::TextMuted);
  pick->rect().Place({0.5f, 1}, {0, -285}, {660, 60});
  auto* menu = lobbyObject->AddChild("Menu");
  menu->rect().Place({0.5f, 0.5f}, {0, -130}, {680, 880});
  // Card centres are 332 apart across and 440 apart down, which leaves gaps of 16 and 20 between
  // cards of 316 by 420.
  const ModeCard cards[] = {
      {LudoLobbyNames::kLocal, "Local", "Pass and play on one phone", "Dashboard/mode_local",
       {214, 62, 62, 255}, {-166, 220}},
      {LudoLobbyNames::kComputer, "Computer", "Play against the computer", "Dashboard/mode_computer",
       {44, 150, 80, 255}, {166, 220}},
      {LudoLobbyNames::kOnline, "Online", "Play players around the world", "Dashboard/mode_online",
       {44, 104, 206, 255}, {-166, -220}},
      {LudoLobbyNames::kFriends, "Friends", "A private room by code", "Dashboard/mode_friends",
       {214, 140, 24, 255}, {166, -220}},
  };
  for (const auto& card : cards) AddModeCard(*menu, lobby, card);
}

}  // namespace

// Expects an empty scene root, since later steps find their objects under it by name.
void BuildLudoDashBoard(eng::GameObject& root) {
  MakeBackground(root);
  BuildLobby(root);
  auto* lobby = root.Find("Lobby")->GetComponent<LudoGameManager>();
  // These four builders return their screens, so the back buttons can be reached without a lookup
  // by name.
  eng::GameObject* screens[] = {BuildLocalScreen(root), BuildComputerScreen(root), BuildOnlineScreen(root),
                                BuildFriendsScreen(root)};
  BuildWaitingScreens(root);
  BuildSettingScreen(root);
  BuildStatisticsScreen(root);
  // Returning home is the manager's work, so the screens are bound to it here and their builders
  // need not know it.
  for (auto* screen : screens) OnTap(*screen->Find(PopupKit::kBackToHome), *lobby, &LudoGameManager::onClickBackToHome);
  // These screens are found by name and the results are used unchecked, so they must be built
  // before this loop and renamed here whenever their builders rename them.
  for (const char* name : {"PlayerFindingScreenCreate", "PlayerFindingScreenJoin", PopupKit::kSettingScreen,
                           PopupKit::kStatisticsScreen})
    OnTap(*root.Find(name)->Find(PopupKit::kBackToHome), *lobby, &LudoGameManager::onClickBackToHome);
  BuildChipsPopup(root, lobby);
  BuildAlertPopup(root, lobby);
  BuildExitPopup(root, lobby);
  BuildInviteFriendsPanel(root);
  BuildInviteNotification(root);
}
