// Seating the players: the table joined, new users, the rejoin and watch snapshots, chip updates
// and removals.
#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/loading/LoadingOverlay.h"
#include "teenpatti/table/CardCode.h"
#include "teenpatti/table/TableLook.h"
#include "teenpatti/table/TeenPattiMatchController.h"
#include "teenpatti/table/TeenPattiPlayerController.h"

namespace {

// A player counts as present only when "userIs" reads as "1". The joining event does not apply
// this test, while the new-user, rejoin and watch events do.
bool Seated(const EventEnvelope& entry) { return BasicStuff::Read(entry, "userIs") == "1"; }

bool HoldsCards(const EventEnvelope& entry) {
  const auto& cards = BasicStuff::At(entry, "cards");
  return cards.is_array() && !cards.empty();
}

// Throws before the caller starts its seating loop, so a malformed list never renumbers or fills a
// seat.
const EventEnvelope& Players(const EventEnvelope& data) {
  const auto& players = BasicStuff::At(data, "plyer");
  if (!players.is_array()) throw BadValue("\"plyer\" is not a list");
  return players;
}

void CloseOverlay() {
  if (auto* overlay = LoadingOverlay::Inst) overlay->CloseLoadingScreen();
}

// Closes the loading overlay however the snapshot handler ends, a bad value included.
struct OverlayCloser {
  ~OverlayCloser() { CloseOverlay(); }
};

// Without GS the table counts as PlayNow, which keeps the variation label and the wild cards out
// of the handlers below.
GS::TeenPattiType TableKind() { return GS::Inst ? GS::Inst->teenPattiType : GS::TeenPattiType::PlayNow; }

void SetGameType(const std::string& gameType) {
  if (GS::Inst) GS::Inst->userinfo.Game_Type = gameType;
}

}  // namespace

// Has to run before sitDown, because seats are looked up by the numbers given here. When no entry
// carries the own id, Player_id keeps its previous value and the seats are numbered from that.
void TeenPattiMatchController::numberSeats(const EventEnvelope& players, bool seatedOnly) {
  const std::string me = ownId();
  for (const auto& entry : players) {
    if (seatedOnly && !Seated(entry)) continue;
    if (BasicStuff::Read(entry, "userId") == me) Player_id = BasicStuff::ReadInt(entry, "index");
  }
  SetPlayerSeatIndex(Player_id);
}

// Callers treat nullptr as the end of the whole event, not as one entry to skip, so the entries
// after it stay unseated.
TeenPattiPlayerController* TeenPattiMatchController::sitDown(const EventEnvelope& entry) {
  auto* seat = seatOf(entry);
  if (!seat) return nullptr;
  seat->setProfileData(entry);
  seat->_id = BasicStuff::Read(entry, "userId");
  return seat;
}

// Handles "watch" and "pack" only. With any other status the seat keeps the mark and status it
// had.
void TeenPattiMatchController::applyLeftStatus(TeenPattiPlayerController& seat, const EventEnvelope& entry) {
  const std::string status = BasicStuff::Read(entry, "status");
  if (status == "watch") {
    TableLook::Show(seat.Watch.get());
    seat.status = "watch";
  } else if (status == "pack") {
    TableLook::Show(seat.PackCircle.get());
    seat.status = "pack";
  }
}

// Both the slots and the Cards object that holds them start at scale 0, so both have to be shown.
// The seen flag is only recorded on the seat; the sprites are backs either way.
void TeenPattiMatchController::showBacks(TeenPattiPlayerController& seat, bool seen) {
  for (int i = 0; i < TeenPattiPlayerController::kSlots; ++i) {
    CardCode::ShowSprite(seat.slot(i), CardCode::kBack);
    TableLook::Show(seat.slot(i));
  }
  TableLook::Show(seat.Cards.get());
  seat.cardSeenOrNot = seat.cardSeen = seen;
}

// The comparison needs Player_id and the seat numbers from numberSeats, and openCards needs the
// hand stored by SetCardData first.
void TeenPattiMatchController::showOwnOrBacks(TeenPattiPlayerController& seat, const EventEnvelope& entry) {
  const bool seen = BasicStuff::ReadInt(entry, "c_see") != 0;
  if (seat.seatindex == Player_id)
    seat.openCards(seen);
  else
    showBacks(seat, seen);
}

// An entry with no matching seat ends the handler early, and then neither the boot amount nor the
// game type is taken over.
void TeenPattiMatchController::ReceiveGTIEvent(const EventEnvelope& data) {
  // The lobby's row opened the overlay; once seated nothing is left to wait for.
  CloseOverlay();
  const auto& players = Players(data);
  numberSeats(players, false);
  for (const auto& entry : players)
    if (!sitDown(entry)) return;
  plusAmount = BasicStuff::ReadInt(data, "boot_amt");
  const std::string gameType = BasicStuff::Read(data, "gt");
  SetGameType(gameType);
  if (TableKind() == GS::TeenPattiType::Variation) showVariation(gameType);
}

