/*
 * Builds the object tree of the match screen in code and hands its parts to
 * TambolaMatchController. Some parts are stored straight into the controller's fields; others are
 * found by the controller through their names, so renaming an object here can unhook it there.
 * Buttons send action names to OnClickButtons. Templates for balls, cells and player rows are made
 * once and cloned during play. Much of the screen starts hidden, by scale 0 or by being inactive,
 * and the controller shows it when needed.
 */
#include "tambola/table/TambolaPlayScene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "shell/list/ScrollList.h"
#include "shell/look/Widgets.h"
#include "tambola/TambolaLook.h"
#include "tambola/claims/Prizes.h"
#include "tambola/claims/TambolaAnimationsController.h"
#include "tambola/claims/WinAnimation.h"
#include "tambola/table/NumberSoundGenerate.h"
#include "tambola/table/TambolaMatchController.h"
#include "tambola/ticket/TicketSlotView.h"

namespace {

using Look = TambolaLook;
using Handler = eng::Ref<TambolaMatchController>;

// Shared widths keep the areas apart: the slider ends at 96, the side panel spans 108 to 500 and
// the tickets start at 512.
constexpr float kSliderW = 96, kBoardW = 392, kHeaderH = 96;

// The handler is copied into the callback and tested on a tap, so a button that outlives its table
// does nothing.
void Bind(eng::GameObject* button, const Handler& table, const std::string& name) {
  BindAction(*button, [table, name](const std::string&) {
    if (auto* t = table.get()) t->OnClickButtons(name);
  });
}

// The label must be named "text": the controller finds the ticket and claim labels by that name,
// and AddHeader finds the player count the same way.
eng::GameObject* Pill(eng::GameObject& parent, const std::string& name, const std::string& icon, eng::Vec2 at,
                      float width, const std::string& text) {
  auto* pill = MakePanel(parent, name, Look::FeltDeep, 24);
  pill->rect().Place({0, 0.5f}, at, {width, 52});
  // For a width of 200 the icon's centre is at -70, so it covers 10 to 50 from the left edge and
  // the label can start at 58.
  Look::Picture(*pill, "Icon", icon, {-width / 2 + 30, 0}, {40, 40});
  auto* label = MakeLabel(*pill, "text", text, 24, Theme::Text, eng::Align::Left);
  label->GetComponent<eng::Text>()->bold = true;
  label->rect().Fill(58, 0, 8, 0);
  return pill;
}

// The structure matters to the controller: the ring is the image on the ball itself, and the
// number is the first child of the first child. The design stays inactive; its clones are switched
// on.
eng::GameObject* BallDesign(eng::GameObject& parent, int design) {
  auto* ball = parent.AddChild("Ball" + std::to_string(design));
  ball->rect().Place({0.5f, 0.5f}, {0, 0}, {60, 60});
  auto* ring = ball->AddComponent<eng::Image>("Tambola/ring");
  ring->raycastTarget = false;
  ring->fill = eng::FillMethod::Radial360;
  ring->SetEnabled(false);
  auto* face = Look::Picture(*ball, "Face", "Tambola/ball" + std::to_string(design), {0, 0}, {52, 52});
  auto* number = MakeLabel(*face, "Text", "", 20, Theme::TextOnLight);
  number->GetComponent<eng::Text>()->bold = true;
  number->rect().Fill();
  ball->SetActive(false);
  return ball;
}

void AddHeader(eng::GameObject& screen, TambolaMatchController& table, const Handler& handler) {
  auto* header = MakePanel(screen, "Header", Look::FeltDeep, 0);
  header->rect().anchorMin = {0, 1};
  header->rect().anchorMax = {1, 1};
  header->rect().pivot = {0.5f, 1};
  // The header stretches across the screen less the slider: 96 narrower and moved 48 to the right,
  // it starts at 96 and ends at the right edge.
  header->rect().sizeDelta = {-kSliderW, kHeaderH};
  header->rect().anchoredPosition = {kSliderW / 2, 0};

  auto* showing = MakePanel(*header, "Showing number", {6, 40, 30, 255}, 36);
  showing->rect().Place({0, 0.5f}, {kBoardW / 2 + 12, 0}, {kBoardW - 8, 88});
  auto* caption = MakeLabel(*showing, "Caption", "LAST CALLED", 16, Look::Gold);
  caption->rect().Place({0.5f, 1}, {0, -16}, {200, 22});
  auto* strip = showing->AddChild("GenerateNumber");
  strip->rect().Place({0.5f, 0.5f}, {-40, -14}, {260, 62});
  // The designs hang beside the strip, not in it, so GenerateNumber holds nothing but the clones.
  table.Ball1 = BallDesign(*showing, 1);
  table.Ball2 = BallDesign(*showing, 2);
  table.Ball3 = BallDesign(*showing, 3);
  table.Ball4 = BallDesign(*showing, 4);

  // Centres at 512, 722 and 902 with widths 200, 200 and 140 leave gaps of 10 between the three
  // pills.
  Pill(*header, "TicktesNumber", "Tambola/tickets_1", {kBoardW + 120, 0}, 200, "0 Tickets");
  Pill(*header, "ClaimButton", "Tambola/trophy", {kBoardW + 330, 0}, 200, "6 Claims");
  auto* players = Pill(*header, "Players", "Tambola/user_unselected", {kBoardW + 510, 0}, 140, "0");
  table.playerSHow = players->Find("text")->GetComponent<eng::Text>();

  auto* sound = Look::PictureButton(*header, "SOUND", "Tambola/sound_on", {0, 0}, {64, 64});
  sound->rect().Place({1, 0.5f}, {-50, 0}, {64, 64});
  table.sound = sound->GetComponent<eng::Image>();
  Bind(sound, handler, "SOUND");
}

void AddSlider(eng::GameObject& screen, const Handler& handler) {
  auto* slider = MakePanel(screen, "LeftSlider", {8, 48, 36, 255}, 0);
  slider->rect().anchorMin = {0, 0};
  slider->rect().anchorMax = {0, 1};
  slider->rect().pivot = {0, 0.5f};
  slider->rect().sizeDelta = {kSliderW, 0};
  slider->rect().anchoredPosition = {0, 0};
  struct Tab {
    const char* object;
    const char* sprite;
    const char* action;
    float y;
  };
  // The object names are the paths Awake searches, and the actions are the names OnClickButtons
  // compares.
  for (const Tab& tab : {Tab{"User", "Tambola/user_selected", "userProfile", 250},
                         Tab{"Number", "Tambola/numbers_unselected", "numberShow", 150},
                         Tab{"BackToLobby", "Tambola/back_unselected", "back", -280}}) {
    auto* button = Look::PictureButton(*slider, tab.object, tab.sprite, {0, tab.y}, {72, 72});
    Bind(button, handler, tab.action);
  }
}

// The board and the player list share the place left of the tickets; one shows at a time.
eng::GameObject* SidePanel(eng::GameObject& screen, const char* name, const char* title) {
  auto* panel = MakePanel(screen, name, {8, 52, 40, 255}, 18);
  // Works out to centre (304, 312) and size 392 by 600 on a height of 720: 12 above the bottom
  // edge and 12 below the header.
  panel->rect().Place({0, 0}, {kSliderW + 12 + kBoardW / 2, (720 - kHeaderH - 12) / 2 + 6},
                      {kBoardW, 720 - kHeaderH - 24});
  auto* heading = MakeLabel(*panel, "Title", title, 18, Look::Gold);
  heading->GetComponent<eng::Text>()->bold = true;
  heading->rect().Place({0.5f, 1}, {0, -22}, {kBoardW, 30});
  return panel;
}

void AddBoard(eng::GameObject& screen, TambolaMatchController& table) {
  auto* board = SidePanel(screen, "AllNumber", "NUMBERS CALLED");
  auto* cells = board->AddChild("AllNumberParent");
  cells->rect().Fill(11, 48, 11, 10);
  auto* grid = cells->AddComponent<eng::LayoutGroup>(eng::LayoutGroup::Kind::Grid, 1.0f);
  grid->cellSize = {37, 50};
  // Ten columns give nine rows for 90 numbers and five for a blitz board of 50.
  grid->columns = 10;
  // Hidden by scale, not switched off, so cells can be added and lit while the player list is
  // showing.
  board->rect().SetScale(0);

  // The template sits outside the grid, so it takes no place among the cells. Its own image is the
  // ring and its first child the number, as NumberController expects.
  auto* cell = screen.AddChild("NumberCell");
  cell->rect().sizeDelta = {37, 50};
  auto* disc = cell->AddComponent<eng::Image>("Tambola/called");
  disc->raycastTarget = false;
  disc->preserveAspect = true;
  auto* number = MakeLabel(*cell, "Text", "", 20, Theme::Text);
  number->GetComponent<eng::Text>()->bold = true;
  number->rect().Fill();
  cell->SetActive(false);
  table.numberTemplate = cell;
}

void AddPlayers(eng::GameObject& screen, TambolaMatchController& table) {
  auto* panel = SidePanel(screen, "AllUserProfile", "PLAYERS");
  auto list = ScrollList::Make(*panel, "PlayerList", eng::LayoutGroup::Kind::Vertical, 8);
  list.object->rect().Fill(12, 48, 12, 12);
  table.playerParent = list.content;

  // The row is 368 wide, the panel's 392 less the list's margins of 12 on both sides.
  table.playerTemplate = Look::PlayerRow(screen, kBoardW - 24);
}

// The prize animation over ticket slot `n`: the prize picture with a spinning shine.
eng::GameObject* PrizeAnimation(eng::GameObject& layer, int n) {
  auto* animation = layer.AddChild("animate" + std::to_string(n));
  // Centres the animation on its slot: slots are 200 high and 202 apart, so slot 2 runs from 202
  // to 402 and its animation sits at 302.
  animation->rect().Place({0, 1}, {238, -(100 + (n - 1) * 202.0f)}, {200, 150});
  Look::Picture(*animation, "Prize", "Tambola/early_five", {0, 0}, {180, 135});
  auto* shine = Look::Picture(*animation, "Shine", "Tambola/burst", {0, 0}, {230, 230});
  shine->alpha = 0.55f;
  shine->AddComponent<WinAnimation>();
  animation->SetActive(false);
  return animation;
}

void AddTickets(eng::GameObject& screen, TambolaMatchController& table) {
  auto* area = screen.AddChild("Tickets");
  area->rect().Fill(kSliderW + kBoardW + 24, kHeaderH + 10, 8, 8);
  // Above the tickets, so a won prize shows over its ticket.
  auto* layer = screen.AddChild("PrizeAnimations");
  // The same margins as the ticket area, so positions in both layers count from the same corner.
  layer->rect().Fill(kSliderW + kBoardW + 24, kHeaderH + 10, 8, 8);
  const std::array<eng::GameObject*, 3> animations = {PrizeAnimation(*layer, 1), PrizeAnimation(*layer, 2),
                                                      PrizeAnimation(*layer, 3)};

  // One ticket: slot 1 alone. Two: slots 1 and 2. Three: the two-ticket container and slot 3.
  struct Container {
    const char* name;
    std::vector<int> slots;
    eng::Ref<eng::GameObject>* field;
  };
  // Slot 1 is built twice, once for a single ticket and once for the pair. Both copies get the
  // same three animations.
  const Container containers[] = {
      {"Ticket1", {1}, &table.Ticket1}, {"Ticket2", {1, 2}, &table.Ticket2}, {"Ticket3", {3}, &table.Ticket3}};
  for (const auto& c : containers) {
    auto* container = area->AddChild(c.name);
    container->rect().Fill();
    for (int n : c.slots) {
      auto* holder = container->AddChild("Slot" + std::to_string(n));
      holder->rect().anchorMin = {0, 1};
      holder->rect().anchorMax = {1, 1};
      holder->rect().pivot = {0.5f, 1};
      holder->rect().sizeDelta = {0, 200};
      // The offset follows the slot number, not the place in the container. Slot 3 therefore sits
      // at -404, below the pair, though it is alone in Ticket3.
      holder->rect().anchoredPosition = {0, -(n - 1) * 202.0f};
      BuildTicketSlot(*holder, n, animations);
    }
    // Containers stay closed until OpenTicketsObject opens those that fit the number of tickets.
    container->SetActive(false);
    *c.field = container;
  }
}

// Builds one banner for the whole table, with an entry for each prize stacked in the same place.
void AddBanner(eng::GameObject& root) {
  auto* banner = root.AddChild("ClaimBanner");
  banner->rect().Place({0.5f, 0.5f}, {150, 40}, {560, 190});
  auto* controller = banner->AddComponent<TambolaAnimationsController>();
  auto* glow = Look::Picture(*banner, "Animator", "Tambola/burst", {-190, 0}, {240, 240});
  glow->AddComponent<WinAnimation>();
  glow->SetActive(false);
  controller->animator = glow;
  auto* ribbon = MakePanel(*banner, "Ribbon", {120, 24, 40, 240}, 24);
  // The banner only tells: taps go through to the tickets under it.
  ribbon->GetComponent<eng::Image>()->raycastTarget = false;
  ribbon->rect().Place({0.5f, 0.5f}, {0, 0}, {560, 150});
  for (const auto& prize : Prize::All()) {
    auto* object = ribbon->AddChild(prize.buttonStem);
    object->rect().Fill();
    Look::Picture(*object, "Picture", prize.picture, {-190, 0}, {150, 112});
    auto* text = MakeLabel(*object, "Text", std::string(prize.label) + "\nclaimed by a player!", 30, Theme::Text,
                           eng::Align::Left);
    text->GetComponent<eng::Text>()->bold = true;
    text->rect().Fill(200, 10, 16, 10);
    // Entries start at scale 0 and are stored under the prize id, so the controller can show one
    // without the others.
    object->rect().SetScale(0);
    controller->prizes[prize.id] = object;
  }
  banner->rect().SetScale(0);
}

eng::GameObject* ResultScreen(eng::GameObject& root, const char* name, const char* heading, const char* picture,
                              eng::Color tone) {
  auto* screen = root.AddChild(name);
  screen->rect().Place({0.5f, 0.5f}, {250, -40}, {600, 420});
  auto* box = MakePanel(*screen, "BG", tone, 28);
  box->rect().Fill();
  // The inner box starts at 0 as well as the outer screen. The result handler restores the outer
  // one and lets an animation open the box.
  box->rect().SetScale(0);
  Look::Picture(*box, "Picture", picture, {0, 110}, {170, 150});
  auto* title = MakeLabel(*box, "Title", heading, Theme::TitleSize, Look::Gold);
  title->GetComponent<eng::Text>()->bold = true;
  title->rect().Place({0.5f, 0.5f}, {0, -10}, {560, 70});
  screen->rect().SetScale(0);
  return screen;
}

// The win screen keeps refs to its chips and claim labels, which are filled when the result
// arrives. The lose screen has fixed text and needs just its own ref.
void AddResults(eng::GameObject& root, TambolaMatchController& table) {
  auto* win = ResultScreen(root, "WinnerScreen", "You won!", "Tambola/trophy", {20, 96, 60, 255});
  auto* box = win->Find("BG");
  auto* chips = MakeLabel(*box, "Chips", "", Theme::HeadingSize, Theme::Text);
  chips->GetComponent<eng::Text>()->bold = true;
  chips->rect().Place({0.5f, 0.5f}, {30, -80}, {300, 56});
  Look::Picture(*box, "Coin", "Dashboard/coin", {-110, -80}, {48, 48});
  auto* claim = MakeLabel(*box, "Claim", "", Theme::BodySize, Theme::TextMuted);
  claim->rect().Place({0.5f, 0.5f}, {0, -150}, {560, 50});
  table.winChips = chips->GetComponent<eng::Text>();
  table.winClaim = claim->GetComponent<eng::Text>();
  table.WinnerScreen = win;

  auto* lose = ResultScreen(root, "LoseScreen", "Game over", "Tambola/ful_house", {70, 40, 56, 255});
  auto* note = MakeLabel(*lose->Find("BG"), "Note", "No prize this time. Better luck next game!", Theme::BodySize,
                         Theme::Text);
  note->rect().Place({0.5f, 0.5f}, {0, -100}, {560, 90});
  table.LoseScreen = lose;
}

void AddExitPopup(eng::GameObject& root, const Handler& handler) {
  auto* popup = Look::ExitPopup(root, "Leave this Tambola table?");
  // Bind dereferences the button it is given, so both paths must exist in the popup.
  Bind(popup->Find("BG/exitYes"), handler, "exitYes");
  Bind(popup->Find("BG/exitNo"), handler, "exitNo");
}

}  // namespace

// Creates the table component first, because the later steps fill its fields and bind buttons to
// it. The banner, results and popup are added to the root after the table screen, as its siblings.
void BuildTambolaPlay(eng::GameObject& root) {
  MakeBackground(root, Look::Felt);
  auto* screen = root.AddChild("TambolaPlay");
  screen->rect().Fill();
  auto* table = screen->AddComponent<TambolaMatchController>();
  Handler handler(table);

  AddSlider(*screen, handler);
  AddBoard(*screen, *table);
  AddPlayers(*screen, *table);
  AddHeader(*screen, *table, handler);
  AddTickets(*screen, *table);

  auto* voice = root.AddChild("NumberSound");
  // Playing on awake is off so that the voice stays silent until a number is called.
  voice->AddComponent<eng::AudioSource>()->playOnAwake = false;
  voice->AddComponent<NumberSoundGenerate>();

  AddBanner(root);
  AddResults(root, *table);
  AddExitPopup(root, handler);
}
