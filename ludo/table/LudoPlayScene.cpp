#include "ludo/table/LudoPlayScene.h"

#include <array>
#include <cmath>
#include <string>
#include <unordered_map>

#include "core/GS.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/match/MatchFrameScene.h"
#include "ludo/referee/OfflinePlaying.h"
#include "ludo/referee/OnlineReferee.h"
#include "ludo/table/BoardGeometry.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/HomeBlast.h"
#include "ludo/table/LudoBoardController.h"
#include "ludo/table/LudoBoxProperty.h"
#include "ludo/table/LudoDice.h"
#include "ludo/table/LudoGS.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoPlayer.h"
#include "ludo/table/LudoTableContext.h"
#include "ludo/table/Players.h"
#include "shell/look/Theme.h"
#include "shell/look/Widgets.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::Vec2;

// Side of the board in pixels, which the frame follows. It is set apart from kCellPx, while the
// arms reach 7.5 cells from the middle, so a change to the geometry's cell size has to be matched
// here.
constexpr float kBoardPx = 700;
constexpr float kCellPx = BoardGeometry::kCell * BoardGeometry::kUnitPx;
// By colour in the seat cycle: blue, red, green, yellow.
constexpr Color kColour[4] = {{38, 173, 255, 255}, {237, 26, 33, 255}, {1, 159, 72, 255}, {255, 224, 22, 255}};
// Tones for track squares that carry a colour, read with the square's own colour index, so the
// order has to stay that of kColour.
constexpr Color kLane[4] = {{92, 196, 255, 255}, {244, 92, 96, 255}, {64, 190, 118, 255}, {255, 232, 90, 255}};
constexpr Color kGrid{46, 52, 84, 255};
constexpr Color kSquare{250, 250, 246, 255};
// BuildYards reads this table, kColour, LudoColors::kCycle and the geometry's yard tables with one
// index, so a new order in one of them means the same new order in the others.
const char* const kYardNames[4] = {"BlueYard", "RedYard", "GreenYard", "YellowYard"};

// The offset runs from the parent's centre to the picture's centre. Raycasts are turned off so
// that a picture laid over a button or token does not take its taps.
Image* AddImage(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size,
                Color c = Color::White) {
  auto* object = parent.AddChild(name);
  auto* image = object->AddComponent<Image>(sprite, c);
  image->raycastTarget = false;
  object->rect().Place({0.5f, 0.5f}, at, size);
  return image;
}

Vec2 Px(Vec2 units) { return units * BoardGeometry::kUnitPx; }

// A point of the board given in a parent turned by `ccw` degrees: where it sits in that parent.
Vec2 IntoTurned(Vec2 p, float ccw) {
  // Turning the point back by the parent's angle cancels the parent's own turn. With ccw 90 the
  // point (0, 280) becomes (280, 0), which the turned parent shows at (0, 280) again.
  const float rad = -ccw * 3.14159265f / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  // Sine and cosine of a float quarter turn leave tiny remainders; rounding puts the square back
  // on whole pixels.
  return {std::round(p.x * c - p.y * s), std::round(p.x * s + p.y * c)};
}

LudoBoxProperty* AddSquare(GameObject& parent, const BoardGeometry::Square& sq, Vec2 localPx, const TableRef& table) {
  auto* object = parent.AddChild(sq.name);
  object->rect().Place({0.5f, 0.5f}, localPx, {kCellPx - 2, kCellPx - 2});
  auto* box = object->AddComponent<LudoBoxProperty>();
  box->table = table;
  box->box_type = sq.type;
  box->CanvasOrder = sq.canvasOrder;
  box->position = sq.position;
  box->childPosition = sq.child;
  box->childOrder = sq.childOrder;
  const bool track = sq.type == BoxType::Simple || sq.type == BoxType::Star;
  if (track) {
    Color fill = sq.colour >= 0 ? kLane[sq.colour] : kSquare;
    auto* image = object->AddComponent<Image>("Play/square", fill);
    image->raycastTarget = false;
    if (sq.type == BoxType::Star)
      AddImage(*object, "Star", "Play/star", {}, {kCellPx - 10, kCellPx - 10},
               sq.colour >= 0 ? Color::White : Color{150, 156, 178, 255});
  }
  // Spot children (the Destination's four, the home box's two), as the layouts read them.
  const int spots = sq.type == BoxType::Destination ? 4 : sq.type == BoxType::HomeAdventure ? 2 : 0;
  for (int k = 0; k < spots; ++k) {
    auto* spot = object->AddChild(std::to_string(k));
    spot->rect().Place({0.5f, 0.5f}, Px(sq.child[k] - sq.position), {10, 10});
  }
  return box;
}

