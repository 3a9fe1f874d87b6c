// The player's actions at the table and the end of a hand.
#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SeatEntries.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/kit/SendRequest.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/sound/SoundManager.h"
#include "teenpatti/protocol/TeenPattiRequests.h"
#include "teenpatti/table/TableLook.h"
#include "teenpatti/table/TeenPattiCardController.h"
#include "teenpatti/table/TeenPattiMatchController.h"
#include "teenpatti/table/TeenPattiPlayerController.h"

namespace {

// Invoke and CancelInvoke are matched by these names, so both calls must use the same constant.
constexpr char kCloseSideShow[] = "closeSideShow";
constexpr char kCloseAnswer[] = "closeSideShowAccDeniPopup";

constexpr char kWho[] = "Teen Patti table";

// Turns each card of a seat face up, in slot order; all three start in the same frame.
void TurnHand(TeenPattiMatchController& table, TeenPattiPlayerController& seat) {
  for (std::size_t i = 0; i < seat.cardsList.size(); ++i)
    if (auto* card = seat.cardsList[i].get())
      table.SeeCardAnimation(seat.slot(static_cast<int>(i)), card->type + "-" + std::to_string(card->number),
                             static_cast<int>(i), &seat);
}

}  // namespace

// Gives the number of the seat whose turn it is, or -1 when no seat bears Active_player; the
// requests then carry -1 as "tu".
int TeenPattiMatchController::turnSeat() const {
  for (auto& ref : player_list)
    if (auto* seat = ref.get(); seat && seat->seatindex == Active_player) return seat->seatindex;
  return -1;
}

void TeenPattiMatchController::sendBet(const EventEnvelope& request) {
  // The bar closes and the chip appears once SendRequest reports success. After a failure the bar
  // stays open, so the player can press again.
  if (!SendRequest(kWho, request)) return;
  CloseRaiseSlider();
  TableLook::SetActive(Chips.get(), true);
}

void TeenPattiMatchController::OnClickButtons(const std::string& btnName) {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySoundTeenPatti(sounds->ButtonClick);
  if (btnName == "Chaal") {
    // The amount is read back from the label that the plus and minus buttons edit; no separate
    // number is kept.
    const int amount = BasicStuff::ParseInt(chaalValue ? chaalValue.get()->text : std::string());
    sendBet(TeenPattiRequests::SEND_CHAL_DATA(turnSeat(), amount));
  } else if (btnName == "See") {
    if (SendRequest(kWho, TeenPattiRequests::SEND_SEE_CARD_DATA(turnSeat()))) TableLook::Hide(seeButton.get());
  } else if (btnName == "Pack") {
    sendBet(TeenPattiRequests::SEND_PACK_DATA(turnSeat()));
  } else if (btnName == "Show") {
    sendBet(TeenPattiRequests::SEND_SHOW_DATA());
  } else if (btnName == "SideShow") {
    sendBet(TeenPattiRequests::SEND_SIDE_SHOW_DATA());
  } else if (btnName == "AccepttSideShow") {
    answerSideShow("accept_req");
  } else if (btnName == "CancleSideShow") {
    answerSideShow("declain_req");
  } else if (btnName == "exit") {
    // The popup's root must be at scale one before its panel is animated, or the panel would open
    // inside an invisible parent.
    TableLook::Show(exitPopUp.get());
    OpenPanelWithAnim(exitPopUpBG.get());
  } else if (btnName == "exitYes") {
    // If the request cannot be sent, the player stays at the table with the popup still open.
    // Otherwise the overlay covers the delay that LoadScene waits before changing the scene.
    if (!SendRequest(kWho, TeenPattiRequests::SEND_BL_DATA())) return;
    if (auto* overlay = LoadingOverlay::Inst) overlay->OpenLoadingScreen(LoadingOverlay::kPleaseWait);
    StartCoroutine(LoadScene(SceneNames::TeenPattiDashBoard));
  } else if (btnName == "exitNo") {
    ClosePanelWithAnim(exitPopUpBG.get());
    StartCoroutine(closeexitPopUP());
  }
}

// Side shows. One answer per request: after the player's answer or the automatic refusal the
// popup's buttons do nothing until the next request.

void TeenPattiMatchController::answerSideShow(const char* eventName) {
  // The player's buttons and the timeout both end up here, and whichever comes first clears the
  // flag; the other is logged and sends nothing.
  if (!sideShowPending_) {
    eng::LogInfo(std::string("side show already answered, ") + eventName + " not sent");
    return;
  }
  sideShowPending_ = false;
  ClosePanelWithAnim(sideShowPopup.get());
  // Without this the timeout would still run after the player's own answer.
  CancelInvoke(kCloseSideShow);
  SendRequest(kWho, TeenPattiRequests::SEND_AccDeni_DATA(sid1, sid2, eventName));
}

