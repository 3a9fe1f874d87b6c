/*
 * Builds the Teen Patti play screen as a tree of objects: background and felt, table centre, five
 * seats, footer with the bet bar, and popups. The match controller is created before these parts,
 * because the builders either fill its fields with the objects they make or bind buttons to it.
 * Most buttons send an action name to OnClickButtons, while plus and minus call their own
 * handlers. Nearly everything that depends on the state of the hand starts out of sight, at scale
 * 0 or inactive, and is revealed during play. The object names are plain strings, so renaming one
 * here also affects code that finds the object by name.
 */
#include "teenpatti/table/TeenPattiPlayScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/look/Widgets.h"
#include "shell/picture/IMGLoader.h"
#include "teenpatti/TeenPattiLook.h"
#include "teenpatti/table/CardCode.h"
#include "teenpatti/table/TablePrefabs.h"
#include "teenpatti/table/TeenPattiCardController.h"
#include "teenpatti/table/TeenPattiMatchController.h"
#include "teenpatti/table/TeenPattiPlayerController.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec2;

constexpr Color kGold = TeenPattiLook::Gold;
constexpr Color kPlate = TeenPattiLook::Plate;
constexpr Vec2 kSmallCard{44, 62};
constexpr Vec2 kOwnCard{78, 109};

struct SeatPlace {
  Vec2 position;
  Vec2 cards;  // where the seat's hand sits, from the seat's centre
  // True for the player's own seat, which gets larger cards and a plate with the name only.
  bool own;
};

// Round the table from the player's own seat at the bottom.
constexpr SeatPlace kSeats[] = {
    {{-230, -200}, {175, 10}, true},
    {{-505, -95}, {0, 112}, false},
    {{-340, 212}, {130, -30}, false},
    {{340, 212}, {-130, -30}, false},
    {{505, -95}, {0, 112}, false},
};

using Look = TeenPattiLook;

GameObject* Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 position, Vec2 size,
                    Color color = Color::White) {
  return Look::Picture(parent, name, sprite, position, size, color);
}

// Scale 0 leaves the object active, so it has to be revealed by scaling and not by SetActive.
// Returns its argument so that it can wrap the call that creates the object.
GameObject* Hidden(GameObject* object) {
  object->rect().SetScale(0);
  return object;
}

// Returns the Text component, not its object. Wrapping is turned off, so a caller with longer text
// has to turn it on again.
eng::Text* Label(GameObject& parent, const std::string& name, const std::string& text, int size, Color color,
                 Vec2 position, Vec2 box, bool bold = false) {
  auto* object = MakeLabel(parent, name, text, size, color);
  object->rect().Place({0.5f, 0.5f}, position, box);
  auto* label = object->GetComponent<eng::Text>();
  label->bold = bold;
  label->wrap = false;
  return label;
}

// A badge: a tinted pill whose child 0 is its icon and child 1 its text.
GameObject* Badge(GameObject& seat, const char* name, const char* text, Color tint, Vec2 position) {
  auto* badge = Hidden(Picture(seat, name, "TeenPatti/badge", position, {144, 32}, tint));
  // Lets the sprite stretch over the full 144 by 32 pill.
  badge->GetComponent<eng::Image>()->preserveAspect = false;
  Picture(*badge, "Icon", "TeenPatti/chip_single", {-55, 0}, {22, 22});
  Label(*badge, "Text", text, 17, Color{255, 255, 255, 255}, {10, 0}, {116, 28}, true);
  return badge;
}

// Lays the cards out around the middle one, overlapping. The own cards are 78 wide with a step of
// 78 * 0.72 = 56.16, the others 44 wide with a step of 24.2. Slot 1 sits in the centre and is
// raised by 4, which gives a slight fan.
GameObject* Cards(GameObject& seat, const SeatPlace& place) {
  auto* cards = Hidden(seat.AddChild("Cards"));
  const Vec2 size = place.own ? kOwnCard : kSmallCard;
  cards->rect().Place({0.5f, 0.5f}, place.cards, {size.x * 3, size.y});
  const float step = size.x * (place.own ? 0.72f : 0.55f);
  for (int i = 0; i < TeenPattiPlayerController::kSlots; ++i) {
    // Each card is hidden as well as the hand around it, so revealing the hand alone shows
    // nothing.
    auto* card = Hidden(Picture(*cards, "Card" + std::to_string(i), CardCode::kBack,
                                {(i - 1) * step, i == 1 ? 4.0f : 0.0f}, size));
    card->GetComponent<eng::Image>()->preserveAspect = false;
    card->AddComponent<TeenPattiCardController>();
  }
  return cards;
}

