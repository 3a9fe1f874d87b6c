/*
 * Connects one store cell to its child texts and its buy button by path, then fills in the pack it
 * is given. Awake has to run before Show, which skips a text that was not found.
 */
#include "shell/store/CoinStoreCell.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/look/ButtonBinding.h"

namespace {

eng::Text* TextAt(eng::GameObject& root, const char* path) {
  auto* object = root.Find(path);
  return object ? object->GetComponent<eng::Text>() : nullptr;
}

}  // namespace

void CoinStoreCell::Awake() {
  coins = TextAt(gameObject(), kCoins);
  price = TextAt(gameObject(), kPrice);
  if (!coins || !price) eng::LogWarning("CoinStoreCell: cell without its chips or price text");
  auto* buy = gameObject().Find(kBuy);
  if (buy) OnTap(*buy, *this, &CoinStoreCell::OnClickBuyButton);
}

void CoinStoreCell::Show(const std::string& chips, const std::string& amount, const std::string& planId) {
  if (auto* text = coins.get()) text->text = chips;
  // An amount of "100" is shown as "100 INR".
  if (auto* text = price.get()) text->text = amount + kCurrency;
  _id = planId;
}

void CoinStoreCell::OnClickBuyButton() {}
