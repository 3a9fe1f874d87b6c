/*
 * Plays the table's animations as coroutines that start tweens and then wait a fixed time beside
 * them, so a routine's end is set by its waits and not by its tweens. The deal gets its deck and
 * seats through two virtual methods that the table implements. Objects can disappear during a
 * wait, which is why handles are kept in eng::Ref and tested again afterwards. A method without a
 * target returns id 0, which Running reports as finished.
 */
#include "teenpatti/table/TeenPattiAnimationController.h"

#include <cmath>

#include "core/GS.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "shell/sound/SoundManager.h"
#include "teenpatti/table/CardCode.h"
#include "teenpatti/table/TablePrefabs.h"
#include "teenpatti/table/TableLook.h"
#include "teenpatti/table/TeenPattiPlayerController.h"

namespace {

eng::Tweens& Tween() { return eng::Engine::Get().tweens(); }

eng::GameObject* Named(const char* path) { return eng::Engine::Get().scenes().Find(path); }

eng::GameObject* Prefab(const char* path, eng::GameObject* parent) {
  return eng::Engine::Get().prefabs().Instantiate(path, parent);
}

// The lean of each card of a fanned hand, clockwise degrees.
constexpr float kFan[] = {-17.0f, -3.73f, 17.0f};

}  // namespace

// Id 0 stands for "nothing was started", so a caller's wait loop falls through at once when an
// animation had no target.
bool TeenPattiAnimationController::Running(eng::RoutineId id) {
  return id != 0 && eng::Engine::Exists() && eng::Engine::Get().scheduler().Running(id);
}

eng::RoutineId TeenPattiAnimationController::dealingCardAnimation() {
  // The caller waits for a time worked out from the seat count, not for the loop that moves the
  // cards: four seats give 4 * 0.5 = 2 s. A deal that stops early therefore still lets the caller
  // go on. The loop's own id is kept in GS.
  const double seconds = static_cast<double>(DealSeats().size()) * kDealPerSeat;
  const eng::RoutineId loop = StartCoroutine(DealLoop());
  if (GS::Inst) GS::Inst->dealingAnimation = loop;
  return StartCoroutine(Deal(seconds));
}

eng::Routine TeenPattiAnimationController::Deal(double seconds) { co_await eng::WaitForSeconds(seconds); }

eng::Routine TeenPattiAnimationController::DealLoop() {
  auto* deck = DealDeck();
  if (!deck) co_return;
  deck->rect().SetScale(kDeckScale);
  // Rounds are the outer loop, so each seat gets its first card before any seat gets its second.
  for (int r = 0; r < TeenPattiPlayerController::kSlots; ++r) {
    for (std::size_t k = 0;; ++k) {
      // In TeenPattiMatchController this call also destroys whatever still hangs under the deck,
      // so it must come before the new card is created there.
      const auto& seats = DealSeats();
      if (k >= seats.size()) break;
      auto* seat = seats[k].get();
      auto* card = Prefab(TablePrefabs::kDealCard, DealDeck());
      if (!seat || !card) co_return;
      card->SetLocalPosition({0, 0});
      card->rect().SetScale(0.8f);
      card->SetName("DealCard" + std::to_string(seat->seatindex));
      if (auto* target = seat->slot(r)) Tween().MoveWorld(card, target->position(), 0.2f).ease(eng::Ease::EaseOutExpo);
      eng::Ref<eng::GameObject> flying(card);
      // The wait is half of the 0.2 s flight, but the exponential ease has covered about 97% of
      // the way by then. The flying card is removed and the seat's own slot takes its place.
      co_await eng::WaitForSeconds(kDealStep);
      eng::Destroy(flying.get());
      // The seat is read again: one that left the hand meanwhile ends the deal here.
      if (k >= seats.size()) co_return;
      auto* landed = seats[k].get();
      if (!landed) co_return;
      if (auto* sounds = SoundManager::Inst) sounds->PlaySound(sounds->DealngCards);
      TableLook::Show(landed->Cards.get());
      TableLook::Show(landed->slot(r));
    }
  }
  if (auto* live = DealDeck()) live->rect().SetScale(0);
}

eng::RoutineId TeenPattiAnimationController::SeeCardAnimation(eng::GameObject* card, std::string cardName, int i,
                                                               TeenPattiPlayerController* p) {
  return StartCoroutine(TurnCard(card, std::move(cardName), i, p));
}

