/*
 * Builds the lobby's private-room panel: the create and join choices, the popups behind them, the
 * waiting screen and the notices. BuildRoomPanel adds the TambolaCreateJoinController first,
 * because the helpers store object references in it and bind the buttons to it. Most buttons
 * report a name to its onSelectGameButtons; the request notice calls two of its methods directly.
 * The fee labels go to the lobby's TambolaGameManager, which checks their number when offers
 * arrive. Popups and notices start at scale 0 and are only built here, not opened.
 */
#include "tambola/room/RoomPanelView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/kit/PopupKit.h"
#include "shell/list/ScrollList.h"
#include "shell/look/ButtonBinding.h"
#include "shell/look/Widgets.h"
#include "tambola/TambolaLook.h"
#include "tambola/lobby/TambolaGameManager.h"
#include "tambola/lobby/TambolaLobbyNames.h"
#include "tambola/room/TambolaCreateJoinController.h"
#include "tambola/room/TambolaRoomNames.h"

namespace {

using Look = TambolaLook;
using Room = eng::Ref<TambolaCreateJoinController>;
namespace N = TambolaRoomNames;

// Binds a button to the panel's one handler under `name` (its own name unless given).
void Bind(eng::GameObject* button, const Room& room, const std::string& name = "") {
  // The Ref is captured by value and checked at each tap, so a tap after the controller is gone
  // does nothing.
  BindAction(*button, [room, name](const std::string& own) {
    if (auto* r = room.get()) r->onSelectGameButtons(name.empty() ? own : name);
  });
}

// A popup of the panel: hidden at scale 0, its box "BG" (scale 0 until opened) with a title.
eng::GameObject* Popup(eng::GameObject& panel, const char* name, const char* title) {
  // Popup and box are scaled separately, so both must be raised before anything shows. The outer
  // object is returned, and callers reach the box through PopupKit::Box.
  auto* popup = panel.AddChild(name);
  popup->rect().Fill();
  popup->rect().SetScale(0);
  auto* box = MakePanel(*popup, PopupKit::kBox, Look::FeltDeep, 26);
  box->rect().Place({0.5f, 0.5f}, {0, -30}, {900, 440});
  box->rect().SetScale(0);
  auto* heading = MakeLabel(*box, "Title", title, Theme::HeadingSize, Look::Gold);
  heading->GetComponent<eng::Text>()->bold = true;
  heading->rect().Place({0.5f, 1}, {0, -40}, {600, 56});
  return popup;
}

// The create and waiting popups both hold a line of this name, so a lookup has to start from the
// right popup; from the panel it would be ambiguous. The text stays empty until a code is known.
eng::GameObject* CodeLine(eng::GameObject& box, float y) {
  auto* code = box.AddChild(N::kYourCode);
  code->rect().Place({0.5f, 1}, {0, y}, {600, 44});
  auto* text = MakeLabel(*code, "Text", "", Theme::BodySize, Theme::Text);
  text->GetComponent<eng::Text>()->bold = true;
  text->rect().Fill();
  return code;
}

// The one, two and three ticket radios named `stem`1..3, with the fee labels `fees` fills.
void Radios(eng::GameObject& box, const std::string& stem, const Room& room, std::array<eng::Ref<eng::Image>, 3>& radios,
            std::vector<eng::Ref<eng::Text>>& fees) {
  for (int i = 0; i < 3; ++i) {
    auto* radio = box.AddChild(stem + std::to_string(i + 1));
    // Gives x = -250, 0 and 250 for i = 0, 1 and 2; at a width of 230 this leaves a gap of 20
    // between neighbours.
    radio->rect().Place({0.5f, 0.5f}, {(i - 1) * 250.0f, -30}, {230, 90});
    radio->AddComponent<eng::Image>(Look::FeltLight)->cornerRadius = 18;
    radio->AddComponent<eng::Button>();
    // The first radio is drawn as chosen, so the popup starts on one ticket.
    auto* dot = Look::Picture(*radio, "Radio", i == 0 ? "Tambola/ticket_radio_on" : "Tambola/ticket_radio_off",
                              {-80, 0}, {48, 48});
    // The dot's image is kept by index, radio 1 at 0, so that its picture can be switched later.
    radios[i] = dot->GetComponent<eng::Image>();
    auto* count = MakeLabel(*radio, "Count", std::to_string(i + 1) + (i ? " Tickets" : " Ticket"), 24, Theme::Text,
                            eng::Align::Left);
    count->rect().Fill(60, 8, 8, 44);
    auto* fee = MakeLabel(*radio, "Fee", std::to_string(TambolaCreateJoinController::kFees[i]), 22, Look::Gold,
                          eng::Align::Left);
    fee->rect().Fill(60, 46, 8, 8);
    // Appended, unlike the radios, which are written by index. The list must be empty beforehand
    // for label i to belong to radio i; afterwards it holds three, so OnReceiveGAT accepts at most
    // three offers in room mode.
    fees.emplace_back(fee->GetComponent<eng::Text>());
    Bind(radio, room);
  }
}

// A text field whose tap opens the keyboard through the lobby.
eng::InputField* Field(eng::GameObject& box, const char* name, const char* placeholder, float y,
                       TambolaGameManager& manager) {
  auto* input = MakeInput(box, name, placeholder);
  input->rect().Place({0.5f, 1}, {0, y}, {520, Theme::InputHeight});
  auto* field = input->GetComponent<eng::InputField>();
  input->AddComponent<eng::Button>();
  // Both Refs are looked up at the tap: without a lobby nothing happens, and a field that is gone
  // reaches openKeyBoard as null, which logs a warning.
  BindAction(*input, [lobby = eng::Ref<TambolaGameManager>(&manager), typed = eng::Ref<eng::InputField>(field)](
                         const std::string&) {
    if (auto* l = lobby.get()) l->openKeyBoard(typed.get());
  });
  return field;
}

// The position counts from the middle of the box's bottom edge, so a larger y moves the button up.
eng::GameObject* ActionButton(eng::GameObject& box, const char* name, const char* label, eng::Vec2 at,
                              ButtonStyle style = ButtonStyle::Primary) {
  auto* button = MakeButton(box, name, label, style);
  button->rect().Place({0.5f, 0}, at, {260, Theme::ButtonHeight});
  return button;
}

void AddCreate(eng::GameObject& panel, TambolaCreateJoinController& c, TambolaGameManager& manager, const Room& room) {
  auto* box = PopupKit::Box(Popup(panel, N::kCreatePopup, "Create a room"));
  CodeLine(*box, -100);
  auto* name = Field(*box, N::kPartyName, "Room name", -160, manager);
  // The raw field pointer is enough here because the callback hangs on that same field's event;
  // the controller, which may go first, is held through a Ref.
  name->onEndEdit.Subscribe(&c, [room, name](const std::string&) {
    if (auto* r = room.get()) r->OnEnterEndPartyName(name);
  });
  // The create and join popups fill separate radio arrays and fee lists, so a choice in one leaves
  // the other alone.
  Radios(*box, N::kCreateTicket, room, c.create, manager.createTicketsCoins);
  Bind(ActionButton(*box, N::kCreateProceed, "Create room", {0, 70}), room);
}

void AddJoin(eng::GameObject& panel, TambolaCreateJoinController& c, TambolaGameManager& manager, const Room& room) {
  auto* box = PopupKit::Box(Popup(panel, N::kJoinPopup, "Join a room"));
  auto* code = Field(*box, N::kJoinId, "Room code", -110, manager);
  code->onEndEdit.Subscribe(&c, [room, code](const std::string&) {
    if (auto* r = room.get()) r->OnEnterEndJoinId(code);
  });
  Radios(*box, N::kJoinTicket, room, c.join, manager.joinTicketsCoins);
  Bind(ActionButton(*box, N::kJoinTable, "Ask to join", {0, 70}), room);

  // The alert sits inside the join popup's box and shares its scale, so it can be seen only while
  // that popup is open.
  auto* alert = MakePanel(*box, N::kAlert, Theme::PanelRaised, 22);
  alert->rect().Place({0.5f, 0.5f}, {0, 0}, {560, 260});
  alert->rect().SetScale(0);
  auto* text = MakeLabel(*alert, N::kAlertText, "", Theme::BodySize, Theme::Text);
  text->rect().Fill(20, 20, 20, 110);
  Bind(ActionButton(*alert, N::kOk, "OK", {0, 60}), room);
}

void AddWaiting(eng::GameObject& panel, TambolaCreateJoinController& c, const Room& room) {
  auto* box = PopupKit::Box(Popup(panel, N::kWaitingPopup, "Waiting for players"));
  CodeLine(*box, -95);
  auto list = ScrollList::Make(*box, "Players", eng::LayoutGroup::Kind::Vertical, 8);
  list.object->rect().Place({0, 0.5f}, {250, -40}, {440, 240});
  // The controller gets the list's content as the parent for player rows and one row as their
  // template; no player is added here.
  c.playerParent = list.content;
  c.playerTemplate = Look::PlayerRow(*box, 420);
  // Play and Join take the same spot, so at most one of them should be shown at a time.
  auto* play = ActionButton(*box, N::kPlayBtn, "Play", {220, 150});
  auto* join = ActionButton(*box, N::kJoinBtn, "Join", {220, 150}, ButtonStyle::Secondary);
  // These two are bound under a given name, because their object names differ from the actions the
  // handler expects.
  Bind(play, room, N::kPlay);
  Bind(join, room, N::kJoinOpponent);
  for (auto* button : {play, join}) {
    // Hidden by switching off image, button and label, not by scale, so showing one again means
    // enabling all three parts.
    button->GetComponent<eng::Image>()->SetEnabled(false);
    button->GetComponent<eng::Button>()->SetEnabled(false);
    button->Find("Label")->GetComponent<eng::Text>()->SetEnabled(false);
  }
  Bind(ActionButton(*box, N::kBackOnPlay, "Leave room", {220, 40}, ButtonStyle::Danger), room);
}

void AddEndGame(eng::GameObject& panel, const Room& room) {
  auto* box = PopupKit::Box(Popup(panel, N::kEndGamePopup, "Leave this room?"));
  auto* note = MakeLabel(*box, "Note", "The room closes for you and your tickets are given up.", Theme::BodySize,
                         Theme::Text);
  note->rect().Place({0.5f, 0.5f}, {0, 30}, {760, 90});
  // Both answers go through the panel's handler, which decides what leaving does; nothing closes
  // here by itself.
  Bind(ActionButton(*box, N::kEndGameYes, "Leave", {-150, 60}, ButtonStyle::Danger), room);
  Bind(ActionButton(*box, N::kEndGameNo, "Stay", {150, 60}), room);
}

void AddNotices(eng::GameObject& panel, TambolaCreateJoinController& c) {
  // Above the waiting screen's buttons, so that none of them hides under it.
  auto* request = MakePanel(panel, "NotificatioPopUp", Theme::PanelRaised, 22);
  request->rect().Place({0.5f, 0.5f}, {0, 80}, {620, 220});
  request->rect().SetScale(0);
  auto* ask = MakeLabel(*request, "Text", "", Theme::BodySize, Theme::Text);
  ask->rect().Fill(24, 24, 24, 120);
  // The controller is given the notice and its label directly, so it needs no lookup by name to
  // fill and show them.
  c.NotificatioPopUp = request;
  c.notifyText = ask->GetComponent<eng::Text>();
  auto* accept = ActionButton(*request, "AcceptButton", "Accept", {-140, 50});
  auto* deny = ActionButton(*request, "DeniedButton", "Refuse", {140, 50}, ButtonStyle::Danger);
  // Tied to methods of their own, so these taps do not pass through onSelectGameButtons.
  OnTap(*accept, c, &TambolaCreateJoinController::onClickAcceptButton);
  OnTap(*deny, c, &TambolaCreateJoinController::onClickDeniedButton);

  // Over the waiting list, empty while the joiner waits for the creator's answer.
  auto* status = MakePanel(panel, "NotificatioPopUpOpponent", Theme::PanelRaised, 22);
  status->rect().Place({0.5f, 0.5f}, {-200, -70}, {440, 110});
  status->rect().SetScale(0);
  auto* says = MakeLabel(*status, "Text", "", Theme::SmallSize, Theme::Text);
  says->rect().Fill(16, 8, 16, 8);
  c.NotificatioPopUpOpponent = status;
  c.notifyOppnentText = says->GetComponent<eng::Text>();
}

}  // namespace

