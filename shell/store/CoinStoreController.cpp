/*
 * Turns the server's "PD" answer into a scrollable list of chip packs. OnReceive_PD_Event opens
 * the panel, BuildList clears the old list and starts the row filler, and AddCell clones the
 * template for a plan. CoinStoreList and CoinStoreCell hold the current plans and rows, and
 * DE_cells empties both.
 */
#include "shell/store/CoinStoreController.h"

#include <stdexcept>
#include <string>

#include "core/BasicStuff.h"
#include "core/LogMask.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/store/CoinStoreCell.h"

void CoinStoreController::Start() {
  Inst = this;
  CoinStoreList = EventEnvelope::array();
  CoinStoreCell.clear();
  if (auto* scroll = CoinStore_ScrollView.get()) scroll->SetEnabled(false);
}

void CoinStoreController::OnDestroy() {
  // The row callbacks capture this, so they must be stopped before the controller goes away.
  rows_.Stop();
  if (Inst == this) Inst = nullptr;
}

eng::GameObject* CoinStoreController::box() const { return gameObject().Find(kBox); }

void CoinStoreController::OnReceive_PD_Event(const EventEnvelope& data) {
  gameObject().rect().SetScale(1);
  PanelAnimations::OpenPanelWithAnim(box());
  BuildList(data);
}

void CoinStoreController::BuildList(const EventEnvelope& data) {
  eng::LogInfo("PD : " + LogMask::Text(data));
  // Clearing first keeps a repeated answer from adding its packs below the previous ones.
  DE_cells();
  const EventEnvelope& plans = BasicStuff::At(data, "plan_details");
  if (!plans.is_array()) throw BadValue("\"plan_details\" is not a list");
  CoinStoreList = plans;
  rows_.Start(*this, plans, kRowGap, [this](const EventEnvelope& plan) { AddCell(plan); }, [this] { ShowList(); });
}

void CoinStoreController::AddCell(const EventEnvelope& plan) {
  // All three fields are read before cloning, so a plan that cannot be read leaves no blank row
  // behind.
  const std::string chips = BasicStuff::Read(plan, "chips");
  const std::string amount = BasicStuff::Read(plan, "amount");
  const std::string planId = BasicStuff::Read(plan, "_id");
  auto* parent = ListParentTranscation.get();
  auto* source = cellTemplate.get();
  if (!parent || !source) throw std::runtime_error("CoinStoreController: no list or cell template to fill");
  eng::GameObject* object = source->gameObject().Clone(parent);
  object->SetActive(true);
  // The leading :: is needed because the member list CoinStoreCell hides the class of the same
  // name here.
  auto* cell = object->GetComponent<::CoinStoreCell>();
  cell->Show(chips, amount, planId);
  CoinStoreCell.emplace_back(cell);
}

void CoinStoreController::ShowList() {
  eng::LogInfo("coin store: " + std::to_string(CoinStoreCell.size()) + " packs listed");
  // Puts the content back at its origin, whatever scroll position an earlier list left.
  if (auto* content = ListParentTranscation.get()) content->rect().anchoredPosition.y = 0;
  if (auto* scroll = CoinStore_ScrollView.get()) scroll->SetEnabled(true);
}

void CoinStoreController::DE_cells() {
  // Filling stops before the rows are destroyed; otherwise a row could still be added to the
  // emptied list.
  rows_.Stop();
  for (auto& cell : CoinStoreCell)
    if (auto* live = cell.get()) live->gameObject().Destroy();
  CoinStoreCell.clear();
  CoinStoreList = EventEnvelope::array();
}

void CoinStoreController::onCloseBtn() {
  gameObject().rect().SetScale(0);
  PanelAnimations::ClosePanelWithAnim(box());
  DE_cells();
}
