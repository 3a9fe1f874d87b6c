/*
 * Turns the board so that the user's colour lies at the bottom left, and ties each colour to a
 * yard and a panel. Awake makes these pairings; SetUP_Player later writes player ids onto the
 * yards by colour, so it needs them in place. The panels take their pictures from a fixed table
 * keyed by colour name. The auto-play button is handled here as well, and can start the dice timer
 * in the middle of a turn.
 */
#include "ludo/table/LudoBoardController.h"

#include <algorithm>
#include <cmath>

#include "core/GS.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ludo/protocol/LudoRequests.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoDice.h"
#include "ludo/table/LudoGS.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoTypes.h"
#include "ludo/table/Players.h"
#include "shell/kit/SendRequest.h"
#include "shell/loading/LoadingOverlay.h"

namespace {

// The engine turns clockwise; the board's angles are counter-clockwise.
void SetTurn(eng::GameObject& object, float ccw) { object.rect().rotation = -ccw; }

// One row of panel art; colour is the key that is compared with a panel's tokenColor.
struct PanelLook {
  const char* colour;
  const char* mainBg;
  const char* innerBg;
  const char* token;
  const char* msgBox;
  eng::Color ring;
};

// A panel whose colour matches no row keeps the pictures it has. The ring colours equal the light
// shades in GameManager, so a change to one set needs the other.
constexpr PanelLook kLooks[] = {
    {"blue", "Play/blue_player_bg", "Play/blue_dice_bg", "Play/blue_player", "Play/blue_chat", {38, 173, 255, 255}},
    {"red", "Play/red_player+bg", "Play/red_dice_bg", "Play/red_player", "Play/chat_red", {237, 26, 33, 255}},
    {"green", "Play/green_player_bg", "Play/green_dice_bg", "Play/green_player", "Play/chat_green", {1, 159, 72, 255}},
    {"yellow", "Play/yellow_player_bg", "Play/yellow_dice_bg", "Play/yellow_player", "Play/yellow_chat",
     {255, 224, 22, 255}},
};

void SetSprite(const eng::Ref<eng::Image>& ref, const char* sprite) {
  if (auto* img = ref.get()) img->sprite = sprite;
}

}  // namespace

void LudoBoardController::Awake() {
  setColorOfPLayer(GS::Inst ? GS::Inst->userinfo.tokenColor : "");
  if (auto* mc = table ? table->match() : nullptr) mc->AutoTurn = false;
}

void LudoBoardController::Start() {
  if (auto* overlay = LoadingOverlay::Inst) overlay->OpenLoadingScreen("Please wait..");
  // The device's screen, not the canvas, whose shape is fixed: a squat screen shrinks the board.
  const auto screen = eng::Screen::displaySize();
  // Height goes first, although the screen size gives width as x.
  const float scale = ScaleForScreen(static_cast<int>(screen.y), static_cast<int>(screen.x));
  if (scale >= 1) return;
  gameObject().rect().scale = {scale, scale};
  if (auto* border = frame.get()) border->rect().scale = {scale, scale};
}

// A width of 0 or less gives full size and avoids the division. 2048 by 1536 has ratio 1.33 and
// gives 0.95; 1920 by 1080 has 1.78 and gives 1.
float LudoBoardController::ScaleForScreen(int height, int width) {
  if (width <= 0) return 1;
  const float ratio = static_cast<float>(height) / static_cast<float>(width);
  // The comparison is made in double, where the float nearest to 1.4 is slightly below 1.4; a
  // screen of exactly 1400 by 1000 therefore counts as squat.
  return static_cast<double>(ratio) < 1.4 ? 0.95f : 1.0f;
}

// A quarter turn for each place in the colour cycle: blue 0, red 90, green 180, yellow 270. An
// unknown name gives -1, which is a marker and not an angle.
float LudoBoardController::TurnFor(const std::string& tokenName) {
  const int i = LudoColors::CycleIndex(tokenName);
  return i < 0 ? -1.0f : 90.0f * static_cast<float>(i);
}

