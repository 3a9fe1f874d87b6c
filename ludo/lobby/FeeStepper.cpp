/*
 * Steps through the server's fee list held in GS, reading it afresh on each call, so a list
 * replaced between two taps counts at once. First sets the starting place, Step moves it and
 * redraws, and Fee gives the chosen value or nothing.
 */
#include "ludo/lobby/FeeStepper.h"

#include <algorithm>
#include <vector>

#include "core/GS.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

const std::vector<GS::BootData>* Fees() { return GS::Inst ? &GS::Inst->gameinfo.bootInfo : nullptr; }

void SetUsable(const eng::Ref<eng::Button>& button, bool usable) {
  if (auto* b = button.get()) b->interactable = usable;
}

}  // namespace

bool FeeStepper::First() {
  const auto* fees = Fees();
  if (!fees || fees->empty()) return false;
  Counter = 0;
  Show(fees->front().bootValue);
  SetUsable(minusBtn, false);
  SetUsable(plusBTn, true);
  return true;
}

void FeeStepper::Step(int by) {
  const auto* fees = Fees();
  if (!fees || fees->empty()) return;
  const int last = static_cast<int>(fees->size()) - 1;
  // The clamp also covers the -1 start and a list that has shrunk: place 4 with three fees and +1
  // gives clamp(5, 0, 2) = 2.
  Counter = std::clamp(Counter + by, 0, last);
  Show((*fees)[Counter].bootValue);
  SetUsable(plusBTn, Counter != last);
  SetUsable(minusBtn, Counter != 0);
}

std::optional<int> FeeStepper::Fee() const {
  const auto* fees = Fees();
  if (!fees || Counter < 0 || Counter >= static_cast<int>(fees->size())) return std::nullopt;
  return (*fees)[Counter].bootValue;
}

void FeeStepper::Show(int fee) {
  bootAmount = std::to_string(fee);
  if (auto* text = bootValueText.get()) text->text = kEntry + bootAmount;
}
