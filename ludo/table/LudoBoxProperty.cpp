/*
 * Keeps the list of tokens standing on one square and lays them out again after each change. Three
 * static match events drive it: one adds a token, one removes a token and one only asks for a
 * fresh layout. Each ends in GETSizeAndSetPosition, which passes the square's facts, the game mode
 * and the lap flags to LayoutSquare and writes the returned scale, position and order to the
 * tokens.
 */
#include "ludo/table/LudoBoxProperty.h"

#include <cmath>

#include "core/GS.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ludo/table/Footprint.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoPlayer.h"

namespace {

GS::GameMode Mode() { return GS::Inst ? GS::Inst->gameMode : GS::GameMode::CLASSIC; }

}  // namespace

void LudoBoxProperty::Awake() { PlayerAdd.clear(); }

void LudoBoxProperty::OnEnable() {
  // Dropping earlier subscriptions first means a second enable cannot leave handlers behind whose
  // ids were overwritten. The handlers capture this, so disabling and destroying drop them too.
  unsubscribe();
  addSub_ = LudoMatchController::Add_Player.Subscribe(
      [this](const std::string& name, LudoPlayer* p) { AddPlayerList(name, p); });
  removeSub_ = LudoMatchController::Remove_Player.Subscribe([this](LudoPlayer* p) { RemovePlayerList(p); });
  sizeSub_ = LudoMatchController::SetPlayerSize.Subscribe([this] { GETSizeAndSetPosition(); });
}

void LudoBoxProperty::OnDisable() { unsubscribe(); }

void LudoBoxProperty::OnDestroy() { unsubscribe(); }

void LudoBoxProperty::unsubscribe() {
  LudoMatchController::Add_Player.Unsubscribe(addSub_);
  LudoMatchController::Remove_Player.Unsubscribe(removeSub_);
  LudoMatchController::SetPlayerSize.Unsubscribe(sizeSub_);
  addSub_ = removeSub_ = sizeSub_ = 0;
}

void LudoBoxProperty::AddPlayerList(const std::string& name, LudoPlayer* p) {
  // The event reaches each subscribed square, and only the one whose object name matches takes the
  // token. The layout runs either way.
  if (p && name == gameObject().name()) PlayerAdd.emplace_back(p);
  GETSizeAndSetPosition();
}

void LudoBoxProperty::RemovePlayerList(LudoPlayer* p) {
  if (p) {
    const std::string& name = p->gameObject().name();
    // Tokens are matched by object name, not by pointer, and refs whose token is gone are swept
    // out in the same pass.
    std::erase_if(PlayerAdd, [&name](const eng::Ref<LudoPlayer>& t) {
      auto* token = t.get();
      return !token || token->gameObject().name() == name;
    });
  }
  GETSizeAndSetPosition();
}

float LudoBoxProperty::parentRotation() const {
  const auto* parent = gameObject().parent();
  if (!parent) return 0;
  // The engine turns clockwise; the board's data speaks counter-clockwise.
  float deg = std::fmod(-parent->rect().rotation, 360.0f);
  // A parent turned 90 clockwise gives -90, then 270. A tiny negative value can round to 360 when
  // 360 is added, so the return folds that to 0.
  if (deg < 0) deg += 360;
  return deg == 360 ? 0 : deg;
}

SquareFacts LudoBoxProperty::facts() const {
  return {box_type, position, parentRotation(), CanvasOrder, childPosition, childOrder};
}

void LudoBoxProperty::GETSizeAndSetPosition() {
  std::vector<LudoPlayer*> tokens;
  std::vector<bool> done;
  for (auto& ref : PlayerAdd)
    if (auto* t = ref.get()) {
      // Both lists skip dead refs together, so index i means the same token here and in the places
      // returned below.
      tokens.push_back(t);
      done.push_back(t->roundCompleted);
    }
  auto places = LayoutSquare(facts(), Mode(), done);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    tokens[i]->SetLocalScale(places[i].scale);
    tokens[i]->SetPosition(places[i].position);
    tokens[i]->SetOrder(places[i].order);
  }
}

void LudoBoxProperty::SetLayer(LudoPlayer* p) {
  if (!p || PlayerAdd.size() < 2) return;
  auto* home = p->playerHome.get();
  const std::string own = home ? home->tokeColor : "";
  for (auto& ref : PlayerAdd) {
    auto* t = ref.get();
    auto* other = t ? t->playerHome.get() : nullptr;
    // Tokens without a yard are passed over, and the first one of another colour settles the
    // order.
    if (other && other->tokeColor != own) {
      p->SetOrder(CanvasOrder - 1);
      return;
    }
  }
}

void LudoBoxProperty::FootPrintAnim(eng::Color col, float time) {
  auto* gm = table ? table->screen() : nullptr;
  auto* prefab = gm ? gm->FootPrint.get() : nullptr;
  if (!prefab) return;
  eng::GameObject* parent = &gameObject();
  if (box_type == BoxType::HomeAdventure && parent->GetChild(0)) parent = parent->GetChild(0);
  auto* copy = prefab->Clone(parent);
  copy->SetActive(true);
  copy->rect().anchoredPosition = {};
  if (auto* img = copy->GetComponent<eng::Image>()) img->color = col;
  if (Mode() == GS::GameMode::ADVENTURE) copy->rect().scale = {2, 2};
  copy->AddComponent<Footprint>(time);
}