void BuildArms(GameObject& board, const BoardGeometry& geo, const TableRef& table) {
  const char* names[4] = {"LeftArm", "TopArm", "RightArm", "BottomArm"};
  GameObject* arms[4];
  for (int g = 0; g < 4; ++g) {
    arms[g] = board.AddChild(names[g]);
    arms[g]->rect().Fill();
    arms[g]->rect().rotation = -BoardGeometry::GroupRotation(static_cast<BoardGeometry::Group>(g));
  }
  // Each arm's ground shows between its squares as the grid; nothing is painted twice beneath.
  const Vec2 ground[4] = {{-4.5f * kCellPx, 0}, {0, 4.5f * kCellPx}, {4.5f * kCellPx, 0}, {0, -4.5f * kCellPx}};
  for (int g = 0; g < 4; ++g) {
    const float turn = BoardGeometry::GroupRotation(static_cast<BoardGeometry::Group>(g));
    AddImage(*arms[g], "Ground", "", IntoTurned(ground[g], turn), {6 * kCellPx, 3 * kCellPx}, kGrid);
  }
  for (const auto& sq : geo.squares)
    if (sq.group <= BoardGeometry::BottomArm) {
      const float turn = BoardGeometry::GroupRotation(sq.group);
      AddSquare(*arms[sq.group], sq, IntoTurned(Px(sq.position), turn), table);
    }
}

// A light border around the board, as four bars (the board itself paints every pixel inside).
GameObject* BuildFrame(GameObject& root) {
  auto* frame = root.AddChild("BoardFrame");
  frame->rect().Place({0.5f, 0.5f}, {}, {kBoardPx + 20, kBoardPx + 20});
  const Color edge{250, 250, 246, 255};
  const float half = kBoardPx / 2 + 5;
  AddImage(*frame, "Top", "", {0, half}, {kBoardPx + 20, 10}, edge);
  AddImage(*frame, "Bottom", "", {0, -half}, {kBoardPx + 20, 10}, edge);
  AddImage(*frame, "Left", "", {-half, 0}, {10, kBoardPx}, edge);
  AddImage(*frame, "Right", "", {half, 0}, {10, kBoardPx}, edge);
  return frame;
}

void BuildCentre(GameObject& board, const BoardGeometry& geo, const TableRef& table) {
  auto* centre = board.AddChild("Centre");
  centre->rect().Fill();
  AddImage(*centre, "Triangles", "Play/board_centre", {}, {3 * kCellPx, 3 * kCellPx});
  for (const auto& sq : geo.squares)
    if (sq.group == BoardGeometry::Centre) AddSquare(*centre, sq, Px(sq.position), table);
}

std::array<LudoHomeController*, 4> BuildYards(GameObject& board, const BoardGeometry& geo, const TableRef& table) {
  auto* home = board.AddChild("Home");
  home->rect().Fill();
  std::array<LudoHomeController*, 4> yards{};
  for (int k = 0; k < 4; ++k) {
    auto* yard = home->AddChild(kYardNames[k]);
    const Vec2 centre = Px(geo.yardCentre[k]);
    yard->rect().Place({0.5f, 0.5f}, centre, {6 * kCellPx - 2, 6 * kCellPx - 2});
    auto* image = yard->AddComponent<Image>(kColour[k]);
    image->raycastTarget = false;
    image->cornerRadius = 10;
    auto* inner = AddImage(*yard, "Inner", "", {}, {4.1f * kCellPx, 4.1f * kCellPx}, kSquare);
    inner->cornerRadius = 22;
    auto* controller = yard->AddComponent<LudoHomeController>();
    controller->table = table;
    controller->color = LudoColors::ColorOf(LudoColors::kCycle[k]);
    controller->tokeColor = LudoColors::kCycle[k];
    for (int s = 0; s < 4; ++s) {
      const auto& sq = geo.squares[geo.base[k][s]];
      auto* spot = AddSquare(*yard, sq, Px(sq.position) - centre, table);
      AddImage(spot->gameObject(), "Spot", "Play/base_spot", {}, {kCellPx * 1.35f, kCellPx * 1.35f}, kColour[k]);
      controller->home_point[s] = spot;
    }
    const auto& box = geo.squares[geo.homeBox[k]];
    controller->HomeAdventure = AddSquare(*yard, box, Px(box.position) - centre, table);
    yards[k] = controller;
  }
  return yards;
}

