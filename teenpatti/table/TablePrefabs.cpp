/*
 * Builds the small objects that the deal and chip animations create by path. Register ties each
 * builder to its path and has to run before the first one is instantiated.
 */
#include "teenpatti/table/TablePrefabs.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "teenpatti/table/CardCode.h"

namespace {

void Picture(eng::GameObject& root, const char* sprite, eng::Vec2 size) {
  // Not a raycast target, so a picture in flight does not take clicks meant for what lies beneath.
  root.AddComponent<eng::Image>(sprite)->raycastTarget = false;
  root.rect().sizeDelta = size;
}

void DealCard(eng::GameObject& root) { Picture(root, CardCode::kBack, {48, 67}); }

void Chip(eng::GameObject& root) {
  Picture(root, "TeenPatti/chip_single", {34, 34});
  // Starts hidden; the chip animation scales it up.
  root.rect().SetScale(0);
}

void AmountChip(eng::GameObject& root) {
  Picture(root, "TeenPatti/chip_amount", {120, 38});
  root.rect().SetScale(0);
  // Must stay the first child, because the animation writes the amount to child 0.
  auto* amount = root.AddChild("Amount");
  auto* text = amount->AddComponent<eng::Text>("", 18, eng::Color{255, 226, 130, 255}, eng::Align::Center);
  text->bold = true;
  text->wrap = false;
  amount->rect().Fill(40, 0, 6, 0);
}

}  // namespace

void TablePrefabs::Register(eng::Prefabs& prefabs) {
  prefabs.Register(kDealCard, DealCard);
  prefabs.Register(kChip, Chip);
  prefabs.Register(kAmountChip, AmountChip);
}
