/*
 * Builds the object trees of the play-with-friends set-up and of the two private-room waiting
 * screens, and ties their buttons to the controllers. Each screen gets its controller first,
 * because the panel builders need it for binding. Buttons that share onSelectButton are told apart
 * by their object names, so the LudoLobbyNames constants used here are part of the control flow
 * and not just labels. Sheets, popups and the panels not yet in view start at scale 0 and are
 * shown later by scaling them up.
 */
#include "ludo/lobby/FriendsScreens.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ludo/lobby/ColourChoice.h"
#include "ludo/lobby/CreateSearchingPlayer.h"
#include "ludo/lobby/JoinSearchingPlayer.h"
#include "ludo/lobby/LobbyLook.h"
#include "ludo/lobby/LudoGameManager.h"
#include "ludo/lobby/LudoLobbyNames.h"
#include "ludo/lobby/PlayWithFriendsController.h"
#include "ludo/lobby/RoomWaitingScreen.h"
#include "shell/kit/PopupKit.h"
#include "shell/picture/IMGLoader.h"

namespace {

using Friends = PlayWithFriendsController;

// The room size has its own sheet, "PlayerSelect", beside the screen's main box, so the two steps
// of the set-up can be shown one after the other. Two players is the size marked at the start.
void BuildRoomSize(eng::GameObject& screen, Friends* controller) {
  auto* sheet = LobbyLook::MakeSheet(screen, "PlayerSelect", "Room size", 620);
  LobbyLook::AddCaption(*sheet, "How many players?", -140);
  auto* row = sheet->AddChild("PlayerSelection");
  row->rect().Place({0.5f, 1}, {0, -290}, {620, 190});
  const struct {
    const char* name;
    const char* action;
    const char* caption;
    const char* icon;
  } sizes[] = {{"TwoPlayer", LudoLobbyNames::kTwoPlayer, "2 Players", "Dashboard/2P_enable"},
               {"ThreePlayer", LudoLobbyNames::kThreePlayer, "3 Players", "Dashboard/3P__enable"},
               {"FourPlayer", LudoLobbyNames::kFourPlayer, "4 Players", "Dashboard/4P_enable"}};
  for (int i = 0; i < 3; ++i) {
    auto* tile = LobbyLook::AddChoice(*row, sizes[i].name, "SelectBtn", i == 0 ? kRadioOn : kRadioOff,
                                      sizes[i].action, sizes[i].caption, sizes[i].icon);
    // Centres at -205, 0 and 205 with tiles 195 wide leave gaps of 10 and take 605 of the row's
    // 620.
    tile->rect().Place({0.5f, 0.5f}, {(i - 1) * 205.0f, 0}, {195, 190});
    // The tap target is a child of the tile and bears the action's name, which is why it is looked
    // up by that name and not by the tile's.
    BindButton(*tile->Find(sizes[i].action), *controller, &Friends::onSelectButton);
  }
  auto* next = MakeButton(*sheet, LudoLobbyNames::kNext, "Next", ButtonStyle::Primary);
  next->rect().Place({0.5f, 0}, {0, 70}, {420, Theme::ButtonHeight});
  BindButton(*next, *controller, &Friends::onSelectButton);
}

// Both tabs stay in place whichever panel is in view; just the marker beneath them tells which one
// is chosen.
void AddTabs(eng::GameObject& sheet, Friends* controller) {
  const struct {
    const char* action;
    const char* label;
    float x;
  } tabs[] = {{LudoLobbyNames::kCreateTab, "Create Room", -152}, {LudoLobbyNames::kJoinTab, "Join Room", 152}};
  for (const auto& tab : tabs) {
    auto* button = MakeButton(sheet, tab.action, tab.label, ButtonStyle::Secondary);
    button->rect().Place({0.5f, 1}, {tab.x, -160}, {290, 84});
    BindButton(*button, *controller, &Friends::onSelectButton);
    // Under the tab of the panel in view; the create panel shows first.
    auto* marker = MakePanel(*button, Friends::kTabMarker, Theme::Accent, 3);
    marker->rect().Place({0.5f, 0}, {0, -8}, {240, 6});
    // The marker is a child of the tab's button and must not take taps meant for it.
    marker->GetComponent<eng::Image>()->raycastTarget = false;
    // The conversion to std::string makes this compare characters; two plain char pointers would
    // compare addresses.
    marker->rect().SetScale(std::string(tab.action) == LudoLobbyNames::kCreateTab ? 1 : 0);
  }
}

// The stepper's container is itself the panel "CreateRoomScreen". Caption and button are added
// inside it, so scaling that one object shows or hides them together with the stepper.
void BuildCreatePanel(eng::GameObject& sheet, Friends* controller) {
  auto* create = LobbyLook::AddFeeStepper(sheet, "CreateRoomScreen", -560);
  auto* caption = MakeLabel(*create, "Caption", "Entry fee", Theme::BodySize, Theme::TextMuted, eng::Align::Left);
  caption->rect().Place({0.5f, 1}, {0, 10}, {580, 44});
  // The stepper's handlers take no button name, so they are bound with OnTap and not with
  // BindButton.
  OnTap(*create->Find("PlusBtn"), *controller, &Friends::onClickPlusBtn);
  OnTap(*create->Find("MinusBtn"), *controller, &Friends::onClickMinusBtn);
  auto* button = MakeButton(*create, LudoLobbyNames::kCreate, "Create Room", ButtonStyle::Primary);
  // The offset is from the container's bottom edge, so the button hangs 110 below it, outside the
  // 200 high container.
  button->rect().Place({0.5f, 0}, {0, -110}, {420, Theme::ButtonHeight});
  BindButton(*button, *controller, &Friends::onSelectButton);
}

// Lies at the same place and height as the create panel, -560 and 200, so just one of the two may
// be scaled up at a time. This one starts hidden, in step with the tab markers.
void BuildJoinPanel(eng::GameObject& sheet, Friends* controller) {
  auto* join = sheet.AddChild("JoinRoomScreen");
  join->rect().Place({0.5f, 1}, {0, -560}, {600, 200});
  join->rect().SetScale(0);
  auto* caption = MakeLabel(*join, "Caption", "Room code from your friend", Theme::BodySize, Theme::TextMuted);
  caption->rect().Place({0.5f, 1}, {0, -30}, {600, 44});
  auto* code = MakeInput(*join, "RoomCode", "Enter room code");
  code->rect().Place({0.5f, 0.5f}, {0, -10}, {460, Theme::InputHeight});
  auto* field = code->GetComponent<eng::InputField>();
  field->alignment = eng::Align::Center;
  // The handlers below keep refs and test them at the call, so an edit that ends after the
  // controller has gone does nothing.
  eng::Ref<Friends> ref(controller);
  eng::Ref<eng::InputField> self(field);
  // The text passed by the event is ignored; the controller gets the field itself and can read or
  // change it.
  field->onEndEdit.Subscribe([ref, self](const std::string&) {
    if (auto* c = ref.get()) c->OnEnterEndJoinId(self.get());
  });
  // The caption is the field's label: a tap on it brings up the keyboard for the code.
  caption->GetComponent<eng::Text>()->raycastTarget = true;
  // The lobby is looked up at the tap, not while building, so the screen can be built before a
  // lobby has registered.
  caption->AddComponent<eng::Button>()->onClick.Subscribe([self] {
    if (auto* lobby = LudoGameManager::Inst) lobby->openKeyBoard(self.get());
  });
  auto* button = MakeButton(*join, LudoLobbyNames::kJoin, "Join Room", ButtonStyle::Primary);
  button->rect().Place({0.5f, 0}, {0, -110}, {420, Theme::ButtonHeight});
  BindButton(*button, *controller, &Friends::onSelectButton);
}

// Added last to the sheet, after both panels, so that it lies over them. Shade and box are
// children of one object and appear and vanish with its scale.
void BuildAlert(eng::GameObject& sheet, Friends* controller) {
  // A dimmed ground over the whole screen, then the box with the message and its button.
  auto* alert = sheet.AddChild("Alert");
  alert->rect().Place({0.5f, 0.5f}, {0, 0}, {560, 320});
  alert->rect().SetScale(0);
  // Filling the parent would cover just the alert's own 560 by 320, hence a fixed size far larger
  // than that.
  MakeBackdrop(*alert, "Shade")->rect().Place({0.5f, 0.5f}, {}, {4000, 4000});
  MakePanel(*alert, "Box", Theme::PanelRaised, 24)->rect().Fill();
  // Empty until a message is set. The inset of 140 at the bottom keeps the text clear of the
  // button.
  MakeLabel(*alert, "titleText", "", Theme::BodySize, Theme::Text)->rect().Fill(30, 30, 30, 140);
  auto* ok = MakeButton(*alert, LudoLobbyNames::kFriendsOk, "OK", ButtonStyle::Accent);
  ok->rect().Place({0.5f, 0}, {0, 70}, {240, Theme::ButtonHeight});
  BindButton(*ok, *controller, &Friends::onSelectButton);
}

// A slot of a waiting screen: "Pic" (the picture, in its frame) and the name text second.
void AddSlot(eng::GameObject& profiles, int slot) {
  // Slots fill a grid of two columns, row by row: 0 and 1 stand at -120, 2 and 3 at -360. Cards of
  // 280 by 220 leave gaps of 20 both ways.
  auto* player = MakePanel(profiles, "Player" + std::to_string(slot + 1), Theme::PanelRaised, 22);
  player->rect().Place({0.5f, 1}, {slot % 2 == 0 ? -150.0f : 150.0f, -120 - (slot / 2) * 240.0f}, {280, 220});
  auto* pic = player->AddChild("Pic");
  pic->rect().Place({0.5f, 1}, {0, -80}, {130, 130});
  auto addPhoto = [pic] {
    auto* photo = pic->AddChild("Photo");
    photo->rect().Fill();
    photo->AddComponent<eng::Image>(RoomWaitingScreen::kNoPicture)->raycastTarget = false;
    photo->AddComponent<IMGLoader>();
  };
  auto addFrame = [pic, slot] {
    auto* frame = pic->AddChild("Frame");
    // Negative insets push the frame 6 beyond the picture on each side, giving 142 by 142; the
    // corner radius of 71 is half of that and makes it a circle.
    frame->rect().Fill(-6, -6, -6, -6);
    auto* ring = frame->AddComponent<eng::Image>(slot == 0 ? Theme::Accent : Theme::Neutral);
    ring->cornerRadius = 71;
    ring->raycastTarget = false;
  };
  // The own slot's picture is its frame's first child, the others' the second.
  if (slot == 0) {
    addPhoto();
  } else {
    addFrame();
    addPhoto();
  }
  auto* name = MakeLabel(*player, "Name", slot == 0 ? "You" : RoomWaitingScreen::kWaiting, Theme::BodySize,
                         Theme::Text);
  name->rect().Place({0.5f, 0}, {0, 30}, {260, 44});
  // A long player name stays on one line and does not run into the picture above.
  name->GetComponent<eng::Text>()->wrap = false;
}

// The part both waiting screens share. The profiles end 780 below the top of the 1080 high sheet,
// so the lowest 300 are free for what each caller adds to the box: the timer and the start button,
// or the hint.
eng::GameObject* BuildWaitingScreen(eng::GameObject& parent, const char* name, const char* title) {
  auto* screen = LobbyLook::MakeScreen(parent, name);
  auto* sheet = LobbyLook::MakeSheet(*screen, PopupKit::kBox, title, 1080);
  auto* entry = MakeLabel(*sheet, "EntryAmountText", RoomWaitingScreen::kEntryAmount, Theme::BodySize, Theme::Accent);
  entry->rect().Place({0.5f, 1}, {0, -260}, {600, 50});
  auto* profiles = sheet->AddChild("AllProfile");
  profiles->rect().Place({0.5f, 1}, {0, -540}, {620, 480});
  // Four slots are built whatever the room's size, as the size is not known at this point.
  for (int slot = 0; slot < 4; ++slot) AddSlot(*profiles, slot);
  return screen;
}

// Above both waiting screens: the room's time runs out for its creator and its friends alike.
void BuildTimerOver(eng::GameObject& parent, CreateSearchingPlayer* controller) {
  // The popup is a sibling of the waiting screens, not a child of the creator's: under a parent at
  // scale 0 a joiner would not see it.
  auto* popup = LobbyLook::MakeScreen(parent, "TimerOver");
  auto* box = MakePanel(*popup, PopupKit::kBox, Theme::Panel, 28);
  box->rect().Place({0.5f, 0.5f}, {0, 0}, {580, 380});
  box->rect().SetScale(0);
  auto* text = MakeLabel(*box, "Message", "Time is over. The room has closed.", Theme::BodySize, Theme::Text);
  text->rect().Fill(30, 40, 30, 170);
  auto* back = MakeButton(*box, CreateSearchingPlayer::kTimerOverBack, "Back", ButtonStyle::Accent);
  back->rect().Place({0.5f, 0}, {0, 80}, {260, Theme::ButtonHeight});
  // A joiner's tap goes to the creator's controller too, which works out which waiting screen to
  // close.
  OnTap(*back, *controller, &CreateSearchingPlayer::onClickTimerOverBackBtn);
  controller->timerOverObject = popup;
}

// The controller is returned because the time-over popup, built later, has to be tied to it.
CreateSearchingPlayer* BuildCreateWaiting(eng::GameObject& parent) {
  auto* screen = BuildWaitingScreen(parent, "PlayerFindingScreenCreate", "Your Room");
  auto* controller = screen->AddComponent<CreateSearchingPlayer>();
  auto* sheet = screen->Find(PopupKit::kBox);
  auto* code = MakePanel(*sheet, "RoomCodeBg", Theme::BackgroundDeep, 20);
  code->rect().Place({0.5f, 1}, {-70, -170}, {400, 90});
  // This label must stay the first child of "RoomCodeBg", since the controller finds it by that
  // place. The dashes stand until a code is set.
  auto* codeText = MakeLabel(*code, "Code", "-----", Theme::HeadingSize, Theme::Accent);
  codeText->GetComponent<eng::Text>()->bold = true;
  codeText->rect().Fill();
  auto* share = MakeButton(*sheet, LudoLobbyNames::kShareCode, "Share", ButtonStyle::Secondary);
  share->rect().Place({0.5f, 1}, {200, -170}, {180, 90});
  BindButton(*share, *controller, &CreateSearchingPlayer::onSelectButton);

  auto* timer = sheet->AddChild("Timer");
  timer->rect().Place({0.5f, 0}, {0, 205}, {130, 130});
  // Hidden until a countdown starts; StartCountdown scales it up and the last SetTime hides it
  // again.
  timer->rect().SetScale(0);
  auto* ring = timer->AddChild("Ring");
  ring->rect().Fill();
  auto* fill = ring->AddComponent<eng::Image>("Dashboard/timer_ring");
  // With a radial fill the falling fillAmount shortens the ring as an arc.
  fill->fill = eng::FillMethod::Radial360;
  fill->raycastTarget = false;
  auto* seconds = MakeLabel(*timer, "Seconds", "0S", Theme::HeadingSize, Theme::Text);
  seconds->rect().Fill();
  // These refs are handed over directly, so the timer's objects can be renamed or moved without
  // touching the controller.
  controller->timerObject = timer;
  controller->timerFill = fill;
  controller->timerText = seconds->GetComponent<eng::Text>();

  auto* play = MakeButton(*sheet, LudoLobbyNames::kStart, "Start Game", ButtonStyle::Primary);
  play->rect().Place({0.5f, 0}, {0, 80}, {420, Theme::ButtonHeight});
  BindButton(*play, *controller, &CreateSearchingPlayer::onSelectButton);
  LobbyLook::AddBackToHome(*screen);
  return controller;
}

// There is no start button here, because starting is up to the creator; the hint takes its place.
void BuildJoinWaiting(eng::GameObject& parent) {
  auto* screen = BuildWaitingScreen(parent, "PlayerFindingScreenJoin", "Friend's Room");
  screen->AddComponent<JoinSearchingPlayer>();
  auto* hint = MakeLabel(*screen->Find(PopupKit::kBox), "Hint", "The room's creator starts the game.", Theme::BodySize,
                         Theme::TextMuted);
  hint->rect().Place({0.5f, 0}, {0, 110}, {600, 50});
  LobbyLook::AddBackToHome(*screen);
}

}  // namespace

