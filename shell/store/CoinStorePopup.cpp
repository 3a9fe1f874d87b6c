/*
 * Builds the coin store's object tree in code and hands its working parts to CoinStoreController.
 * BuildCoinStore makes the hidden cover and the box, adds the controller to the cover, then stores
 * in it the scroll view, the list content and the cell template. The controller must exist before
 * AddList runs, because AddList writes straight into its fields. No rows are made here: the list
 * is filled later from copies of the template.
 */
#include "shell/store/CoinStorePopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/list/ScrollList.h"
#include "shell/look/ButtonBinding.h"
#include "shell/look/Widgets.h"
#include "shell/store/CoinStoreCell.h"
#include "shell/store/CoinStoreController.h"

namespace {

constexpr float kCellHeight = 120;
constexpr eng::Vec2 kBoxSize{640, 1000};

// One pack: a coin, the chips, and the buy button that shows the price.
CoinStoreCell* MakeCellTemplate(eng::GameObject& parent) {
  auto* cell = MakePanel(parent, "CoinStoreCell", Theme::PanelRaised);
  cell->rect().sizeDelta = {kBoxSize.x - Theme::Margin, kCellHeight};
  cell->SetActive(false);

  auto* coin = cell->AddChild("Coin");
  auto* coinImage = coin->AddComponent<eng::Image>("Dashboard/coin");
  coinImage->raycastTarget = false;
  coinImage->preserveAspect = true;
  coin->rect().Place({0, 0.5f}, {60, 0}, {72, 72});

  // The right inset of 250 keeps the text clear of the buy button, whose far edge lies 126 + 110 =
  // 236 from the cell's right side.
  auto* coins = MakeLabel(*cell, CoinStoreCell::kCoins, "", Theme::HeadingSize, Theme::Accent, eng::Align::Left);
  coins->GetComponent<eng::Text>()->bold = true;
  coins->rect().Fill(116, 10, 250, 38);
  auto* unit = MakeLabel(*cell, "Unit", "chips", Theme::SmallSize, Theme::TextMuted, eng::Align::Left);
  unit->rect().Fill(116, 74, 250, 8);

  auto* buy = MakeButton(*cell, CoinStoreCell::kBuy, "", ButtonStyle::Primary);
  buy->rect().Place({1, 0.5f}, {-126, 0}, {220, 80});
  buy->Find("Label")->GetComponent<eng::Text>()->text = "";
  return cell->AddComponent<CoinStoreCell>();
}

void AddList(eng::GameObject& area, CoinStoreController& controller) {
  auto* hint = MakeLabel(area, "Hint", "Pick a pack of chips", Theme::BodySize, Theme::TextMuted);
  hint->rect().anchorMin = {0, 1};
  hint->rect().anchorMax = {1, 1};
  hint->rect().pivot = {0.5f, 1};
  hint->rect().sizeDelta = {0, 48};

  auto list = ScrollList::Make(area, "CoinStoreScroll");
  list.object->rect().Fill(0, 64, 0, 0);
  controller.CoinStore_ScrollView = list.scroll;
  controller.ListParentTranscation = list.content;
}

}  // namespace

eng::GameObject* BuildCoinStore(eng::GameObject& parent) {
  auto* store = MakeBackdrop(parent, "CoinStorePopup");
  store->rect().SetScale(0);

  auto* box = MakePopup(*store, CoinStoreController::kBox, "Coin Store", kBoxSize, "Close");
  auto* controller = store->AddComponent<CoinStoreController>();
  AddList(*box->Find("Content"), *controller);
  // The template hangs under the store rather than under the list content, so it is not itself a
  // row of the list.
  controller->cellTemplate = MakeCellTemplate(*store);

  OnTap(*box->Find("TitleBar/Close"), *controller, &CoinStoreController::onCloseBtn);
  return store;
}