// The manager must already exist, since its fee lists are filled here. The panel carries the name
// kRoomPanel, by which the lobby's Awake finds it.
eng::GameObject* BuildRoomPanel(eng::GameObject& lobby, TambolaGameManager& manager) {
  auto* panel = Look::Sheet(lobby, TambolaLobbyNames::kRoomPanel, "Private Room", TambolaLobbyNames::kPartyBack);
  auto* room = panel->AddComponent<TambolaCreateJoinController>();
  Room handler(room);
  auto* box = PopupKit::Box(panel);
  struct Side {
    const char* action;
    const char* label;
    const char* blurb;
    const char* picture;
    float x;
  };
  // With a width of 420 and centres at -240 and 240, the two cards span -450 to -30 and 30 to 450,
  // leaving 60 between them.
  for (const Side& side : {Side{N::kCreate, "Create a room", "Pick the tickets, share the code", "Tambola/tickets_2", -240},
                           Side{N::kJoin, "Join a room", "Enter a friend's code", "Tambola/user_selected", 240}}) {
    auto* button = MakeButton(*box, side.action, side.label, ButtonStyle::Secondary);
    button->GetComponent<eng::Image>()->cornerRadius = 26;
    button->rect().Place({0.5f, 0.5f}, {side.x, -40}, {420, 330});
    auto* label = button->Find("Label");
    // The label moves to the lower part of the card, with the blurb under it and the picture
    // above.
    label->rect().Place({0.5f, 0}, {0, 90}, {400, 56});
    label->GetComponent<eng::Text>()->bold = true;
    auto* blurb = MakeLabel(*button, "Blurb", side.blurb, Theme::SmallSize, Theme::Text);
    blurb->rect().Place({0.5f, 0}, {0, 45}, {400, 40});
    Look::Picture(*button, "Picture", side.picture, {0, 60}, {170, 140});
    // No name is given, so the button reports its own, which is the side's action.
    Bind(button, handler);
  }
  AddCreate(*panel, *room, manager, handler);
  AddJoin(*panel, *room, manager, handler);
  AddWaiting(*panel, *room, handler);
  AddEndGame(*panel, handler);
  AddNotices(*panel, *room);
  return panel;
}