void TeenPattiMatchController::OnReceiveSideSHow(const EventEnvelope& data) {
  const std::string name = BasicStuff::Read(data, "f_name");
  const std::string first = BasicStuff::Read(data, "sid1");
  const std::string second = BasicStuff::Read(data, "sid2");
  OpenPanelWithAnim(sideShowPopup.get());
  TableLook::SetText(sideShowPopup.get(), name + "\nRequested a side show", 0);
  // The ids are kept for the answer. A second request overwrites them, so the answer names the
  // latest request even though the clock runs from the first.
  sid1 = first;
  sid2 = second;
  // A later request is refused with the first one's time, so only the first starts the clock.
  if (!sideShowPending_) showSideShowTimeLeft();
  sideShowPending_ = true;
  Invoke(kCloseSideShow, kSideShowTimeout, [this] { closeSideShow(); });
}

void TeenPattiMatchController::showSideShowTimeLeft() {
  auto* popup = sideShowPopup.get();
  auto* strip = popup ? popup->Find("TimeLeft/Fill") : nullptr;
  auto* image = strip ? strip->GetComponent<eng::Image>() : nullptr;
  // The strip is optional: without it the request still times out, just with no visible clock.
  if (!image) return;
  auto& tweens = eng::Engine::Get().tweens();
  // A tween left from an earlier request would write the same fillAmount and make the strip jump.
  tweens.Cancel(eng::TweenKind::Value, strip);
  image->fillAmount = 1;
  eng::Ref<eng::Image> left(image);
  // The tween runs for the same constant as the timeout, so the strip is empty when the automatic
  // refusal is due.
  tweens.Value(strip, {1, 0}, {0, 0}, static_cast<float>(kSideShowTimeout), [left](eng::Vec2 v) {
    if (auto* live = left.get()) live->fillAmount = v.x;
  });
}

void TeenPattiMatchController::closeSideShow() {
  // answerSideShow returns early when nothing is pending and then cancels nothing, so the timer is
  // cancelled here too.
  CancelInvoke(kCloseSideShow);
  answerSideShow("declain_req");
}

void TeenPattiMatchController::OnReceiveRespondeSideSHow(const EventEnvelope& data) {
  const std::string type = BasicStuff::Read(data, "type");
  const std::string name = BasicStuff::Read(data, "t_name");
  OpenPanelWithAnim(AccDenipopup.get());
  // Just the exact word "declain" reads as a refusal; any other type is shown as accepted.
  TableLook::SetText(AccDenipopup.get(), name + (type == "declain" ? " rejected your request" : " accepted your request"), 0);
  Invoke(kCloseAnswer, kAnswerShown, [this] { closeSideShowAccDeniPopup(); });
}

void TeenPattiMatchController::closeSideShowAccDeniPopup() {
  ClosePanelWithAnim(AccDenipopup.get());
  CancelInvoke(kCloseAnswer);
}

// What the others did.

void TeenPattiMatchController::resetPlayerStatus(TeenPattiPlayerController* player) {
  if (player)
    for (auto* badge : {player->Chaal.get(), player->Blind.get(), player->CardSeen.get(), player->TimeOver.get(),
                        player->Pack.get()})
      TableLook::Hide(badge);
  // Hiding the badge cancels the tween in progress, but Pulse would start its second tween after
  // its wait and bring the badge back. So the routine is stopped as well.
  if (statusAnim) StopCoroutine(statusAnim);
  statusAnim = 0;
}

void TeenPattiMatchController::onReceiveSee_Cards(const EventEnvelope& data) {
  const std::string user = BasicStuff::Read(data, "userId");
  auto* seat = GEtIDPassPlayer(user);
  if (!seat) return;
  resetPlayerStatus(seat);
  // The See button and the turned cards concern the player's own hand; for another player just the
  // badge below changes.
  if (user == ownId()) {
    TableLook::Hide(seeButton.get());
    TurnHand(*this, *seat);
  }
  // The badge pulses the first time a seat looks at its cards. A repeated message, or one that
  // comes after the show has begun, does not raise it again.
  if (!seat->cardSeen && !cardSHOW) {
    statusAnim = StatusAnimation(seat->CardSeen.get());
    TableLook::Show(seat->CardSeen.get());
  }
  // From here on AnimationChips labels this seat's bets "Chaal" instead of "Blind".
  seat->cardSeen = true;
}

// The two forms of the message name the seat differently: with `check` set the user id in "uid" is
// used, otherwise the seat number in "data".
void TeenPattiMatchController::onReceivePack(const EventEnvelope& data, bool check) {
  TeenPattiPlayerController* seat =
      check ? GEtIDPassPlayer(BasicStuff::Read(data, "uid")) : GetPlayerSetIndex(BasicStuff::ReadInt(data, "data"));
  CloseRaiseSlider();
  stopTimer();
  // The bar and the timer belong to the whole table, so they are dealt with before this test and
  // stop even when the seat is unknown.
  if (!seat) return;
  resetPlayerStatus(seat);
  if (seat->seatindex == Player_id) TableLook::Hide(seeButton.get());
  TableLook::Hide(seat->Cards.get());
  // stopTimer clears the seats that are taking part; this seat's ring is cleared here whether or
  // not it was among them.
  seat->SetRing(0);
  TableLook::Hide(seat->timerGlow.get());
  statusAnim = StatusAnimation(seat->Pack.get());
  seat->status = "pack";
  TableLook::Show(seat->PackCircle.get());
}

