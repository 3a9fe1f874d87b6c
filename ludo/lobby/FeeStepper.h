#pragma once
#include <optional>
#include <string>

#include "engine/scene/Object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

// The entry-fee stepper of a set-up screen, over the server's fee list (GS bootInfo, in the
// server's order). The chosen place moves only within the list, so a shorter or empty list
// from a later answer never leaves it past the end; without a fee nothing is asked for.
class FeeStepper {
 public:
  static constexpr char kEntry[] = "Entry : ";

  // Index of the chosen fee in the list; -1 until a list has arrived.
  int Counter = -1;
  // The chosen fee as shown, decimal digits.
  std::string bootAmount;
  eng::Ref<eng::Button> plusBTn;
  eng::Ref<eng::Button> minusBtn;
  eng::Ref<eng::Text> bootValueText;

  // A new list: stand at its first fee, "-" not usable and "+" usable. False for an empty list.
  bool First();
  // One fee up (+1) or down (-1), held to the list, then the steppers' states.
  void Step(int by);
  // The chosen fee: none before a list, for an empty list or for a place the list lacks.
  std::optional<int> Fee() const;

 private:
  void Show(int fee);
};
