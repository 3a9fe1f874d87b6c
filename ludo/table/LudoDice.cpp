#include "ludo/table/LudoDice.h"

#include "core/GS.h"
#include "core/SocketEventManager.h"
#include "core/SocketHandler.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ludo/protocol/LudoRequests.h"
#include "ludo/referee/OfflinePlaying.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoBoardController.h"
#include "ludo/table/LudoGS.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/Players.h"
#include "shell/sound/SoundManager.h"

namespace {

int OwnSeat() { return GS::Inst ? GS::Inst->userinfo.Player_Seat : 0; }

void HideArrowOf(int seat) {
  if (auto* gm = GameManager::Inst)
    if (auto* p = gm->GetPlayerSetIndex(seat)) p->ShowArrow(false);
}

void SendRC() {
  if (SocketHandler::Inst && SocketEventManager::Inst) SocketHandler::Inst->SendData(LudoRequests::Send_RC());
}

}  // namespace

void LudoDice::Awake() {
  Inst = this;
  if (auto* button = gameObject().GetComponent<eng::Button>()) {
    eng::Ref<LudoDice> self(this);
    button->onClick.Subscribe([self] {
      if (auto* d = self.get()) d->RollDice();
    });
  }
}

eng::Image* LudoDice::image() const { return gameObject().GetComponent<eng::Image>(); }

void LudoDice::ArmWatchdog() {
  Invoke("DiceEventNOtReceive", kWatchdogSeconds, [this] { DiceEventNOtReceive(); });
}

void LudoDice::RollDice() {
  auto* mc = LudoMatchController::Inst;
  auto* gs = GS::Inst;
  if (!mc || !gs || mc->gamePlaystep != GamePlay::RollDice || !myTurn) return;
  if (mc->ActivePlayer == OwnSeat()) HideArrowOf(OwnSeat());
  else if (gs->Partner_Left && mc->ActivePlayer == gs->PartnerIndex()) HideArrowOf(gs->PartnerIndex());
  mc->gamePlaystep = GamePlay::PlayerMovement;
  ArmWatchdog();
  if (gs->gameType != GS::GameType::OFFLINELOCAL) {
    SendRC();
    return;
  }
  if (auto* referee = OfflinePlaying::Inst) referee->SetRC(mc->ActivePlayer);
  if (auto* gm = GameManager::Inst)
    for (auto& ref : gm->ActivePlayerList)
      if (auto* p = ref.get()) p->ShowArrow(false);
}

void LudoDice::StarTimeSetColor(const std::string& /*color*/) {
  eng::LogInfo("<color=magenta>--StarTimeSetColor---</color>");
  Invoke("SetAutomaticDice", kAutoRollSeconds, [this] { SetAutomaticDice(); });
}

void LudoDice::SetAutomaticDice() {
  auto* mc = LudoMatchController::Inst;
  auto* gs = GS::Inst;
  if (!mc || !gs || !mc->AutoTurn || mc->gamePlaystep != GamePlay::RollDice) return;
  mc->gamePlaystep = GamePlay::PlayerMovement;
  if (mc->ActivePlayer == OwnSeat()) HideArrowOf(OwnSeat());
  if (auto* gm = GameManager::Inst)
    if (auto* partner = gm->GetPlayerSetIndex(gs->PartnerIndex()))
      if (auto* arrow = partner->Arrow.get(); arrow && arrow->activeSelf()) partner->ShowArrow(false);
  ArmWatchdog();
  SendRC();
}

void LudoDice::ReceiveRollDice(bool move) {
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
  callback(true);
  co_await eng::NextFrame();
  diceAnim = 0;
}

void LudoDice::ChangeSprite() {
  auto* gs = LudoGS::Inst;
  auto* img = image();
  if (!gs || !img || gs->dice_anim.empty()) return;
  if (animaval < 0 || animaval >= static_cast<int>(gs->dice_anim.size())) animaval = 0;
  img->sprite = gs->dice_anim[animaval];
  if (++animaval >= static_cast<int>(gs->dice_anim.size())) animaval = 0;
}

void LudoDice::EndOfRoll(bool done) {
  auto* mc = LudoMatchController::Inst;
  auto* gs = GS::Inst;
  if (!done || !mc || !gs) return;
  SEtFinalDicecount();
  eng::LogInfo("Dicer__________mc.ActivePlayer::>>>>>>>____ " + std::to_string(mc->ActivePlayer));
  const bool local = gs->gameType == GS::GameType::OFFLINELOCAL;
  if (local && GameManager::Inst) {
    for (auto* y : mc->yards())
      if (GameManager::Inst->getSeatIndexFromHomePlayerTokenColor(y->tokeColor) == mc->ActivePlayer &&
          y->numberofturn == 3) {
        // The third six in a row ends the turn: no token moves, and the six grants nothing.
        y->numberofturn = 0;
        mc->LastDiceNumber = 5;
        if (auto* referee = OfflinePlaying::Inst) referee->PassUnplayedRoll();
        return;
      }
  }
  if (mc->ActivePlayer == OwnSeat()) {
    mc->gamePlaystep = GamePlay::PlayerMovement;
    mc->ActivePlayerMovement();
  } else if ((gs->Partner_Left && mc->ActivePlayer == gs->PartnerIndex()) || local) {
    mc->ActivePlayerMovement();
  }
}

void LudoDice::SEtFinalDicecount() {
  auto* mc = LudoMatchController::Inst;
  auto* gs = LudoGS::Inst;
  auto* img = image();
  if (!mc || !gs || !img) return;
  const int v = mc->dicenumber;
  if (v < 1 || v > static_cast<int>(gs->dice_image.size())) {
    eng::LogWarning("dice value " + std::to_string(v) + " has no face; the picture stays");
    return;
  }
  img->sprite = gs->dice_image[v - 1];
  eng::LogInfo("<color=magenta> ________________Dice Number " + std::to_string(v) + "</color> ");
}

void LudoDice::WhenRollDiceBackGround() {
  SEtFinalDicecount();
  auto* img = image();
  eng::LogInfo("Dice Rolling In BackGround" + (img ? img->sprite : std::string()));
  auto* mc = LudoMatchController::Inst;
  if (mc && mc->ActivePlayer == OwnSeat()) {
    mc->gamePlaystep = GamePlay::PlayerMovement;
    mc->ActivePlayerMovement();
  }
}

void LudoDice::OnClickAutoBtn() {
  if (auto* board = LudoBoardController::Inst) board->SetAutoBtn();
}

void LudoDice::StopTimer() {
  if (LudoGS::Inst) LudoGS::Inst->runningSecond = 0;
  if (auto* home = Home.get()) home->color.a = 255;
}

void LudoDice::StopDiceAnimation() {
  if (diceAnim) StopCoroutine(diceAnim);
  diceAnim = 0;
  gameObject().rect().rotation = 0;
  gameObject().rect().scale = {1, 1};
}

void LudoDice::StopDiceEvent() { CancelInvoke("DiceEventNOtReceive"); }