// Paths: the same square objects on every colour's path where the track is shared.
void BindPaths(GameObject& board, const BoardGeometry& geo, const std::array<LudoHomeController*, 4>& yards) {
  // Collects the squares already in the tree, so this has to run after BuildYards, BuildArms and
  // BuildCentre.
  std::vector<LudoBoxProperty*> all;
  board.GetComponentsInChildren(all);
  std::unordered_map<std::string, LudoBoxProperty*> byName;
  // The name is the only key, so two squares with one name would leave just the later one
  // reachable.
  for (auto* sq : all) byName[sq->gameObject().name()] = sq;
  // Entries go in path order, one per step. A name without a square yields a null entry instead of
  // a shorter list, so later entries keep their index.
  for (int k = 0; k < 4; ++k)
    for (int s = 0; s < BoardGeometry::kPath; ++s) yards[k]->way_Point.emplace_back(byName[geo.squares[geo.path[k][s]].name]);
}

// The objects that keep their screen orientation whatever the board's turn: each holds its
// yard's crown and finishing place.
void BuildUprights(GameObject& board, const BoardGeometry& geo, LudoBoardController& bc,
                   const std::array<LudoHomeController*, 4>& yards) {
  // Starting turn of each yard's content in degrees, in colour order: a quarter turn for the
  // first, three quarters for the third.
  const float base[4] = {90, 0, 270, 0};
  for (int k = 0; k < 4; ++k) {
    auto* s = board.AddChild("s" + std::to_string(k + 1));
    s->rect().Place({0.5f, 0.5f}, Px(geo.yardCentre[k]), {200, 200});
    auto* content = s->AddChild("Content");
    content->rect().Fill();
    content->rect().rotation = base[k];
    auto* crown = AddImage(*content, "Crown", "Play/crown", {0, 28}, {120, 90});
    // Scale zero keeps the crown out of sight while the object stays active; the rank below starts
    // the same way. Showing them means scaling them up.
    crown->gameObject().rect().SetScale(0);
    auto* rank = MakeLabel(*content, "Rank", "", 44, Theme::TextOnLight);
    rank->GetComponent<eng::Text>()->bold = true;
    rank->rect().Place({0.5f, 0.5f}, {0, -48}, {180, 60});
    rank->rect().SetScale(0);
    yards[k]->WinnerCrown = &crown->gameObject();
    yards[k]->WinnerNumber = rank->GetComponent<eng::Text>();
    bc.s[k] = s;
  }
}

GameObject* BuildTokenTemplate(GameObject& parent, const TableRef& table) {
  auto* token = parent.AddChild("Token");
  token->rect().Place({0.5f, 0.5f}, {}, {38, 38});
  token->AddComponent<eng::Button>();
  // Small enough that a token ringed and enlarged on an edge row stays within the board's frame.
  AddImage(*token, "Ring", "Play/token_ring", {}, {50, 50})->gameObject().SetActive(false);
  AddImage(*token, "Image", "Play/token_blue", {0, 3}, {40, 46});
  token->AddComponent<LudoPlayer>()->table = table;
  return token;
}

// The room between a panel's picture and its dice ground.
constexpr float kNameWidth = 92;

struct PanelSpot {
  const char* name;
  Vec2 at;
  bool diceRight;  // the dice on the panel's inner side, towards the screen's middle
};
// Seat order runs clockwise from the bottom left. The first entry is the user's own panel, as
// BuildLudoPlay passes own for index 0 only.
constexpr PanelSpot kPanels[4] = {{"P1", {-178, -445}, true},
                                  {"P2", {-178, 445}, true},
                                  {"P3", {178, 445}, false},
                                  {"P4", {178, -445}, false}};