// Seats are named from "1" for index 0, which is the player's own place at the bottom.
void Seat(GameObject& profile, int index, const SeatPlace& place) {
  auto* seat = profile.AddChild(std::to_string(index + 1));
  seat->rect().Place({0.5f, 0.5f}, place.position, {150, 150});

  Hidden(Picture(*seat, "winglow", "TeenPatti/glow", {0, 0}, {230, 230}));
  Hidden(Picture(*seat, "TimerGlow", "TeenPatti/turn_glow", {0, 0}, {190, 190}));
  Cards(*seat, place);
  auto* frame = Picture(*seat, "ProfilePicture", "TeenPatti/seat_frame", {0, 0}, {112, 112});
  auto* picture = Picture(*frame, "Picture", "Dashboard/avatar", {0, 0}, {90, 90});
  picture->AddComponent<IMGLoader>();
  auto* ring = Picture(*seat, "TimerFill", "TeenPatti/timer_border_fill", {0, 0}, {124, 124});
  auto* ringImage = ring->GetComponent<eng::Image>();
  // The ring is drawn as a part of a circle set by fillAmount, and 0 leaves it empty until a turn
  // runs.
  ringImage->fill = eng::FillMethod::Radial360;
  ringImage->fillAmount = 0;
  Hidden(Picture(*seat, "WinRing", "TeenPatti/win_ring", {0, 0}, {136, 136}));
  Hidden(Picture(*seat, "PackCircle", "TeenPatti/packed", {0, 0}, {104, 104}));
  // Not hidden, unlike the marks around it: a seat looks empty until somebody sits down.
  Picture(*seat, "NotSeat", "TeenPatti/empty_seat", {0, 0}, {112, 112});
  Hidden(Picture(*seat, "dealer", "TeenPatti/dealer", {44, 42}, {34, 34}));

  // The own seat's chips are the footer's; every other seat shows its name and chips on a plate
  // that goes with the player.
  auto* plate = MakePanel(*seat, place.own ? "NamePlate" : "Chips", kPlate, 12);
  plate->rect().Place({0.5f, 0.5f}, place.own ? Vec2{0, -66} : Vec2{0, -72}, {150, place.own ? 28.0f : 50.0f});
  // The own name is centred in a plate 28 high. The others have a plate of 50, where the name
  // moves up by 10 to leave room for the chips at -12.
  Label(*plate, "Uname", "", 18, Color{255, 255, 255, 255}, {0, place.own ? 0.0f : 10.0f}, {144, 24}, true);
  if (!place.own) {
    Hidden(plate);
    Picture(*plate, "Coin", "Dashboard/coin", {-48, -12}, {18, 18});
    Label(*plate, "ChipsValue", "", 17, kGold, {8, -12}, {110, 22}, true);
  }

  // All six badges of a seat lie on this one spot, so a badge has to be hidden before another is
  // shown, or they overlap.
  const Vec2 badgeAt = place.own ? Vec2{0, 78} : Vec2{0, 80};
  Badge(*seat, "Blind", "Blind", Color{70, 110, 220, 255}, badgeAt);
  Badge(*seat, "Chaal", "Chaal", Color{40, 160, 90, 255}, badgeAt);
  Badge(*seat, "CardSeen", "Seen", Color{230, 150, 40, 255}, badgeAt);
  Badge(*seat, "TimeOver", "Time over", Color{200, 70, 70, 255}, badgeAt);
  Badge(*seat, "Pack", "Packed", Color{120, 120, 130, 255}, badgeAt);
  Badge(*seat, "Watch", "Watching", Color{120, 80, 190, 255}, badgeAt);

  auto* burst = Picture(*seat, "WinBurst", "TeenPatti/badge", {0, 100}, {130, 34}, kGold);
  burst->GetComponent<eng::Image>()->preserveAspect = false;
  Label(*burst, "Text", "WINNER", 20, Color{60, 30, 0, 255}, {0, 0}, {120, 30}, true);
  // Switched off with SetActive instead of scale 0, so it needs SetActive(true) to appear.
  burst->SetActive(false);

  // Added last, when all the children of the seat are in place.
  auto* controller = seat->AddComponent<TeenPattiPlayerController>();
  controller->winAnimation = burst;
}

