/*
 * Drives the table from the server's messages: waiting, countdown, deal, turns and bets. Awake
 * collects the seats and scene objects, and the handlers then look seats up by number or user id,
 * so seat numbers must be assigned before a message that names a seat is handled. Steps that take
 * time run as coroutines which own their envelope. The deal sets the betting limits that the plus
 * and minus buttons keep to. The turn timer and the status badge each have one routine id, which
 * is stopped before the next begins.
 */
#include "teenpatti/table/TeenPattiMatchController.h"

#include <algorithm>
#include <cctype>

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SeatEntries.h"
#include "core/SocketEventManager.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibration.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/kit/SendRequest.h"
#include "shell/sound/SoundManager.h"
#include "teenpatti/table/CardCode.h"
#include "teenpatti/table/TableLook.h"
#include "teenpatti/table/TeenPattiPlayerController.h"

namespace {

// An object by the name of its first step anywhere in the scene, then a child path below it.
eng::GameObject* Lookup(const char* first, const char* rest = nullptr) {
  auto* object = eng::Engine::Get().scenes().Find(first);
  return object && rest ? object->Find(rest) : object;
}

template <class T>
T* ComponentAt(eng::GameObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

std::string Upper(std::string text) {
  // The characters are taken as unsigned because std::toupper is undefined for negative values,
  // which plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::toupper(ch); });
  return text;
}

std::string CountdownText(int sec) { return Upper("New game begins in " + std::to_string(sec) + " seconds"); }

void Click() {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySoundTeenPatti(sounds->ButtonClick);
}

}  // namespace

void TeenPattiMatchController::Awake() {
  Inst = this;
  // The table is drawn for landscape; a return from the portrait start-up screens turns it too.
  eng::Screen::SetOrientation(eng::Orientation::Landscape);
  if (GS::Inst && GS::Inst->isCanRejoin)
    SendRequest("Teen Patti table", [&user = GS::Inst->userinfo](SocketEventManager& m) {
      return m.SEND_RJT_DATA(user.ID, user.Game_Type);
    });
  // A child without a seat component still gets an empty entry, so list positions match the child
  // order that SetPlayerSeatIndex numbers by. The loops over the list test each entry for this
  // reason.
  player_list.clear();
  if (auto* profile = Lookup("Profile"))
    for (int i = 0; i < profile->childCount(); ++i)
      player_list.emplace_back(ComponentAt<TeenPattiPlayerController>(profile->GetChild(i)));
  findTableObjects();
}

// A name not found in the scene leaves its reference empty, and the code that uses these objects
// tests for that, so a table without some button still runs.
void TeenPattiMatchController::findTableObjects() {
  deal_Card = Lookup("table", "dealCard");
  raiseMenu = Lookup("Footer", "FooterDisplay");
  if (auto* bar = raiseMenu.get()) {
    Showbutton = bar->FindDeep("ShowBtn");
    ChaalButton = bar->FindDeep("ChaalBtn");
    sideShowButton = bar->FindDeep("SideShow");
    plusButton = ComponentAt<eng::Button>(bar->FindDeep("ChangeChips") ? bar->FindDeep("ChangeChips")->Find("PlusBtn") : nullptr);
    minusButton = ComponentAt<eng::Button>(bar->FindDeep("ChangeChips") ? bar->FindDeep("ChangeChips")->Find("MinusBtn") : nullptr);
    auto* amount = bar->FindDeep("ChangeChips") ? bar->FindDeep("ChangeChips")->Find("ChipsUpdateObject") : nullptr;
    chaalValue = ComponentAt<eng::Text>(amount ? amount->GetChild(0) : nullptr);
  }
  CenterChips = Lookup("table", "CenterChips");
  auto* pot = Lookup("table", "CenterChips/Chips");
  centerChipsText = ComponentAt<eng::Text>(pot ? pot->GetChild(0) : nullptr);
  exitPopUp = Lookup("ExitToLobby");
  exitPopUpBG = Lookup("ExitToLobby", "BG");
}

void TeenPattiMatchController::Start() { eng::Screen::SetSleepTimeout(eng::Screen::kSleepNever); }

void TeenPattiMatchController::OnDestroy() {
  // A newer table may have taken over Inst already; clearing it without the test would drop that
  // one.
  if (Inst == this) Inst = nullptr;
}

std::string TeenPattiMatchController::ownId() const { return GS::Inst ? GS::Inst->userinfo.ID : std::string(); }

// Seats.

void TeenPattiMatchController::SetPlayerSeatIndex(int id) {
  // The first child gets `id` and the rest count upward, wrapping from n to 1. With five seats and
  // id 3 the children become 3, 4, 5, 1, 2. `id` is expected to lie between 1 and n.
  const int n = static_cast<int>(player_list.size());
  for (int i = 0; i < n; ++i) {
    int number = id + i;
    if (number > n) number -= n;
    if (auto* seat = player_list[i].get()) seat->seatindex = number;
  }
}

// Returns null, with a warning, when no seat has the number, so callers must test the result.
// Should two seats share a number, the later one in the list wins.
TeenPattiPlayerController* TeenPattiMatchController::GetPlayerSetIndex(int id) const {
  TeenPattiPlayerController* found = nullptr;
  for (auto& ref : player_list)
    if (auto* seat = ref.get(); seat && seat->seatindex == id) found = seat;
  if (!found) eng::LogWarning("no seat numbered " + std::to_string(id));
  return found;
}

TeenPattiPlayerController* TeenPattiMatchController::GEtIDPassPlayer(const std::string& id) const {
  TeenPattiPlayerController* found = nullptr;
  for (auto& ref : player_list)
    if (auto* seat = ref.get(); seat && seat->_id == id) found = seat;
  if (!found) eng::LogWarning("no seat holds user " + id);
  return found;
}

// Rebuilds the list of seats in the hand and, as a side effect, destroys the cards still in flight
// under the deck. stopTimer calls it too, so stopping a timer during a deal also clears the flying
// card.
void TeenPattiMatchController::getActivePlayers() {
  activePlayer_list.clear();
  for (auto& ref : player_list)
    if (auto* seat = ref.get(); seat && seat->taking_part()) activePlayer_list.push_back(ref);
  if (auto* deck = deal_Card.get()) {
    const auto inFlight = deck->children();  // a copy: destroying may change the list
    for (auto& child : inFlight) eng::Destroy(child.get());
  }
}

eng::GameObject* TeenPattiMatchController::DealDeck() { return deal_Card.get(); }

const std::vector<eng::Ref<TeenPattiPlayerController>>& TeenPattiMatchController::DealSeats() {
  getActivePlayers();
  return activePlayer_list;
}

void TeenPattiMatchController::resetPopup() {
  CloseRaiseSlider();
  TableLook::SetActive(Chips.get(), false);
  TableLook::Hide(winReason.get());
  hideWildCards();
  // This goes over the full seat list, not the active one, because a seat that has left the hand
  // still bears its marks.
  for (auto& ref : player_list) {
    auto* seat = ref.get();
    if (!seat) continue;
    TableLook::Hide(seat->PackCircle.get());
    TableLook::SetActive(seat->winAnimation.get(), false);
    for (auto* mark : {seat->Cards.get(), seat->Chaal.get(), seat->Blind.get(), seat->CardSeen.get(),
                       seat->TimeOver.get(), seat->Pack.get(), seat->dealer.get(), seat->Watch.get(),
                       seat->winnerRing.get(), seat->winnerGlow.get(), seat->timerGlow.get()})
      TableLook::Hide(mark);
    seat->SetRing(0);
    // If cardSeenOrNot stayed set, TurnCard would refuse to turn the seat's next hand; if cardSeen
    // did, its first bet would read "Chaal".
    seat->cardSeenOrNot = seat->cardSeen = false;
    for (int i = 0; i < TeenPattiPlayerController::kSlots; ++i) {
      TableLook::Hide(seat->slot(i));
      CardCode::ShowSprite(seat->slot(i), CardCode::kBack);
      // TurnCard leaves each card at its fan angle, so the slot is straightened for the next deal.
      if (auto* card = seat->slot(i)) card->rect().rotation = 0;
    }
  }
}

void TeenPattiMatchController::hideWildCards() {
  for (auto* card : {wildCard.get(), wildCard1.get(), wildCard2.get()}) TableLook::SetActive(card, false);
}

void TeenPattiMatchController::showWildCards(const std::string& gameType, const EventEnvelope& joker) {
  // "joker" shows one card and "revolving" three; any other type shows none and does not look at
  // the list.
  const std::size_t count = gameType == "joker" ? 1 : gameType == "revolving" ? 3 : 0;
  if (count == 0) return;
  // The length is checked before anything is shown, so a "revolving" list of two cards throws
  // instead of showing part of the set.
  if (!joker.is_array() || joker.size() < count)
    throw BadValue("\"joker\" holds fewer than " + std::to_string(count) + " cards");
  eng::GameObject* cards[] = {wildCard.get(), wildCard1.get(), wildCard2.get()};
  for (std::size_t i = 0; i < count; ++i) {
    CardCode::ShowSprite(cards[i], CardCode::FacePath(BasicStuff::Text(joker[i])));
    TableLook::SetActive(cards[i], true);
  }
}

void TeenPattiMatchController::showVariation(const std::string& gameType) {
  TableLook::Show(variation.get());
  TableLook::SetText(variation.get(), gameType, 1);
}

// Waiting and the countdown.

void TeenPattiMatchController::OnReceiveWaitForPlayer() {
  resetPopup();
  if (auto* text = gameStartText.get()) {
    // Both calls are needed: CloseGameStarttxt hides the label by scale, so activating it alone
    // would not bring it back.
    text->gameObject().SetActive(true);
    TableLook::Show(&text->gameObject());
    text->text = kWaiting;
  }
}

void TeenPattiMatchController::SetGameStartTxt(int sec) {
  resetPopup();
  TableLook::Hide(CenterChips.get());
  // A countdown still running would lower Startsec as well, and the new one would count too fast.
  CancelInvoke("SetTime");
  if (auto* text = gameStartText.get()) {
    text->gameObject().SetActive(true);
    TableLook::Show(&text->gameObject());
    text->text = CountdownText(sec);
  }
  Startsec = sec;
  // The first tick comes after one second, since the starting value is already on display. With
  // sec 3 the label reads 3, 2, 1 and then the boot text.
  InvokeRepeating("SetTime", 1, 1, [this] { SetTime(); });
}

void TeenPattiMatchController::SetTime() {
  --Startsec;
  auto* text = gameStartText.get();
  if (text) text->text = CountdownText(Startsec);
  // At zero the countdown text written above is replaced within the same call, so "0 seconds" is
  // not seen.
  if (Startsec > 0) return;
  Startsec = 0;
  CancelInvoke("SetTime");
  if (text) text->text = kBootCollection;
}

void TeenPattiMatchController::CloseGameStarttxt() {
  CancelInvoke("SetTime");
  if (auto* text = gameStartText.get()) TableLook::Hide(&text->gameObject());
}

// The deal.

eng::Routine TeenPattiMatchController::onReceiveSCData(EventEnvelope data) {
  CloseGameStarttxt();
  TableLook::SetInteractable(plusButton.get(), true);
  TableLook::SetInteractable(minusButton.get(), false);
  TableLook::Hide(winReason.get());
  // `info` points into `data`, which the coroutine holds by value, so it can still be read after
  // the wait below.
  const auto& info = BasicStuff::At(data, "myarr");
  // These limits bound the amount the plus and minus buttons can reach; minChaal also serves as
  // the boot on the chips.
  maxChaal = BasicStuff::ReadInt(info, "max_chal");
  minChaal = BasicStuff::ReadInt(info, "chal_bc");
  for (auto& ref : player_list)
    if (auto* seat = ref.get()) TableLook::Hide(seat->dealer.get());
  const int dealerSeat = BasicStuff::ReadInt(info, "d");
  for (auto& ref : player_list)
    if (auto* seat = ref.get(); seat && seat->seatindex == dealerSeat) TableLook::Show(seat->dealer.get());

  const auto& users = BasicStuff::At(data, "users");
  if (!users.is_array()) throw BadValue("\"users\" is not a list");
  // The payers are gathered first and their chips fly in a second pass, so an entry without a seat
  // ends the deal before any chip moves.
  std::vector<eng::Ref<TeenPattiPlayerController>> payers;
  for (const auto& entry : SeatEntries::Of(users, kSeats, "index", "SC")) {
    auto* seat = seatOf(entry);
    if (!seat) co_return;
    TableLook::Hide(seat->Watch.get());
    seat->status = "play";
    seat->isRobot = BasicStuff::ReadInt(entry, "isRobot");
    // The hand must be stored now: the later card turns read it from the seat, not from a message.
    seat->SetCardData(entry);
    seat->updateChips(BasicStuff::Read(entry, "chips"));
    payers.emplace_back(seat);
  }
  const std::string boot = std::to_string(minChaal);
  for (auto& ref : payers)
    if (auto* seat = ref.get(); seat && centerChipsText)
      chipsBGAnimation(&centerChipsText.get()->gameObject(), seat->gameObject().position(), 1.5f, boot);

  co_await eng::WaitForSeconds(0.3);
  TableLook::Show(CenterChips.get());
  // The pot's figure appears 0.3 s after the boot chips set out, not at once.
  if (auto* pot = centerChipsText.get()) pot->text = BasicStuff::Read(info, "table_chips");
  // The flag stays up for the whole deal and the wild cards, and is lowered just before the See
  // button appears.
  if (GS::Inst) GS::Inst->isDealingStart = true;
  const eng::RoutineId deal = dealingCardAnimation();
  while (Running(deal)) co_await eng::NextFrame();

  if (GS::Inst && GS::Inst->teenPattiType == GS::TeenPattiType::Variation) {
    const auto kind = GS::Inst->variatoinsType;
    const auto& joker = BasicStuff::At(data, "joker");
    // The wild cards come after the deal has ended; the other variations show none here.
    if (kind == GS::VariatoinsType::JOKER) showWildCards("joker", joker);
    else if (kind == GS::VariatoinsType::REVOLVING) showWildCards("revolving", joker);
  }
  if (GS::Inst) GS::Inst->isDealingStart = false;
  TableLook::Show(seeButton.get());
}

TeenPattiPlayerController* TeenPattiMatchController::seatOf(const EventEnvelope& entry) const {
  return GetPlayerSetIndex(BasicStuff::ReadInt(entry, "index"));
}

// Turns.

void TeenPattiMatchController::WhenTimerStarted(int sec, const EventEnvelope& data) {
  // The previous turn is cleared first, since stopTimer also empties the rings and would wipe the
  // new one if it ran later.
  stopTimer();
  CloseRaiseSlider();
  // The chip of the last action sent has done its work once the next turn starts.
  TableLook::SetActive(Chips.get(), false);
  const auto& turn = BasicStuff::At(data, "data");
  // Active_player must already name the new turn's seat. `sec` is the time already used, so a turn
  // joined late starts with a partly empty ring.
  if (auto* seat = GetPlayerSetIndex(Active_player)) cancelTimer = ActiveTimer(seat, static_cast<float>(sec));
  if (BasicStuff::Read(turn, "uid") == ownId()) ShowRaiseSlider();
  setTurnButtons(turn);
}

void TeenPattiMatchController::setTurnButtons(const EventEnvelope& data) {
  const std::string S = BasicStuff::Read(data, "sideshow");
  const std::string H = BasicStuff::Read(data, "show");
  // Sideshow "1" gives a usable side-show button; "0" with show "0" gives the same button greyed
  // out; in the remaining cases the Show button appears if show is "1". The two buttons are thus
  // not shown together.
  bool show = false, side = false, sideUsable = false;
  if (S == "1") {
    side = sideUsable = true;
  } else if (S == "0" && H == "0") {
    side = true;
  } else {
    show = H == "1";
  }
  (show ? TableLook::Show : TableLook::Hide)(Showbutton.get());
  (side ? TableLook::Show : TableLook::Hide)(sideShowButton.get());
  if (side) TableLook::SetInteractable(ComponentAt<eng::Button>(sideShowButton.get()), sideUsable);
  (BasicStuff::Read(data, "chal") == "1" ? TableLook::Show : TableLook::Hide)(ChaalButton.get());
  if (auto* amount = chaalValue.get()) amount->text = BasicStuff::Read(data, "my_next_chal");
  // Minus stays off until the player has pressed plus.
  TableLook::SetInteractable(minusButton.get(), false);
}

eng::RoutineId TeenPattiMatchController::ActiveTimer(TeenPattiPlayerController* p, float startsec) {
  if (!p) return 0;
  struct Ring {
    static eng::Routine Run(eng::Ref<TeenPattiPlayerController> seat, float t) {
      const float T = static_cast<float>(GS::Inst ? GS::Inst->TturnSeconds : 30);
      while (t <= T) {
        t += eng::Time::deltaTime();
        // The ring shows the share of time left: with T = 30 and t = 7.5 it is filled to 0.75.
        // When the time is up the loop just ends; it sends nothing to the server.
        if (auto* live = seat.get()) live->SetRing(1 - t / T);
        co_await eng::NextFrame();
      }
    }
  };
  if (auto* ring = p->timerFill.get()) {
    ring->fillAmount = 1;
    ring->sprite = kTimerSprite;
    ring->fill = eng::FillMethod::Radial360;
    ring->fillClockwise = false;
  }
  TableLook::Show(p->timerGlow.get());
  // The phone vibrates for the player's own turn and not for the others'.
  if (p->Playerid == Player_id) eng::Vibration::Vibrate();
  return StartCoroutine(Ring::Run(p, startsec));
}

void TeenPattiMatchController::stopTimer() {
  if (cancelTimer) StopCoroutine(cancelTimer);
  // Zeroing the id makes a second stop harmless.
  cancelTimer = 0;
  getActivePlayers();
  for (auto& ref : activePlayer_list)
    if (auto* seat = ref.get()) {
      // A stopped routine leaves the ring at its last fill, so it has to be emptied here.
      seat->SetRing(0);
      TableLook::Hide(seat->timerGlow.get());
    }
}

void TeenPattiMatchController::slideBar(float y) {
  auto* bar = raiseMenu.get();
  if (!bar) return;
  // The slide starts from where the bar stands now, so a bar reversed halfway does not jump. The x
  // position is kept.
  const eng::Vec2 from = bar->rect().anchoredPosition;
  // The exact comparison works because both callers pass the constants themselves, not computed
  // values.
  const bool opening = y == kBarOpen;
  eng::Engine::Get()
      .tweens()
      .Value(bar, from, {from.x, y}, kBarTime,
             [this, opening](eng::Vec2 v) { opening ? OpenRaiseSlider(v) : CloseRaiseAmount(v); })
      .ease(eng::Ease::EaseOutExpo);
}

void TeenPattiMatchController::ShowRaiseSlider() { slideBar(kBarOpen); }

void TeenPattiMatchController::CloseRaiseSlider() { slideBar(kBarClosed); }

void TeenPattiMatchController::OpenRaiseSlider(eng::Vec2 val) {
  if (auto* bar = raiseMenu.get()) bar->rect().anchoredPosition = val;
}

void TeenPattiMatchController::CloseRaiseAmount(eng::Vec2 val) {
  if (auto* bar = raiseMenu.get()) bar->rect().anchoredPosition = val;
}

void TeenPattiMatchController::onClickPlusButton() {
  Click();
  auto* amount = chaalValue.get();
  if (!amount) return;
  const int next = BasicStuff::ParseInt(amount->text) + plusAmount;
  const double chips = GS::Inst ? GS::Inst->userinfo.Chips : 0;
  // The new amount may equal the limit or the player's chips but not pass them. With 200 shown, a
  // step of 100 and maxChaal 250, the press leaves 200 and turns plus off.
  const bool fits = next <= maxChaal && next <= chips;
  if (fits) amount->text = std::to_string(next);
  // The button goes off on the press that no longer fits, not on the one that reaches the limit.
  TableLook::SetInteractable(plusButton.get(), fits);
  TableLook::SetInteractable(minusButton.get(), true);
}

void TeenPattiMatchController::onClickMinusButton() {
  Click();
  auto* amount = chaalValue.get();
  if (!amount) return;
  const int next = BasicStuff::ParseInt(amount->text) - plusAmount;
  // The mirror of plus: the amount can go down to minChaal itself, and the press that would pass
  // it changes nothing but the button.
  const bool fits = next >= minChaal;
  if (fits) amount->text = std::to_string(next);
  TableLook::SetInteractable(minusButton.get(), fits);
  TableLook::SetInteractable(plusButton.get(), true);
}

// Bets.

void TeenPattiMatchController::OnReceiveChips(const EventEnvelope& data) { StartCoroutine(AnimationChips(data)); }

eng::Routine TeenPattiMatchController::AnimationChips(EventEnvelope data) {
  auto* seat = GetPlayerSetIndex(BasicStuff::ReadInt(data, "ct"));
  if (!seat) co_return;
  resetPlayerStatus(seat);
  // The badge depends on whether the seat has looked at its cards, which onReceiveSee_Cards
  // records.
  auto* badge = seat->cardSeen ? seat->Chaal.get() : seat->Blind.get();
  statusAnim = StatusAnimation(badge);
  const std::string amount = BasicStuff::Read(data, "chal_bc");
  // For a bet of 100 the label reads "Chaal (100)" or "Blind (100)".
  TableLook::SetText(badge, (seat->cardSeen ? "Chaal (" : "Blind (") + amount + ")", 1);
  // The seat may go away while the chip flies, so it is held by a Ref and tested after the wait.
  eng::Ref<TeenPattiPlayerController> bettor(seat);
  const eng::RoutineId flight =
      centerChipsText ? chipsBGAnimation(&centerChipsText.get()->gameObject(), seat->gameObject().position(), 1.5f, amount)
                      : 0;
  while (Running(flight)) co_await eng::NextFrame();
  // The pot and the bettor's total change when the chip's routine has ended, so the figures follow
  // the chip. Without a pot label the flight id is 0 and they are updated at once.
  if (auto* pot = centerChipsText.get()) pot->text = BasicStuff::Read(data, "tc");
  if (auto* live = bettor.get()) live->updateChips(BasicStuff::Read(data, "chips"));
}