void LudoBoardController::setColorOfPLayer(const std::string& tokenName) {
  eng::LogInfo("<color=magenta>Set color player_______________</color>" + tokenName);
  const int own = LudoColors::CycleIndex(tokenName);
  // An unknown colour leaves the turn and the pairings as they are; the panels are still painted
  // below.
  if (own >= 0) {
    const float turn = TurnFor(tokenName);
    SetTurn(gameObject(), turn);
    const float base[4] = {90, 0, 270, 0};
    // These objects are turned back against the board. Adding 720 keeps the value positive, since
    // fmod keeps the sign of its input: for yellow, 0 - 270 + 720 = 450 becomes 90.
    for (int k = 0; k < 4; ++k)
      if (auto* object = s[k].get()) SetTurn(*object, std::fmod(base[k] - turn + 720.0f, 360.0f));
    // Emptied first, so that a repeated call does not list the yards twice.
    home_controller.clear();
    for (int k = 0; k < 4; ++k) {
      // Panels take the colours in cycle order from the user's own. For green, index 2, they
      // become green, yellow, blue and red.
      const int colour = (own + k) % 4;
      auto* panel = k < static_cast<int>(player_list.size()) ? player_list[k].get() : nullptr;
      auto* yard = H[colour].get();
      if (panel) panel->tokenColor = LudoColors::kCycle[colour];
      if (yard) {
        yard->tokeColor = LudoColors::kCycle[colour];
        yard->PlayerProfile = panel ? &panel->gameObject() : nullptr;
        home_controller.emplace_back(yard);
      }
      if (panel) panel->PlayerHome = yard;
    }
  }
  // Has to follow the loop, as it picks the pictures by the tokenColor set there.
  setPlayersColor();
}

void LudoBoardController::setPlayersColor() {
  for (auto& ref : player_list) {
    auto* panel = ref.get();
    if (!panel) continue;
    for (auto& look : kLooks)
      if (panel->tokenColor == look.colour) {
        SetSprite(panel->mainBg, look.mainBg);
        SetSprite(panel->innerBg, look.innerBg);
        SetSprite(panel->token, look.token);
        SetSprite(panel->msgBox, look.msgBox);
        if (auto* ring = panel->timerFill.get()) ring->color = look.ring;
      }
  }
}

void LudoBoardController::SetUp_HomeName(int no, int p_id) {
  eng::LogInfo("NO ::::: ==  " + std::to_string(no) + "   P_ID  :: == " + std::to_string(p_id));
  SetUP_Player(no, p_id);
}

// Pairs players with yards by colour, not by position, because home_controller begins with the
// user's yard. A yard whose colour no player has keeps its player value.
void LudoBoardController::SetUP_Player(int no, int /*p_id*/) {
  auto* mc = table ? table->match() : nullptr;
  if (!mc) return;
  const auto& players = mc->match_detail.player_info;
  // The count comes from the table; never walk past the players the match holds.
  const int n = std::min(no, static_cast<int>(players.size()));
  for (int i = 0; i < n; ++i)
    for (auto& ref : home_controller)
      if (auto* yard = ref.get(); yard && yard->tokeColor == players[i].tokenName) yard->player = players[i].id;
}

void LudoBoardController::SetAutoBtn() {
  auto* mc = table ? table->match() : nullptr;
  auto* button = AutoBtn.get();
  auto* looks = table ? table->looks() : nullptr;
  if (!button || !mc || !looks) return;
  // The sprite shown is the state: the button is a toggle.
  const bool turnOn = button->sprite != looks->AutoOn;
  // The button and the flag change right after sending, without waiting for an answer.
  SendRequest("LudoBoardController", LudoRequests::Auto_Turn_UDAR(turnOn));
  button->sprite = turnOn ? looks->AutoOn : looks->AutoOff;
  mc->AutoTurn = turnOn;
  // Switched on while the user's dice waits for its roll: this turn rolls by itself too.
  if (!turnOn || mc->gamePlaystep != GamePlay::RollDice) return;
  auto* panel = table->Panel(mc->ActivePlayer);
  // The myTurn test leaves the dice alone when the active panel's dice is not waiting for the
  // user.
  if (auto* dice = panel ? panel->dice() : nullptr; dice && dice->myTurn) dice->StarTimeSetColor(panel->tokenColor);
}