void TeenPattiMatchController::OnReceiveShowCards(const EventEnvelope& data) {
  // Set first, so that "seen" messages arriving during the show raise no badge.
  cardSHOW = true;
  TableLook::Hide(seeButton.get());
  stopTimer();
  const auto& shown = BasicStuff::At(data, "list");
  if (!shown.is_array()) throw BadValue("\"list\" is not a list");
  list = SeatEntries::Of(shown, kSeats, "index", "SHOW");
  for (const auto& entry : list) {
    auto* seat = seatOf(entry);
    if (!seat) return;
    // A robot's cards are taken from this message and must be in place before TurnHand, which
    // reads the seat's stored hand.
    if (seat->isRobot == 1) seat->SetCardDataAtShow(BasicStuff::At(entry, "card"));
    TurnHand(*this, *seat);
  }
}

// The winner.

void TeenPattiMatchController::OnReceiveWinner(const EventEnvelope& data) { StartCoroutine(HandleWinner(data)); }

// The envelope is taken by value so that the coroutine owns it; `result` points into it.
eng::Routine TeenPattiMatchController::HandleWinner(EventEnvelope data) {
  const auto& result = BasicStuff::At(data, "data");
  TableLook::Hide(seeButton.get());
  const int winnerSeat = BasicStuff::ReadInt(result, "b");
  const std::string hand = BasicStuff::Read(result, "win_card_type");
  const std::string chipsAfter = BasicStuff::Read(result, "pc");
  stopTimer();
  CloseRaiseSlider();
  // The list is rebuilt so that the loops below run over the seats still in the hand.
  getActivePlayers();
  hideWildCards();
  TableLook::SetText(winReason.get(), hand, 0);
  for (auto& ref : activePlayer_list) {
    auto* seat = ref.get();
    if (!seat) continue;
    resetPlayerStatus(seat);
    seat->SetRing(0);
    TableLook::Hide(seat->timerGlow.get());
    TableLook::Hide(seat->dealer.get());
  }
  // Hands already turned are left alone, because TurnCard returns when cardSeenOrNot is set; the
  // others turn face up here.
  for (auto& ref : activePlayer_list) {
    auto* seat = ref.get();
    if (!seat) continue;
    for (std::size_t i = 0; i < seat->cardsList.size(); ++i) {
      if (auto* card = seat->cardsList[i].get())
        SeeCardAnimation(seat->slot(static_cast<int>(i)), card->type + "-" + std::to_string(card->number),
                         static_cast<int>(i), seat);
      seat->openCards(true);
    }
  }
  // The winner may leave during the waits below, so the seat is held by a Ref and tested after
  // them.
  eng::Ref<TeenPattiPlayerController> winner(GetPlayerSetIndex(winnerSeat));
  if (!winner) co_return;
  // Turning a card takes 0.5 s, so the hands lie open before the pot moves.
  co_await eng::WaitForSeconds(0.8);
  if (!winner || !centerChipsText) co_return;
  const eng::RoutineId flight = chipsAnimation(&winner.get()->gameObject(), centerChipsText.get()->gameObject().position(), 0.8f);
  while (Running(flight)) co_await eng::NextFrame();
  // The pot stays visible until the chip routine has ended, so the chips seem to come out of it.
  TableLook::Hide(CenterChips.get());
  co_await eng::WaitForSeconds(0.001);
  // With an empty hand name the label stays hidden, since it is this bounce that brings it to
  // scale one.
  if (!hand.empty()) WinAnimation(winReason.get());
  co_await eng::WaitForSeconds(0.3);
  auto* seat = winner.get();
  if (!seat) co_return;
  // The new total appears after the flight. The winner's marks switched on below stay until
  // resetPopup clears them.
  seat->updateChips(chipsAfter);
  TableLook::SetActive(seat->winAnimation.get(), true);
  TableLook::Show(seat->winnerRing.get());
  TableLook::Show(seat->winnerGlow.get());
}

// Leaving.

eng::Routine TeenPattiMatchController::LoadScene(std::string sceneName) {
  co_await eng::WaitForSeconds(kLeaveDelay);
  eng::Engine::Get().scenes().LoadScene(sceneName);
}

eng::Routine TeenPattiMatchController::closeexitPopUP() {
  // The root stays visible while the panel's closing animation plays; hiding it at once would cut
  // that short.
  co_await eng::WaitForSeconds(0.3);
  TableLook::Hide(exitPopUp.get());
}

void TeenPattiMatchController::OpenPanelWithAnim(eng::GameObject* Panel) { PanelAnimations::OpenPanelWithAnim(Panel); }

void TeenPattiMatchController::ClosePanelWithAnim(eng::GameObject* Panel) { PanelAnimations::ClosePanelWithAnim(Panel); }

void TeenPattiMatchController::OpenButtonsWithAnim(eng::GameObject* Btn) { PanelAnimations::OpenButtonsWithAnim(Btn); }

void TeenPattiMatchController::CloseButtonsWithAnim(eng::GameObject* Btn) { PanelAnimations::CloseButtonsWithAnim(Btn); }