// Stores the message, the win reason, the variation label and the wild cards in the controller's
// fields. The deck and the pot are only created and named here.
GameObject* TableCentre(GameObject& ui, TeenPattiMatchController& table) {
  auto* centre = ui.AddChild("table");
  centre->rect().Place({0.5f, 0.5f}, {0, 20}, {560, 260});

  auto* deck = Hidden(Picture(*centre, "dealCard", "TeenPatti/deck", {0, 62}, {46, 64}));
  (void)deck;
  auto* pot = Hidden(MakePanel(*centre, "CenterChips", kPlate, 22));
  pot->rect().Place({0.5f, 0.5f}, {0, -18}, {200, 44});
  Picture(*pot, "Coin", "TeenPatti/chip_single", {-72, 0}, {32, 32});
  auto* potChips = pot->AddChild("Chips");
  potChips->rect().Place({0.5f, 0.5f}, {14, 0}, {150, 40});
  Label(*potChips, "Value", "", 24, kGold, {0, 0}, {150, 40}, true);

  auto* message = Label(*centre, "GameStartText", "", 24, Color{255, 255, 255, 255}, {0, 10}, {540, 60}, true);
  // Label turns wrapping off, but the waiting messages may need a second line.
  message->wrap = true;
  table.gameStartText = message;

  auto* reason = Hidden(MakePanel(*centre, "WinReason", Color{110, 24, 40, 235}, 20));
  reason->rect().Place({0.5f, 0.5f}, {0, 46}, {300, 48});
  Label(*reason, "Text", "", 26, kGold, {0, 0}, {290, 44}, true);
  table.winReason = reason;

  auto* label = Hidden(MakePanel(*centre, "Variation", kPlate, 14));
  label->rect().Place({0.5f, 0.5f}, {0, 112}, {200, 30});
  Picture(*label, "Icon", "TeenPatti/wild", {-84, 0}, {22, 22});
  Label(*label, "Text", "", 18, Color{255, 255, 255, 255}, {10, 0}, {170, 26}, true);
  table.variation = label;

  // Pointers to the three fields let one loop create the cards and assign them. Their x positions
  // are 190, 244 and 298, to the right of the pot, and they stay inactive until a game has wild
  // cards to show.
  eng::Ref<GameObject>* wild[] = {&table.wildCard, &table.wildCard1, &table.wildCard2};
  for (int i = 0; i < 3; ++i) {
    auto* card = Picture(*centre, "WildCard" + std::to_string(i), CardCode::kBack, {190.0f + i * 54, 20}, {44, 62});
    Picture(*card, "Mark", "TeenPatti/wild", {16, 25}, {20, 20});
    card->SetActive(false);
    *wild[i] = card;
  }
  return centre;
}

// A button bound to the table's handler with `action`, whatever the object is called.
GameObject* ActionButton(GameObject& parent, const std::string& object, const std::string& action,
                         const std::string& label, ButtonStyle style, eng::Ref<TeenPattiMatchController> table) {
  // Relies on MakeButton giving the button a child "Label" with a Text on it.
  auto* button = MakeButton(parent, object, label, style);
  auto* text = button->Find("Label")->GetComponent<eng::Text>();
  text->fontSize = 24;
  text->wrap = false;
  // The handler keeps a Ref and its own copy of the action, and looks the table up at each click.
  // Once the table is gone, a click does nothing.
  button->GetComponent<eng::Button>()->onClick.Subscribe([table, action] {
    if (auto* t = table.get()) t->OnClickButtons(action);
  });
  return button;
}

