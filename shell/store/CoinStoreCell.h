#pragma once
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Text;
}

// One chip pack of the coin store: its chips and its price in rupees. Made from the store's cell
// template; it finds its texts and its buy button among its own children when it wakes, so a
// copy never points at the template's.
class CoinStoreCell : public eng::Component {
 public:
  static constexpr char kCoins[] = "Coins";
  static constexpr char kBuy[] = "Buy";         // the buy button, whose label is the price
  static constexpr char kPrice[] = "Buy/Label";
  static constexpr char kCurrency[] = " INR";

  eng::Ref<eng::Text> coins;
  eng::Ref<eng::Text> price;
  int id = 0;  // never set
  std::string _id;

  void Awake() override;
  // Shows one pack: its chips, and its amount followed by " INR".
  void Show(const std::string& chips, const std::string& amount, const std::string& planId);
  // No purchase exists: the button is there and does nothing.
  void OnClickBuyButton();

  std::shared_ptr<eng::Component> Clone() const override { return CloneAs<CoinStoreCell>(*this); }
};