// `onDevice`: a game played on this device, whose panels have no auto-play.
Players* BuildPanel(GameObject& root, const PanelSpot& spot, bool own, bool onDevice, const TableRef& table) {
  auto* panel = root.AddChild(spot.name);
  panel->rect().Place({0.5f, 0.5f}, spot.at, {340, 150});
  auto* players = panel->AddComponent<Players>();
  players->table = table;
  const float side = spot.diceRight ? 1 : -1;

  auto* bg = AddImage(*panel, "BG", "Play/blue_player_bg", {}, {340, 150});
  players->mainBg = bg;
  players->PlayerBG = bg;
  // The user chats from the own panel; the others keep an empty place the table set-up shows.
  auto* chat = own ? MakeButton(bg->gameObject(), "ChatOption", "", ButtonStyle::Neutral)
                   : bg->gameObject().AddChild("ChatOption");
  chat->rect().SetScale(0);

  auto* ring = AddImage(*panel, "Timer", "Play/timer_ring", {side * -100, 0}, {128, 128});
  ring->fill = eng::FillMethod::Radial360;
  ring->fillAmount = 0;
  ring->SetEnabled(false);
  players->timerFill = ring;
  players->token = AddImage(*panel, "Avatar", "Play/blue_player", {side * -100, 0}, {104, 104});
  // The glow of a turn given back after a return: it swells once around the picture.
  auto* turnGlow = AddImage(*panel, "ProfileTurn", "", {side * -100, 0}, {128, 128});
  auto* animator = turnGlow->gameObject().AddComponent<eng::Animator>();
  animator->AddState(Players::kIdle, {});
  animator->AddState(Players::kProfileTurn, {{"Play/profile_turn_0", "Play/profile_turn_1", "Play/profile_turn_2",
                                              "Play/profile_turn_3"}, 8, false, Players::kIdle});
  animator->defaultState = Players::kIdle;
  players->animator = animator;

  auto* name = MakeLabel(*panel, "UserName", "", Theme::SmallSize, Theme::Text);
  name->GetComponent<eng::Text>()->bold = true;
  name->GetComponent<eng::Text>()->wrap = false;
  // Between the picture and the dice ground; the own panel keeps room beneath for auto-play,
  // which a game on one device does not have.
  const bool autoRow = own && !onDevice;
  name->rect().Place({0.5f, 0.5f}, {0, autoRow ? 30.0f : 0.0f}, {kNameWidth, autoRow ? 60.0f : 110.0f});
  players->UserName = name->GetComponent<eng::Text>();

  auto* place = MakeLabel(*panel, "Place", "", Theme::HeadingSize, Theme::Accent);
  place->GetComponent<eng::Text>()->bold = true;
  place->rect().Place({0.5f, 0.5f}, {side * 12, -44}, {118, 50});
  place->rect().SetScale(0);

  players->innerBg = AddImage(*panel, "DiceBG", "Play/blue_dice_bg", {side * 105, 0}, {116, 116});
  // The highlight of a dice the user may roll: the first child of the dice ground.
  auto* glow = AddImage(players->innerBg.get()->gameObject(), "Glow", "", {}, {112, 112}, {255, 214, 64, 150});
  glow->cornerRadius = 22;
  glow->SetEnabled(false);
  auto* home = AddImage(players->innerBg.get()->gameObject(), "Home", "Play/dice_home", {}, {104, 104});
  auto* diceObject = players->innerBg.get()->gameObject().AddChild("Dice");
  diceObject->rect().Place({0.5f, 0.5f}, {}, {84, 84});
  auto* diceImage = diceObject->AddComponent<Image>("Play/dice_ready");
  diceImage->SetEnabled(false);
  players->Dice = diceObject->AddComponent<eng::Button>();
  auto* dice = diceObject->AddComponent<LudoDice>();
  dice->Home = home;
  dice->table = table;
  // Registered under the panel's own path too, so "P1/Dice" reaches it.
  diceObject->SetParent(panel);
  diceObject->rect().Place({0.5f, 0.5f}, {side * 105, 0}, {84, 84});

  auto* arrow = AddImage(*panel, "Arrow", "Play/arrow", {side * 105, 94}, {52, 52});
  arrow->gameObject().SetActive(false);
  players->Arrow = &arrow->gameObject();

  // Towards the board, over its edge row: above a top panel sit the Exit button and the title.
  auto* bubble = AddImage(*panel, "ChatBubble", "", {side * 60, spot.at.y > 0 ? -100.0f : 100.0f}, {10, 10},
                          Color::Clear);
  bubble->SetEnabled(false);
  auto* box = AddImage(bubble->gameObject(), "Box", "Play/blue_chat", {}, {200, 70});
  box->gameObject().rect().SetScale(0);
  auto* bubbleText = MakeLabel(box->gameObject(), "Text", "", Theme::SmallSize, Theme::TextOnLight);
  bubbleText->rect().Fill(8, 6, 8, 14);
  players->chatmsgBG = bubble;
  players->msgBox = box;
  players->BubbleText = bubbleText->GetComponent<eng::Text>();

  auto* emoji = AddImage(*panel, "EmojiShow", "", {side * -100, 0}, {90, 90});
  emoji->gameObject().rect().SetScale(0);
  players->EmojiShow = &emoji->gameObject();
  players->LowRatio = false;
  return players;
}

}  // namespace