// The event is the list itself, not an object with "plyer". Seats are not renumbered here, so the
// numbers from an earlier seating event still apply.
void TeenPattiMatchController::OnReceiveNU(const EventEnvelope& data) {
  if (!data.is_array()) throw BadValue("new users are not a list");
  for (const auto& entry : data) {
    if (!Seated(entry)) continue;
    auto* seat = sitDown(entry);
    if (!seat) return;
    // Three conditions must hold for the watch mark: no cards, status "watch" and Startsec at 0.
    // Otherwise the newcomer is only seated.
    if (!HoldsCards(entry) && BasicStuff::Read(entry, "status") == "watch" && Startsec == 0) {
      TableLook::Show(seat->Watch.get());
      seat->status = "watch";
    }
  }
}

// Here "bv" replaces the plusAmount that the joining event took from "boot_amt".
void TeenPattiMatchController::snapshotBets(const EventEnvelope& data) {
  maxChaal = BasicStuff::ReadInt(data, "max_chal");
  minChaal = BasicStuff::ReadInt(data, "chal_bc");
  plusAmount = BasicStuff::ReadInt(data, "bv");
  SetGameType(BasicStuff::Read(data, "gt"));
}

// Side show and show share one place on the bar, so exactly one of them is shown: side show with
// three or more active players, show with fewer. The active list is rebuilt first because its size
// decides this.
void TeenPattiMatchController::snapshotButtons(const EventEnvelope& data) {
  getActivePlayers();
  const bool many = activePlayer_list.size() >= 3;
  (many ? TableLook::Show : TableLook::Hide)(sideShowButton.get());
  (many ? TableLook::Hide : TableLook::Show)(Showbutton.get());
  // The chips must exceed "seen_chal": with 100 chips and a bet of 100 the chaal button is hidden.
  const double chips = GS::Inst ? GS::Inst->userinfo.Chips : 0;
  (chips > BasicStuff::ReadDouble(data, "seen_chal") ? TableLook::Show : TableLook::Hide)(ChaalButton.get());
}

// ActiveTimer gets the turn length minus the snapshot's timer: with 30 seconds a turn and a timer
// of 12, the ring starts at 18. Callers stop the old ring first, since cancelTimer is overwritten
// here.
void TeenPattiMatchController::startSnapshotRing(double timer) {
  const double T = GS::Inst ? GS::Inst->TturnSeconds : 30;
  if (auto* seat = GetPlayerSetIndex(Active_player)) cancelTimer = ActiveTimer(seat, static_cast<float>(T - timer));
  if (Player_id == Active_player) ShowRaiseSlider();
}

// "tst" chooses the path. "RoundStarted" restores a running hand, "RoundTimerStarted" a countdown
// or a hand about to begin, and with any other value the players are only seated.
void TeenPattiMatchController::ReceiveRJTT(const EventEnvelope& data) {
  OverlayCloser closer;
  if (GS::Inst) {
    GS::Inst->isCanRejoin = false;
    GS::Inst->table_ID = BasicStuff::Read(data, "_id");
  }
  hideWildCards();
  const std::string gameType = BasicStuff::Read(data, "gt");
  SetGameType(gameType);
  CloseGameStarttxt();
  const auto& players = Players(data);
  const std::string state = BasicStuff::Read(data, "tst");
  numberSeats(players, true);
  for (const auto& entry : players) {
    if (!Seated(entry)) continue;
    auto* seat = sitDown(entry);
    if (!seat) return;
    if (!HoldsCards(entry)) {
      applyLeftStatus(*seat, entry);
    } else {
      seat->SetCardData(entry);
      if (state == "RoundStarted") showOwnOrBacks(*seat, entry);
    }
  }
  if (state == "RoundStarted") {
    CloseGameStarttxt();
    snapshotBets(data);
    TableLook::Show(CenterChips.get());
    if (auto* pot = centerChipsText.get()) pot->text = BasicStuff::Read(data, "t_chips");
    Active_player = BasicStuff::ReadInt(data, "c_turn");
    stopTimer();
    // Must come before startSnapshotRing, which opens the bar again when it is the player's own
    // turn.
    CloseRaiseSlider();
    startSnapshotRing(BasicStuff::ReadDouble(data, "Timer"));
    snapshotButtons(data);
  } else if (state == "RoundTimerStarted") {
    const int timer = BasicStuff::ReadInt(data, "Timer");
    // A timer of 9 shows a countdown of 4, and 6 shows 1. From 5 down the countdown is over and
    // the code goes on to the pot and the cards.
    if (timer >= 6) {
      SetGameStartTxt(timer - 5);
      return;
    }
    const std::string pot = BasicStuff::Read(data, "t_chips");
    if (pot != "0") {
      TableLook::Show(CenterChips.get());
      if (auto* text = centerChipsText.get()) text->text = pot;
    } else if (auto* text = gameStartText.get()) {
      text->gameObject().SetActive(true);
      TableLook::Show(&text->gameObject());
      text->text = kBootCollection;
    }
    snapshotBets(data);
    Active_player = BasicStuff::ReadInt(data, "c_turn");
    stopTimer();
    CloseRaiseSlider();
    // A second pass for players with cards. The first one only stored their hands, and it gave the
    // left status just to those without cards.
    for (const auto& entry : players) {
      if (!Seated(entry) || !HoldsCards(entry)) continue;
      auto* seat = seatOf(entry);
      if (!seat) return;
      showOwnOrBacks(*seat, entry);
      applyLeftStatus(*seat, entry);
    }
    // While the pot reads "0" no ring starts and the raise bar stays closed, although
    // Active_player is already set.
    if (pot != "0") startSnapshotRing(timer);
    snapshotButtons(data);
  } else {
    return;
  }
  if (auto* amount = chaalValue.get()) amount->text = BasicStuff::Read(data, "seen_chal");
  TableLook::SetInteractable(minusButton.get(), false);
  if (TableKind() == GS::TeenPattiType::Variation) {
    showVariation(gameType);
    showWildCards(gameType, BasicStuff::At(data, "joker"));
  }
}

