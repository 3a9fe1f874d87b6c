/*
 * Builds the Tambola lobby scene in code: profile, mode cards, ticket offers, room panel, settings
 * and popups. One TambolaGameManager is created first, and the Add functions store in it the texts
 * and popups it works with later. Navigation buttons share one handler, Bind, which passes the
 * button's name to onSelectGameButtons, so the names given here act as commands. Ticket, settings
 * and alert buttons go to methods of their own instead.
 */
#include "tambola/lobby/TambolaDashBoardScene.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/kit/PopupKit.h"
#include "shell/kit/SettingsController.h"
#include "shell/look/ButtonBinding.h"
#include "shell/look/Widgets.h"
#include "shell/picture/IMGLoader.h"
#include "shell/stats/StatisticsPopup.h"
#include "tambola/TambolaLook.h"
#include "tambola/lobby/TambolaGameManager.h"
#include "tambola/lobby/TambolaLobbyNames.h"
#include "tambola/lobby/TambolaSettingController.h"
#include "tambola/lobby/TicketManager.h"
#include "tambola/room/RoomPanelView.h"

namespace {

using Look = TambolaLook;
using Lobby = eng::Ref<TambolaGameManager>;

// Each count from 1 to this number needs its own "Tambola/tickets_" sprite, and the card positions
// in AddTicketScreen are worked out for three.
constexpr int kOffers = 3;

// The lambda keeps its own copy of the Ref rather than a raw pointer. Once the lobby is gone,
// get() gives null and the tap does nothing.
void Bind(eng::GameObject* button, const Lobby& lobby) {
  BindAction(*button, [lobby](const std::string& name) {
    if (auto* l = lobby.get()) l->onSelectGameButtons(name);
  });
}

void AddProfile(eng::GameObject& lobby, TambolaGameManager& manager) {
  auto* profile = MakePanel(lobby, "Profile", Look::FeltDeep, 24);
  profile->rect().Place({0, 1}, {230, -70}, {420, 110});
  auto* frame = MakePanel(*profile, "Frame", Look::Gold, 44);
  frame->rect().Place({0, 0.5f}, {62, 0}, {88, 88});
  auto* picture = frame->AddChild("Picture");
  picture->AddComponent<eng::Image>("Dashboard/avatar")->raycastTarget = false;
  // Radius 40 makes the 80-wide picture round, and the 88-wide frame around it shows as a gold
  // ring 4 wide.
  picture->GetComponent<eng::Image>()->cornerRadius = 40;
  picture->rect().Place({0.5f, 0.5f}, {0, 0}, {80, 80});
  // The loader sits on the same object as the image, which starts out with the "Dashboard/avatar"
  // sprite.
  manager.Icon = picture->AddComponent<IMGLoader>();
  auto* name = MakeLabel(*profile, "UserName", "", Theme::BodySize, Theme::Text, eng::Align::Left);
  name->GetComponent<eng::Text>()->bold = true;
  // The insets split the 110-high panel between two lines: the name runs from 14 to 54 below the
  // top and the winnings from 58 to 96, so they do not overlap.
  name->rect().Fill(120, 14, 10, 56);
  auto* won = MakeLabel(*profile, "Winnings", "", Theme::SmallSize, Look::Gold, eng::Align::Left);
  won->rect().Fill(120, 58, 10, 14);
  manager.winAMount = won->GetComponent<eng::Text>();

  // The holder fills the lobby, so the pill's anchor {1, 1} still means the lobby's top right
  // corner. The chips text ends up at "RightInfo/Coins/coinText".
  auto* right = lobby.AddChild("RightInfo");
  right->rect().Fill();
  Look::CoinPill(*right, {1, 1}, {-150, -70});
}

void AddModes(eng::GameObject& lobby, const Lobby& handler) {
  auto* title = MakeLabel(lobby, "Title", "TAMBOLA", 64, Look::Gold);
  title->GetComponent<eng::Text>()->bold = true;
  title->rect().Place({0.5f, 1}, {0, -175}, {600, 80});
  struct Mode {
    const char* action;
    const char* heading;
    const char* blurb;
    const char* picture;
    eng::Color color;
    float x;
  };
  // Cards 340 wide with centres 380 apart leave gaps of 40. The action becomes the button's name,
  // which is what the shared handler receives on a tap.
  const Mode modes[] = {
      {TambolaLobbyNames::kPlay, "Play", "Numbers 1 to 90, six prizes", "Tambola/tickets_3", {38, 146, 96, 255}, -380},
      {TambolaLobbyNames::kPlayBlitz, "Blitz", "Numbers 1 to 50, a quick game", "Tambola/ball1", {226, 110, 40, 255}, 0},
      {TambolaLobbyNames::kParty, "Private Room", "Play with your friends", "Tambola/user_selected", {88, 96, 200, 255}, 380},
  };
  for (const Mode& mode : modes) {
    auto* card = MakeButton(lobby, mode.action, mode.heading);
    card->GetComponent<eng::Image>()->color = mode.color;
    card->GetComponent<eng::Image>()->cornerRadius = 28;
    card->rect().Place({0.5f, 0.5f}, {mode.x, -40}, {340, 300});
    auto* label = card->Find("Label");
    // The label moves down to make room for the picture. Measured from the bottom of the 300-high
    // card, the blurb covers 25 to 65, the label 67 to 123 and the picture 145 to 275.
    label->rect().Place({0.5f, 0}, {0, 95}, {320, 56});
    label->GetComponent<eng::Text>()->fontSize = Theme::HeadingSize;
    label->GetComponent<eng::Text>()->bold = true;
    auto* blurb = MakeLabel(*card, "Blurb", mode.blurb, Theme::SmallSize, Theme::Text);
    blurb->rect().Place({0.5f, 0}, {0, 45}, {320, 40});
    Look::Picture(*card, "Picture", mode.picture, {0, 60}, {150, 130});
    Bind(card, handler);
  }
  struct Small {
    const char* action;
    const char* label;
    ButtonStyle style;
    float x;
  };
  // These sit along the bottom left: centres 220 apart and a width of 200 leave gaps of 20.
  for (const Small& b : {Small{TambolaLobbyNames::kBack, "Back", ButtonStyle::Neutral, 120},
                         Small{PopupKit::kSetting, "Settings", ButtonStyle::Secondary, 340},
                         Small{PopupKit::kStatistics, "Statistics", ButtonStyle::Secondary, 560}}) {
    auto* button = MakeButton(lobby, b.action, b.label, b.style);
    button->rect().Place({0, 0}, {b.x, 60}, {200, 76});
    Bind(button, handler);
  }
}

void AddTicketScreen(eng::GameObject& lobby, TambolaGameManager& manager, const Lobby& handler) {
  auto* screen =
      Look::Sheet(lobby, TambolaLobbyNames::kTicketScreen, "Buy your tickets", TambolaLobbyNames::kTicketBack);
  auto* box = screen->Find(PopupKit::kBox);
  // Sheet names its close button but binds nothing to it, so the button is wired here.
  Bind(box->Find(TambolaLobbyNames::kTicketBack), handler);

  auto* all = box->AddChild("AllTickets");
  all->rect().Fill(30, 110, 30, 30);
  for (int i = 0; i < kOffers; ++i) {
    // The count picks the card's name, sprite and heading: i = 0 gives "Ticket1",
    // "Tambola/tickets_1" and "1 Ticket", while i = 2 gives "Ticket3", "Tambola/tickets_3" and "3
    // Tickets".
    const int count = i + 1;
    auto* card = MakePanel(*all, "Ticket" + std::to_string(count), Look::Paper, 24);
    // Subtracting 1 centres the row on the middle card: x is -345, 0 and 345, and a width of 320
    // leaves gaps of 25. With another number of offers the row would no longer be centred.
    card->rect().Place({0.5f, 0.5f}, {(i - 1) * 345.0f, 0}, {320, 400});
    auto* offer = card->AddComponent<TicketManager>();
    Look::Picture(*card, "Picture", "Tambola/tickets_" + std::to_string(count), {0, 100}, {190, 142});
    auto* heading =
        MakeLabel(*card, "Count", std::to_string(count) + (count == 1 ? " Ticket" : " Tickets"), Theme::HeadingSize,
                  Look::Ink);
    heading->GetComponent<eng::Text>()->bold = true;
    heading->rect().Place({0.5f, 0.5f}, {0, -10}, {300, 56});
    Look::Picture(*card, "Coin", "Dashboard/coin", {-50, -70}, {40, 40});
    auto* fee = MakeLabel(*card, "Fee", "-", Theme::BodySize, Theme::TextOnLight, eng::Align::Left);
    fee->GetComponent<eng::Text>()->bold = true;
    fee->rect().Place({0.5f, 0.5f}, {50, -70}, {140, 44});
    // Order matters: the cards are made from one ticket upwards, so the fee texts are appended in
    // that order. Each shows "-" until a fee is written to it.
    manager.ticketsCoins.emplace_back(fee->GetComponent<eng::Text>());
    auto* buy = MakeButton(*card, "BuyPlay", "Buy & Play");
    buy->rect().Place({0.5f, 0}, {0, 60}, {260, 80});
    // The tap goes to the TicketManager on the same card, so the buttons can share the name
    // "BuyPlay" and still be told apart.
    OnTap(*buy, *offer, &TicketManager::OnclickBuyPlay);
  }
}

void AddSettings(eng::GameObject& root, const Lobby&) {
  auto* screen = Look::Dialog(root, PopupKit::kSettingScreen, {620, 470});
  auto* settings = screen->AddComponent<TambolaSettingController>();
  auto* box = screen->Find(PopupKit::kBox);
  auto* title = MakeLabel(*box, "Title", "Settings", Theme::HeadingSize, Look::Gold);
  title->rect().Place({0.5f, 1}, {0, -50}, {400, 60});
  struct Row {
    const char* action;
    const char* label;
    const char* sprite;
    float y;
  };
  for (const Row& row : {Row{SettingsController::kSound, "Sound", "Dashboard/sound_on", 80},
                         Row{SettingsController::kVibration, "Vibration", "Dashboard/vibrate_on", 0}}) {
    auto* label = MakeLabel(*box, std::string(row.action) + "Label", row.label, Theme::BodySize, Theme::Text,
                            eng::Align::Left);
    label->rect().Place({0.5f, 0.5f}, {-120, row.y}, {260, 60});
    auto* toggle = Look::PictureButton(*box, row.action, row.sprite, {170, row.y}, {120, 60});
    toggle->GetComponent<eng::Image>()->color = Theme::Text;
    (std::string(row.action) == SettingsController::kSound ? settings->sound : settings->vibrate) = toggle->GetComponent<eng::Image>();
    // The template argument is spelled out so that the Tambola controller is passed as a
    // SettingsController, the class OnClickBtn is named from.
    BindButton<SettingsController>(*toggle, *settings, &SettingsController::OnClickBtn);
  }
  auto* share = MakeButton(*box, SettingsController::kShare, "Share", ButtonStyle::Secondary);
  share->rect().Place({0.5f, 0}, {-140, 60}, {240, 76});
  auto* tutorial = MakeButton(*box, SettingsController::kTutorial, "How to play", ButtonStyle::Neutral);
  tutorial->rect().Place({0.5f, 0}, {140, 60}, {240, 76});
  // The close button's holder is a child of the screen, not of the box, so it does not scale with
  // the box and needs its own reveal from 0. The box is 620 by 470, so its top right corner is at
  // {310, 235} and the holder's centre lies 30 inside it on both axes.
  auto* home = screen->AddChild(PopupKit::kBackToHome);
  home->rect().Place({0.5f, 0.5f}, {280, 205}, {Theme::CloseSize, Theme::CloseSize});
  home->rect().SetScale(0);
  auto* back = MakeButton(*home, TambolaSettingController::kBack, "X", ButtonStyle::Danger);
  back->rect().Fill();
  back->GetComponent<eng::Image>()->cornerRadius = Theme::CloseSize / 2;
  for (auto* button : {share, tutorial, back})
    BindButton<SettingsController>(*button, *settings, &SettingsController::OnClickBtn);
}

void AddPopups(eng::GameObject& root, TambolaGameManager& manager, const Lobby& handler) {
  // The shell's statistics popup has no cover of its own here, so it gets a full-size holder at
  // scale 0. Renaming the popup to kBox gives the pair the same shape as a Dialog, with an outer
  // screen and a box found by that name.
  auto* stats = root.AddChild(PopupKit::kStatisticsScreen);
  stats->rect().Fill();
  stats->rect().SetScale(0);
  BuildStatisticsPopup(*stats)->SetName(PopupKit::kBox);

  auto* exit = Look::ExitPopup(root, "Leave Tambola?");
  // Both answers go through the shared handler, which tells them apart by the names kExitYes and
  // kExitNo.
  Bind(PopupKit::Box(exit)->Find(PopupKit::kExitYes), handler);
  Bind(PopupKit::Box(exit)->Find(PopupKit::kExitNo), handler);

  auto* alert = Look::Dialog(root, PopupKit::kAlertPopup, {620, 320});
  auto* message = MakeLabel(*PopupKit::Box(alert), "Message", "", Theme::BodySize, Theme::Text);
  // The bottom inset of 120 keeps the message above the OK button. The text starts empty, and the
  // manager gets a reference to it so that one popup can serve different alerts.
  message->rect().Fill(30, 30, 30, 120);
  manager.alertText = message->GetComponent<eng::Text>();
  auto* okay = MakeButton(*PopupKit::Box(alert), "OkayALert", "OK");
  okay->rect().Place({0.5f, 0}, {0, 70}, {220, Theme::ButtonHeight});
  OnTap(*okay, manager, &TambolaGameManager::onClickOkayALert);
  manager.AlertPopup = alert;

  auto* chips = Look::Dialog(root, PopupKit::kChipsPopup, {620, 360});
  auto* box = PopupKit::Box(chips);
  Look::Picture(*box, "Coin", "Dashboard/coin", {0, 90}, {90, 90});
  auto* text = MakeLabel(*box, "Message", "You do not have enough chips for these tickets.", Theme::BodySize,
                         Theme::Text);
  text->rect().Place({0.5f, 0.5f}, {0, -10}, {560, 90});
  auto* ok = MakeButton(*box, "OkChipsButton", "OK");
  ok->rect().Place({0.5f, 0}, {0, 70}, {220, Theme::ButtonHeight});
  OnTap(*ok, manager, &TambolaGameManager::onClickOkChipsButton);
  // The manager keeps the outer screen, not the box, as it does with AlertPopup. The message is
  // fixed, so no text reference is stored.
  manager.chipsOver = chips;
}

}  // namespace

void BuildTambolaDashBoard(eng::GameObject& root) {
  MakeBackground(root, TambolaLook::Felt);
  auto* lobby = root.AddChild("TambolaLobby");
  lobby->rect().Fill();
  // The manager has to come first: the handler refers to it, and the builders below fill its
  // fields.
  auto* manager = lobby->AddComponent<TambolaGameManager>();
  Lobby handler(manager);
  AddProfile(*lobby, *manager);
  AddModes(*lobby, handler);
  AddTicketScreen(*lobby, *manager, handler);
  // The room panel comes from its own builder, but its back button uses the lobby's shared
  // handler, and Bind is local to this code.
  Bind(PopupKit::Box(BuildRoomPanel(*lobby, *manager))->Find(TambolaLobbyNames::kPartyBack), handler);
  // Settings and popups hang from the root beside the lobby, while the ticket sheet and the room
  // panel are inside it. Scaling or deactivating the lobby object therefore leaves these popups as
  // they are.
  AddSettings(root, handler);
  AddPopups(root, *manager, handler);
}