void Footer(GameObject& ui, eng::Ref<TeenPattiMatchController> table) {
  auto* footer = ui.AddChild("Footer");
  // Anchored to both bottom corners, so a width delta of 0 means the full width of the screen,
  // with a height of 110.
  footer->rect().anchorMin = {0, 0};
  footer->rect().anchorMax = {1, 0};
  footer->rect().pivot = {0.5f, 0};
  footer->rect().sizeDelta = {0, 110};

  auto* chips = MakePanel(*footer, "Chips", kPlate, 24);
  chips->rect().Place({0, 0}, {130, 38}, {220, 50});
  Picture(*chips, "Coin", "Dashboard/coin", {-80, 0}, {34, 34});
  Label(*chips, "ChipsValue", "", 26, kGold, {16, 0}, {170, 44}, true);

  auto* bar = MakePanel(*footer, "FooterDisplay", Color{14, 10, 20, 235}, 22);
  // Starts at -53 with a height of 96, which puts it below the bottom edge until it slides to
  // kBarOpen at 53.
  bar->rect().Place({1, 0}, {-360, TeenPattiMatchController::kBarClosed}, {690, 96});
  auto make = [&](const char* object, const char* action, const char* label, ButtonStyle style, float x, float w) {
    auto* button = ActionButton(*bar, object, action, label, style, table);
    button->rect().Place({0.5f, 0.5f}, {x, 0}, {w, 68});
    return button;
  };
  // Positions are centres on a bar 690 wide, from -345 to 345. Pack covers -335 to -229, the side
  // show place -218 to -42, the amount with its two buttons -35 to 195, and chaal 205 to 335. A
  // wider button needs its neighbours moved.
  make("Pack", "Pack", "PACK", ButtonStyle::Danger, -282, 106);
  make("SideShow", "SideShow", "SIDE SHOW", ButtonStyle::Secondary, -130, 176);
  // Same place and size as the side show button: the table shows one or the other. The object is
  // called "ShowBtn", but the action it sends is "Show".
  make("ShowBtn", "Show", "SHOW", ButtonStyle::Secondary, -130, 176);
  auto* change = bar->AddChild("ChangeChips");
  change->rect().Place({0.5f, 0.5f}, {80, 0}, {230, 68});
  auto* amount = MakePanel(*change, "ChipsUpdateObject", Color{40, 32, 52, 255}, 14);
  amount->rect().Place({0.5f, 0.5f}, {0, 0}, {120, 56});
  Label(*amount, "Value", "0", 26, kGold, {0, 0}, {116, 50}, true);
  auto* minus = MakeButton(*change, "MinusBtn", "-", ButtonStyle::Neutral);
  minus->rect().Place({0.5f, 0.5f}, {-88, 0}, {50, 56});
  auto* plus = MakeButton(*change, "PlusBtn", "+", ButtonStyle::Neutral);
  plus->rect().Place({0.5f, 0.5f}, {88, 0}, {50, 56});
  minus->GetComponent<eng::Button>()->onClick.Subscribe([table] {
    if (auto* t = table.get()) t->onClickMinusButton();
  });
  plus->GetComponent<eng::Button>()->onClick.Subscribe([table] {
    if (auto* t = table.get()) t->onClickPlusButton();
  });
  make("ChaalBtn", "Chaal", "CHAAL", ButtonStyle::Primary, 270, 130);
}

GameObject* Popup(GameObject& parent, const std::string& name, Vec2 size) {
  auto* box = Hidden(MakePanel(parent, name, Theme::Panel, 24));
  box->rect().Place({0.5f, 0.5f}, {0, 40}, size);
  auto* text = MakeLabel(*box, "Message", "", 26, Theme::Text);
  // A box higher than 160 keeps 96 free under the message for its buttons. So the side-show
  // request at 250 has that space, and the answer popup at 120 leaves only the margin of 20.
  text->rect().Fill(24, 20, 24, size.y > 160 ? 96 : 20);
  return box;
}