void BuildLudoPlay(GameObject& root) {
  // Chosen once for the whole table: the rules on this device, or the server's events.
  const bool onDevice = GS::Inst && GS::Inst->gameType == GS::GameType::OFFLINELOCAL;
  auto table = std::make_shared<LudoTableContext>();
  // No full-screen backdrop: the canvas is cleared to the table's dark ground every frame.
  auto* title = MakeLabel(root, "Title", "LUDO", Theme::HeadingSize, Theme::Accent);
  title->GetComponent<eng::Text>()->bold = true;
  // High enough that the turn arrows over the top panels' dice stay clear of it.
  title->rect().Place({0.5f, 1}, {0, -38}, {400, 60});

  table->looksRef = root.AddChild("LudoGS")->AddComponent<LudoGS>();
  auto* mc = root.AddChild("MC")->AddComponent<LudoMatchController>();
  mc->table = table;
  table->matchRef = mc;
  auto* gm = root.AddChild("GameManager")->AddComponent<GameManager>();
  gm->table = table;
  table->screenRef = gm;

  const auto& geo = BoardGeometry::Get();
  auto* frame = BuildFrame(root);
  auto* boardObject = root.AddChild("Board");
  boardObject->rect().Place({0.5f, 0.5f}, {0, 0}, {kBoardPx, kBoardPx});
  auto yards = BuildYards(*boardObject, geo, table);
  BuildArms(*boardObject, geo, table);
  BuildCentre(*boardObject, geo, table);
  BindPaths(*boardObject, geo, yards);

  std::array<Players*, 4> panels{};
  for (int k = 0; k < 4; ++k) panels[k] = BuildPanel(root, kPanels[k], k == 0, onDevice, table);
  auto* autoButton = MakeButton(*panels[0]->gameObject().Find("BG"), "AutoBtn", "");
  // Beneath the name, clear of the picture and the dice ground on either side.
  autoButton->rect().Place({0.5f, 0.5f}, {0, -40}, {kNameWidth, 44});
  auto* autoImage = autoButton->GetComponent<Image>();
  autoImage->sprite = "Play/auto_off";
  autoImage->color = Color::White;
  autoButton->Find("Label")->SetActive(false);
  panels[0]->autobutton = autoButton;
  eng::Ref<LudoDice> ownDice(panels[0]->dice());
  BindAction(*autoButton, [ownDice](const std::string&) {
    if (auto* d = ownDice.get()) d->OnClickAutoBtn();
  });
  autoButton->SetParent(&panels[0]->gameObject());
  if (onDevice) autoButton->SetActive(false);

  auto* bc = boardObject->AddComponent<LudoBoardController>();
  bc->table = table;
  table->boardRef = bc;
  mc->bc = bc;
  bc->AutoBtn = autoImage;
  for (int k = 0; k < 4; ++k) {
    bc->H[k] = yards[k];
    bc->player_list.emplace_back(panels[k]);
    gm->player_list.emplace_back(panels[k]);
  }
  bc->home = boardObject->Find("Home");
  bc->frame = frame;
  BuildUprights(*boardObject, geo, *bc, yards);
  boardObject->AddChild("Tokens")->rect().Fill();
  auto* blast = AddImage(*boardObject, "DestinationBlast", "Play/blast", {}, {170, 170});
  blast->gameObject().rect().SetScale(0);
  blast->gameObject().sortingOrder = 60;
  bc->DestinationBlast = blast->gameObject().AddComponent<HomeBlast>();

  // After the board, so that a local set-up closes the overlay the board opens.
  OfflinePlaying* local = nullptr;
  if (onDevice) {
    local = root.AddChild("OfflinePlaying")->AddComponent<OfflinePlaying>();
    local->table = table;
    table->refereeRef = local;
  } else {
    auto* online = root.AddChild("OnlineReferee")->AddComponent<OnlineReferee>();
    online->table = table;
    table->refereeRef = online;
  }
  auto* templates = root.AddChild("Templates");
  templates->SetActive(false);
  gm->PlayerPref = BuildTokenTemplate(*templates, table);
  gm->FootPrint = &AddImage(*templates, "FootPrint", "Play/footprint", {}, {24, 24})->gameObject();
  auto* emoji = BuildMatchFrame(root, *gm, *panels[0]);
  if (local) local->EMoji = emoji;
}