eng::GameObject* BuildFriendsScreen(eng::GameObject& parent) {
  auto* screen = LobbyLook::MakeScreen(parent, LudoLobbyNames::kFriendsScreen);
  auto* controller = screen->AddComponent<Friends>();
  BuildRoomSize(*screen, controller);
  // From the sheet's top, the tabs stand at -160, the colours at -340 and the two panels at -560,
  // with their buttons reaching to about -770. A change of one height has to keep these apart.
  auto* sheet = LobbyLook::MakeSheet(*screen, PopupKit::kBox, "Play with Friends", 900);
  AddTabs(*sheet, controller);
  LobbyLook::AddCaption(*sheet, "Your colour", -240);
  auto* colours = LobbyLook::AddColourChoices(*sheet, -340);
  LobbyLook::BindColourChoices(colours, controller, &Friends::onSelectButton);
  BuildCreatePanel(*sheet, controller);
  BuildJoinPanel(*sheet, controller);
  BuildAlert(*sheet, controller);
  LobbyLook::AddBackToHome(*screen);
  return screen;
}

// The creator's screen comes first, as the popup needs its controller, and the popup last, so that
// it lies above both screens.
void BuildWaitingScreens(eng::GameObject& parent) {
  auto* create = BuildCreateWaiting(parent);
  BuildJoinWaiting(parent);
  BuildTimerOver(parent, create);
}
