/*
 * Builds the four tokens of a colour and answers lookups over its path, base spots and tokens.
 * GeneratePlayer clones the given object once per base spot and enters each token in the base
 * square, the yard and the screen's ALLKUKARIS. The lookups take numbers that start at one and
 * return nullptr when nothing fits. MOVE_Player relies on the movement_able flags having been set
 * beforehand.
 */
#include "ludo/table/LudoHomeController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoBoardController.h"
#include "ludo/table/LudoBoxProperty.h"
#include "ludo/table/LudoGS.h"
#include "ludo/table/LudoPlayer.h"

namespace {

// Token picture index and name letter by colour.
struct TokenLook {
  int picture;
  char letter;
};

TokenLook LookOf(COLOR c) {
  switch (c) {
    case COLOR::red: return {1, 'R'};
    case COLOR::green: return {2, 'G'};
    case COLOR::yellow: return {3, 'Y'};
    // Blue leaves the switch and shares the final return, which also serves a value outside the
    // enum.
    case COLOR::blue: break;
  }
  return {0, 'B'};
}

}  // namespace

void LudoHomeController::GeneratePlayer(eng::GameObject* obj) {
  auto* board = table ? table->board() : nullptr;
  auto* layer = board ? board->gameObject().Find("Tokens") : nullptr;
  if (!obj || !layer) return;
  const TokenLook look = LookOf(color);
  for (int k = 0; k < 4; ++k) {
    auto* base = home_point[k].get();
    auto* copy = obj->Clone(layer);
    copy->SetActive(true);
    // The names run from R1 to R4 for red. Squares remove tokens by object name, so each name must
    // be unique on the board.
    copy->SetName(std::string(1, look.letter) + std::to_string(k + 1));
    // Tokens stand upright on the screen whatever the board's turn.
    copy->rect().rotation = -board->gameObject().rect().rotation;
    auto* token = copy->GetComponent<LudoPlayer>();
    if (!token) continue;
    token->playerno = k + 1;
    token->MovementStep = 0;
    token->playerHome = this;
    if (auto* ring = token->Ring.get()) ring->gameObject().SetActive(false);
    if (auto* img = token->Player_image.get(); img && table->looks()) img->sprite = table->looks()->Token_image[look.picture];
    token->SetLocalScale({1, 1, 1});
    if (base) {
      token->SetPosition(base->position);
      token->SetOrder(base->CanvasOrder);
      // The token is entered directly, not through the Add_Player event, so no layout runs here.
      // That is why scale, position and order are set by hand above.
      base->PlayerAdd.emplace_back(token);
    }
    All_player.emplace_back(token);
    if (auto* gm = table->screen()) gm->ALLKUKARIS.emplace_back(token);
  }
}

void LudoHomeController::DisableplayerProfile() {
  if (auto* profile = PlayerProfile.get()) profile->rect().SetScale(0);
  status = false;
}

// The first movable token in list order wins, which is the lowest number as GeneratePlayer fills
// the list.
LudoPlayer* LudoHomeController::GetAutomaticMovementPlayer() const {
  for (auto& ref : All_player)
    if (auto* t = ref.get(); t && t->movement_able) return t;
  return nullptr;
}

void LudoHomeController::MOVE_Player() {
  if (auto* t = GetAutomaticMovementPlayer()) t->ClickOnPlayer("off");
}

LudoBoxProperty* LudoHomeController::PathSquare(int step) const {
  if (way_Point.empty() || step < 1) return nullptr;
  // Step 1 reads index 0. On a path of 57 squares, steps 57 and 60 both read index 56.
  int index = std::min(step, static_cast<int>(way_Point.size())) - 1;
  return way_Point[index].get();
}

LudoBoxProperty* LudoHomeController::BaseSquare(int playerno) const {
  if (playerno < 1 || playerno > 4) return nullptr;
  return home_point[playerno - 1].get();
}

LudoPlayer* LudoHomeController::Token(int playerno) const {
  for (auto& ref : All_player)
    if (auto* t = ref.get(); t && t->playerno == playerno) return t;
  return nullptr;
}