void TeenPattiMatchController::onReceiveWatchPLayerEvent(const EventEnvelope& data) {
  if (GS::Inst) GS::Inst->table_ID = BasicStuff::Read(data, "_id");
  CloseGameStarttxt();
  hideWildCards();
  const auto& players = Players(data);
  numberSeats(players, true);
  for (const auto& entry : players) {
    if (!Seated(entry)) continue;
    auto* seat = sitDown(entry);
    if (!seat) return;
    if (!HoldsCards(entry))
      applyLeftStatus(*seat, entry);
    else
      seat->SetCardData(entry);
  }
  TableLook::Show(CenterChips.get());
  if (auto* pot = centerChipsText.get()) pot->text = BasicStuff::Read(data, "t_chips");
  snapshotBets(data);
  Active_player = BasicStuff::ReadInt(data, "c_turn");
  // One ring runs at a time: the turn that was running when the player came in ends here.
  stopTimer();
  CloseRaiseSlider();
  for (const auto& entry : players) {
    if (!Seated(entry) || !HoldsCards(entry)) continue;
    auto* seat = seatOf(entry);
    if (!seat) return;
    // The own seat is passed over: in this event its cards get no backs and are not opened.
    if (seat->seatindex != Player_id) showBacks(*seat, BasicStuff::ReadInt(entry, "c_see") != 0);
  }
  const double timer = BasicStuff::ReadDouble(data, "Timer");
  if (!BasicStuff::Read(data, "tst").empty()) startSnapshotRing(timer);
  snapshotButtons(data);
  if (auto* amount = chaalValue.get()) amount->text = BasicStuff::Read(data, "seen_chal");
  TableLook::SetInteractable(minusButton.get(), false);
  if (TableKind() == GS::TeenPattiType::Variation) {
    TableLook::Show(variation.get());
    showWildCards(BasicStuff::Read(data, "gt"), BasicStuff::At(data, "joker"));
  }
}

// For an id with no seat the event is dropped whole, and winAmount keeps its old value.
void TeenPattiMatchController::OnReceiveUC(const EventEnvelope& data) {
  auto* seat = GEtIDPassPlayer(BasicStuff::Read(data, "_id"));
  if (!seat) return;
  seat->updateChips(BasicStuff::Read(data, "Chips"));
  if (GS::Inst) GS::Inst->winAmount = BasicStuff::Read(data, "winChips");
}

// The seat is cleared for whoever left. Only when it is the player's own id does the table itself
// close, with the loading overlay up while the lobby scene loads.
void TeenPattiMatchController::OnReceiveRemove_USER(const EventEnvelope& data) {
  const std::string user = BasicStuff::Read(data, "uid");
  auto* seat = GEtIDPassPlayer(user);
  if (!seat) return;
  TableLook::Hide(seat->userChips.get());
  TableLook::Show(seat->NotSeat.get());
  TableLook::Hide(seat->dealer.get());
  TableLook::Hide(seat->timerGlow.get());
  seat->SetRing(0);
  seat->status = "none";
  resetPlayerStatus(seat);
  const bool me = user == ownId();
  // An id of 0 means that no ring was started.
  if (me && cancelTimer) StopCoroutine(cancelTimer);
  TableLook::Hide(seat->Cards.get());
  for (int i = 0; i < TeenPattiPlayerController::kSlots; ++i) TableLook::Hide(seat->slot(i));
  if (!me) return;
  if (auto* overlay = LoadingOverlay::Inst) overlay->OpenLoadingScreen(LoadingOverlay::kPleaseWait);
  StartCoroutine(LoadScene(SceneNames::TeenPattiDashBoard));
}
