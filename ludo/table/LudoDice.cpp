/*
 * Takes a dice roll from the request to the shown face. RollDice or SetAutomaticDice moves the
 * match from the RollDice step to PlayerMovement and asks the referee. ReceiveRollDice then plays
 * the frames, and the coroutine's callback enters EndOfRoll, which sets the final picture and
 * starts the token choice unless the roll ends the turn. Step, active seat and dice number live in
 * the match controller and are read afresh at each stage.
 */
#include "ludo/table/LudoDice.h"

#include "core/GS.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ludo/table/LudoBoardController.h"
#include "ludo/table/LudoGS.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoReferee.h"
#include "ludo/table/Players.h"
#include "shell/sound/SoundManager.h"

namespace {

int OwnSeat() { return GS::Inst ? GS::Inst->userinfo.Player_Seat : 0; }

}  // namespace

void LudoDice::Awake() {
  if (auto* button = gameObject().GetComponent<eng::Button>()) {
    // The click handler holds a Ref and checks it, so a tap after the dice is gone does nothing.
    eng::Ref<LudoDice> self(this);
    button->onClick.Subscribe([self] {
      if (auto* d = self.get()) d->RollDice();
    });
  }
}

void LudoDice::HideArrowOf(int seat) const {
  if (auto* p = table ? table->Panel(seat) : nullptr) p->ShowArrow(false);
}

eng::Image* LudoDice::image() const { return gameObject().GetComponent<eng::Image>(); }

void LudoDice::ArmWatchdog() {
  Invoke("DiceEventNOtReceive", kWatchdogSeconds, [this] { DiceEventNOtReceive(); });
}

void LudoDice::RollDice() {
  auto* mc = match();
  auto* gs = GS::Inst;
  auto* referee = table ? table->referee() : nullptr;
  if (!mc || !gs || !referee || mc->gamePlaystep != GamePlay::RollDice || !myTurn) return;
  if (mc->ActivePlayer == OwnSeat()) HideArrowOf(OwnSeat());
  else if (gs->Partner_Left && mc->ActivePlayer == gs->PartnerIndex()) HideArrowOf(gs->PartnerIndex());
  // The step changes before the request goes out. A second tap or the auto roll then finds the
  // step is no longer RollDice and returns, so a turn asks once.
  mc->gamePlaystep = GamePlay::PlayerMovement;
  ArmWatchdog();
  referee->RequestRoll(mc->ActivePlayer);
}

void LudoDice::StarTimeSetColor(const std::string& /*color*/) {
  eng::LogInfo("<color=magenta>--StarTimeSetColor---</color>");
  Invoke("SetAutomaticDice", kAutoRollSeconds, [this] { SetAutomaticDice(); });
}

void LudoDice::SetAutomaticDice() {
  auto* mc = match();
  auto* gs = GS::Inst;
  auto* referee = table ? table->referee() : nullptr;
  // The conditions are tested when the delay ends, not when it starts: switching AutoTurn off or
  // tapping the dice within that second cancels the auto roll. Unlike RollDice, this path does not
  // ask for myTurn.
  if (!mc || !gs || !referee || !mc->AutoTurn || mc->gamePlaystep != GamePlay::RollDice) return;
  mc->gamePlaystep = GamePlay::PlayerMovement;
  if (mc->ActivePlayer == OwnSeat()) HideArrowOf(OwnSeat());
  if (auto* partner = table->Panel(gs->PartnerIndex()))
    if (auto* arrow = partner->Arrow.get(); arrow && arrow->activeSelf()) partner->ShowArrow(false);
  ArmWatchdog();
  referee->RequestRoll(mc->ActivePlayer);
}

void LudoDice::ReceiveRollDice(bool move) {
  // The answer has come, so the watchdog is cancelled. A roll still running is stopped before the
  // new one starts, because both would write the same picture and scale.
  StopDiceEvent();
  if (move) LudoMatchController::OnSetHighLight("None");
  StopDiceAnimation();
  eng::Ref<LudoDice> self(this);
  diceAnim = StartCoroutine(DiceAnimation([self](bool done) {
    if (auto* d = self.get()) d->EndOfRoll(done);
  }));
}