eng::Routine TeenPattiAnimationController::TurnCard(eng::Ref<eng::GameObject> card, std::string cardName, int i,
                                                    eng::Ref<TeenPattiPlayerController> p) {
  // The flag is set at the end of the turn, about half a second later. The three cards of a hand
  // start in the same frame and so all pass this test; setting the flag before the first wait
  // would stop the later ones.
  if (!p || p.get()->cardSeenOrNot || !card) co_return;
  // Half a revolution about the vertical axis, drawn as the card's width squashing through its edge.
  card.get()->rect().rotation = 0;
  // The width is |cos(angle)|: 1 at 180 degrees, 0 at 90 where the card stands on edge, and 1
  // again at 0.
  Tween().Value(card.get(), {180, 0}, {0, 0}, 0.4f, [card](eng::Vec2 angle) {
    if (auto* live = card.get()) live->rect().scale.x = std::fabs(std::cos(angle.x * 3.14159265f / 180.0f));
  });
  co_await eng::WaitForSeconds(0.25);
  CardCode::ShowSprite(card.get(), CardCode::FacePath(cardName));
  // The two waits add up to 0.5 s and outlast the 0.4 s tween, so the lean and width set below are
  // not overwritten by it.
  co_await eng::WaitForSeconds(0.25);
  if (auto* live = card.get()) {
    if (i >= 0 && i < 3) live->rect().rotation = kFan[i];
    // A card hidden during the turn is not widened again.
    if (!live->rect().hidden()) live->rect().scale.x = 1;
  }
  if (auto* seat = p.get()) seat->cardSeenOrNot = true;
}

eng::RoutineId TeenPattiAnimationController::chipsAnimation(eng::GameObject* targetObject, eng::Vec2 fromPos,
                                                            float delay) {
  if (!targetObject) return 0;
  // The target's position is taken now, so the flight does not depend on the target staying alive.
  return StartCoroutine(Chips(targetObject->position(), fromPos, delay));
}

eng::Routine TeenPattiAnimationController::Chips(eng::Vec2 target, eng::Vec2 fromPos, float delay) {
  for (int n = 0; n < 5; ++n) {
    auto* chip = Prefab(TablePrefabs::kChip, Named("UI"));
    if (!chip) co_return;
    Tween().Scale(chip, 1, delay).ease(eng::Ease::EaseOutElastic);
    chip->SetPosition(fromPos);
    Tween().MoveWorld(chip, target, delay).ease(eng::Ease::EaseOutExpo);
    Tween().Scale(chip, 0, 0.2f).delay(0.3f);
    co_await eng::WaitForSeconds(0.1);
    eng::Ref<eng::GameObject> late(chip);
    // The loop has already moved on to the next chip, so a timer removes this one. The routine
    // ends after about 5 * 0.1 + 0.1 = 0.6 s: waiting for it covers the launches, not each chip's
    // full lifetime.
    Invoke("chipGone", 1.0, [late] { eng::Destroy(late.get()); });
  }
  co_await eng::WaitForSeconds(0.1);
}

eng::RoutineId TeenPattiAnimationController::chipsBGAnimation(eng::GameObject* targetObject, eng::Vec2 fromPos,
                                                              float delay, std::string chips) {
  if (!targetObject) return 0;
  return StartCoroutine(AmountChip(targetObject->position(), fromPos, delay, std::move(chips)));
}

eng::Routine TeenPattiAnimationController::AmountChip(eng::Vec2 target, eng::Vec2 fromPos, float delay,
                                                      std::string chips) {
  auto* chip = Prefab(TablePrefabs::kAmountChip, Named("UI/BG"));
  if (!chip) co_return;
  chip->SetName("chipss");
  chip->SetPosition(fromPos);
  TableLook::SetText(chip, chips, 0);
  Tween().Scale(chip, 1, delay).ease(eng::Ease::EaseOutElastic);
  Tween().MoveWorld(chip, target, delay).ease(eng::Ease::EaseOutExpo);
  Tween().Scale(chip, 0, 0.8f).delay(0.8f);
  eng::Ref<eng::GameObject> flying(chip);
  // The routine lasts half a second whatever `delay` is. With a delay of 1.5 s the ease has
  // carried the chip about 90% of the way by then.
  co_await eng::WaitForSeconds(0.5);
  eng::Destroy(flying.get());
}

eng::RoutineId TeenPattiAnimationController::StatusAnimation(eng::GameObject* objectStatus) {
  return objectStatus ? StartCoroutine(Pulse(objectStatus)) : 0;
}

eng::Routine TeenPattiAnimationController::Pulse(eng::Ref<eng::GameObject> badge) {
  if (auto* live = badge.get()) Tween().Scale(live, 1.3f, 0.3f);
  co_await eng::WaitForSeconds(0.3);
  // The pulse ends at scale one, so it also reveals a badge that was hidden before.
  if (auto* live = badge.get()) Tween().Scale(live, 1, 0.3f);
}

eng::RoutineId TeenPattiAnimationController::WinAnimation(eng::GameObject* objectStatus) {
  return objectStatus ? StartCoroutine(Bounce(objectStatus)) : 0;
}

eng::Routine TeenPattiAnimationController::Bounce(eng::Ref<eng::GameObject> label) {
  // Setting the scale directly makes a hidden label appear at once, larger than normal, before it
  // bounces down to one.
  if (auto* live = label.get()) live->rect().SetScale(1.5f);
  co_await eng::WaitForSeconds(0.1);
  if (auto* live = label.get()) Tween().Scale(live, 1, 0.3f).ease(eng::Ease::EaseInOutBounce);
}