void Popups(GameObject& root, TeenPattiMatchController& table, eng::Ref<TeenPattiMatchController> handler) {
  auto* side = Popup(root, "SideShowPopup", {460, 250});
  // "AccepttSideShow" and "CancleSideShow" are the exact strings that OnClickButtons receives, so
  // the spelling must stay the same on both sides.
  auto* accept = ActionButton(*side, "AccepttSideShow", "AccepttSideShow", "ACCEPT", ButtonStyle::Primary, handler);
  accept->rect().Place({0.5f, 0}, {-110, 70}, {190, 70});
  auto* refuse = ActionButton(*side, "CancleSideShow", "CancleSideShow", "DECLINE", ButtonStyle::Danger, handler);
  refuse->rect().Place({0.5f, 0}, {110, 70}, {190, 70});
  // The time left to answer, running out with the automatic refusal.
  auto* track = MakePanel(*side, "TimeLeft", Color{0, 0, 0, 110}, 5);
  track->rect().Place({0.5f, 0}, {0, 20}, {410, 10});
  auto* left = MakePanel(*track, "Fill", kGold, 5);
  left->rect().Fill();
  // A horizontal fill lets the bar shrink by its fillAmount, without changing its size.
  left->GetComponent<eng::Image>()->fill = eng::FillMethod::Horizontal;
  table.sideShowPopup = side;
  table.AccDenipopup = Popup(root, "AccDeniPopup", {460, 120});

  auto* leave = Hidden(MakeBackdrop(root, "ExitToLobby"));
  // The box is hidden apart from its backdrop, so both have to be revealed before the question can
  // be seen.
  auto* box = Hidden(MakePanel(*leave, "BG", Theme::Panel, 24));
  box->rect().Place({0.5f, 0.5f}, {0, 0}, {520, 260});
  auto* question = MakeLabel(*box, "Question", "Leave this table?", 32, Theme::Text);
  question->rect().Fill(24, 30, 24, 120);
  auto* yes = ActionButton(*box, "exitYes", "exitYes", "LEAVE", ButtonStyle::Danger, handler);
  yes->rect().Place({0.5f, 0}, {-120, 64}, {200, 76});
  auto* no = ActionButton(*box, "exitNo", "exitNo", "STAY", ButtonStyle::Neutral, handler);
  no->rect().Place({0.5f, 0}, {120, 64}, {200, 76});
}

}  // namespace

// The table prefabs are registered before any object is built. The controller comes next after the
// background, since every later step needs it or a Ref to it.
void BuildTeenPattiPlay(GameObject& root) {
  TablePrefabs::Register(eng::Engine::Get().prefabs());
  auto* ui = root.AddChild("UI");
  ui->rect().Fill();
  auto* bg = MakeBackground(*ui, TeenPattiLook::Deep);
  bg->SetName("BG");
  auto* felt = Picture(*bg, "Felt", "TeenPatti/table", {0, 12}, {1240, 698});
  felt->GetComponent<eng::Image>()->preserveAspect = false;

  // The controller lives on an object of its own beside the UI, not inside it.
  auto* holder = root.AddChild("TeenPattiMatchController");
  auto* table = holder->AddComponent<TeenPattiMatchController>();
  eng::Ref<TeenPattiMatchController> handler(table);

  TableCentre(*ui, *table);
  auto* profile = ui->AddChild("Profile");
  profile->rect().Fill();
  for (int i = 0; i < 5; ++i) Seat(*profile, i, kSeats[i]);

  auto* see = Hidden(ActionButton(*ui, "See", "See", "SEE", ButtonStyle::Accent, handler));
  // Works out at (-55, -108), just above the own hand, which is centred at (-55, -190) and 109
  // high.
  see->rect().Place({0.5f, 0.5f}, {kSeats[0].position.x + kSeats[0].cards.x, kSeats[0].position.y + 92}, {120, 46});
  table->seeButton = see;
  auto* bet = Picture(*ui, "ActionChips", "TeenPatti/chip_single", {kSeats[0].position.x - 80, kSeats[0].position.y + 40},
                      {30, 30});
  // Inactive, not scaled to 0, so showing the bet chip takes SetActive(true).
  bet->SetActive(false);
  table->Chips = bet;

  auto* exit = ActionButton(*ui, "exit", "exit", "<", ButtonStyle::Neutral, handler);
  exit->rect().Place({0, 1}, {48, -44}, {64, 56});
  Footer(*ui, handler);
  // Attached to the root after the UI, which makes the popups later siblings of the whole table
  // instead of parts of it.
  Popups(root, *table, handler);
}