eng::Routine LudoDice::DiceAnimation(std::function<void(bool)> callback) {
  if (auto* sm = SoundManager::Inst) sm->PlaySound(sm->DiceRoll);
  gameObject().rect().scale = {1.7f, 1.7f};
  animaval = 0;
  // Roll frames at once and every 0.025 s until 0.3 s have passed.
  double elapsed = 0, next = 0;
  while (elapsed < kRollSeconds) {
    // The inner loop catches up after a slow frame. If the second pass sees 0.06 s elapsed, next
    // goes from 0.025 to 0.05 to 0.075 and the picture advances twice.
    while (next <= elapsed && next < kRollSeconds) {
      ChangeSprite();
      next += kFrameSeconds;
    }
    co_await eng::NextFrame();
    elapsed += eng::Time::deltaTime();
  }
  animaval = 0;
  gameObject().rect().rotation = 0;
  gameObject().rect().scale = {1, 1};
  // diceAnim is still set here, so rolling() stays true while EndOfRoll runs and until the
  // following frame.
  callback(true);
  co_await eng::NextFrame();
  diceAnim = 0;
}

void LudoDice::ChangeSprite() {
  auto* gs = table ? table->looks() : nullptr;
  auto* img = image();
  if (!gs || !img || gs->dice_anim.empty()) return;
  // The index is checked before use in case the list is shorter than at the last call. With four
  // frames the pictures run 0, 1, 2, 3, 0.
  if (animaval < 0 || animaval >= static_cast<int>(gs->dice_anim.size())) animaval = 0;
  img->sprite = gs->dice_anim[animaval];
  if (++animaval >= static_cast<int>(gs->dice_anim.size())) animaval = 0;
}

void LudoDice::EndOfRoll(bool done) {
  auto* mc = match();
  auto* referee = table ? table->referee() : nullptr;
  if (!done || !mc || !referee) return;
  SEtFinalDicecount();
  eng::LogInfo("Dicer__________mc.ActivePlayer::>>>>>>>____ " + std::to_string(mc->ActivePlayer));
  // The face is already set at this point, so a roll that ends the turn is still shown, but no
  // token is offered for it.
  if (referee->RollEndsTurn()) return;
  if (mc->ActivePlayer == OwnSeat()) {
    mc->gamePlaystep = GamePlay::PlayerMovement;
    mc->ActivePlayerMovement();
  } else if (referee->UserMovesFor(mc->ActivePlayer)) {
    mc->ActivePlayerMovement();
  }
}

void LudoDice::SEtFinalDicecount() {
  auto* mc = match();
  auto* gs = table ? table->looks() : nullptr;
  auto* img = image();
  if (!mc || !gs || !img) return;
  const int v = mc->dicenumber;
  // Value 1 uses index 0 and value 6 uses index 5 of the six faces. A value outside the list
  // leaves the picture unchanged.
  if (v < 1 || v > static_cast<int>(gs->dice_image.size())) {
    eng::LogWarning("dice value " + std::to_string(v) + " has no face; the picture stays");
    return;
  }
  img->sprite = gs->dice_image[v - 1];
  eng::LogInfo("<color=magenta> ________________Dice Number " + std::to_string(v) + "</color> ");
}

void LudoDice::WhenRollDiceBackGround() {
  // This path shows the result at once, without frames. It does not ask RollEndsTurn and opens the
  // token choice only for the own seat.
  SEtFinalDicecount();
  auto* img = image();
  eng::LogInfo("Dice Rolling In BackGround" + (img ? img->sprite : std::string()));
  auto* mc = match();
  if (mc && mc->ActivePlayer == OwnSeat()) {
    mc->gamePlaystep = GamePlay::PlayerMovement;
    mc->ActivePlayerMovement();
  }
}

void LudoDice::OnClickAutoBtn() {
  if (auto* board = table ? table->board() : nullptr) board->SetAutoBtn();
}

void LudoDice::StopTimer() {
  if (auto* gs = table ? table->looks() : nullptr) gs->runningSecond = 0;
  if (auto* home = Home.get()) home->color.a = 255;
}

void LudoDice::StopDiceAnimation() {
  if (diceAnim) StopCoroutine(diceAnim);
  diceAnim = 0;
  gameObject().rect().rotation = 0;
  gameObject().rect().scale = {1, 1};
}

void LudoDice::StopDiceEvent() { CancelInvoke("DiceEventNOtReceive"); }
