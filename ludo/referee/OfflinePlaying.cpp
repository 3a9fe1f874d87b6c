/*
 * Runs a local game as a cycle of turns. Start seats the players through SetTAD, which opens the
 * first turn with SetUTS; SetUTS draws the dice value before anyone rolls, and RequestRoll merely
 * shows it. The table then reports a move, a capture, a roll without a move or a finished yard,
 * and PassTurn gives the turn to the same seat or the next. LastDiceNumber carries the last roll
 * into that choice, and winnerDeclare ends the cycle by making SetUTS do nothing.
 */
#include "ludo/referee/OfflinePlaying.h"

#include <algorithm>

#include "core/GS.h"
#include "core/SettingsKeys.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Vibration.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoBoxProperty.h"
#include "ludo/table/LudoDice.h"
#include "ludo/table/LudoGS.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoPlayer.h"
#include "ludo/table/Players.h"
#include "shell/loading/LoadingOverlay.h"

namespace {

// Dereferences GS::Inst unchecked, so callers test it first.
GS& State() { return *GS::Inst; }
bool Classic() { return !GS::Inst || GS::Inst->gameMode == GS::GameMode::CLASSIC; }

// The seats of the local game: as the set-up chose them by colour, else the usual ones.
std::vector<int> GameSeats() {
  if (!GS::Inst) return {};
  const auto& d = GS::Inst->offlinedata;
  // The chosen seats count only if their number equals maxseat; otherwise the defaults below
  // apply. Two players then sit at 0 and 2, which is why SeatName gives seat 2 the second name in
  // such a game.
  if (static_cast<int>(d.seats.size()) == d.maxseat) return d.seats;
  if (d.maxseat == 2) return {0, 2};
  if (d.maxseat == 3) return {0, 1, 2};
  if (d.maxseat == 4) return {0, 1, 2, 3};
  return {};
}

const char* Ordinal(int n) {
  static const char* const kOrdinals[] = {"", "1st", "2nd", "3rd", "4th"};
  return n >= 1 && n <= 4 ? kOrdinals[n] : "";
}

std::vector<LudoPlayer*> TokensOf(LudoHomeController* yard) {
  std::vector<LudoPlayer*> out;
  if (yard)
    for (auto& ref : yard->All_player)
      if (auto* t = ref.get()) out.push_back(t);
  return out;
}

}  // namespace

// A source assigned earlier is kept. RandomSource includes its upper end, hence the hi + 1: a draw
// from 1 to 6 asks Range for 1 and 7.
void OfflinePlaying::Awake() {
  // The app's one source of chance, which a run or a test can seed.
  if (!random) random = [](int lo, int hi) { return eng::Random::Range(lo, hi + 1); };
}

void OfflinePlaying::Start() {
  if (!GS::Inst) return;
  GS::Inst->userinfo.Player_Seat = 0;
  SetTAD();
}

bool OfflinePlaying::TeamPlay() const { return GS::Inst && GS::Inst->offlineMode == GS::OfflineMode::Teamup; }

void OfflinePlaying::RequestRoll(int seat) {
  SetRC(seat);
  if (auto* gm = table ? table->screen() : nullptr)
    for (auto& ref : gm->ActivePlayerList)
      if (auto* p = ref.get()) p->ShowArrow(false);
}

void OfflinePlaying::Move(LudoPlayer& token, bool kill) {
  // The seat comes from the token's own yard, not from the active player.
  if (auto* home = token.playerHome.get()) MUK(home->player, token.playerno, kill);
}

bool OfflinePlaying::RollEndsTurn() {
  auto* gm = table ? table->screen() : nullptr;
  auto* mc = table ? table->match() : nullptr;
  if (!gm || !mc) return false;
  // SetUTS has already counted the six when it drew it, so sixes in a row give 1, 2, 3 and the
  // third is caught here, before a token moves.
  for (auto* y : mc->yards())
    if (gm->getSeatIndexFromHomePlayerTokenColor(y->tokeColor) == mc->ActivePlayer && y->numberofturn == 3) {
      // The third six in a row ends the turn: no token moves, and the six grants nothing.
      y->numberofturn = 0;
      // Any value but 6 would do: PassTurn reads this after its wait and would give the seat
      // another turn on a 6.
      mc->LastDiceNumber = 5;
      PassUnplayedRoll();
      return true;
    }
  return false;
}

void OfflinePlaying::MoveEnded(bool destination) {
  if (destination && !Classic()) eng::LogInfo(" User Turn Set For Destination ");
  StartPassTurn(false, destination);
}

void OfflinePlaying::NoMove() {
  // MUK stores the roll only when a token moves, so a 6 from an earlier move could still stand
  // here and win the seat another turn.
  if (auto* mc = table ? table->match() : nullptr) mc->LastDiceNumber = 0;
  PassUnplayedRoll();
}

int OfflinePlaying::Draw(int lo, int hi) { return random ? random(lo, hi) : lo; }

std::string OfflinePlaying::SeatName(int seat) const {
  if (!GS::Inst) return "";
  const auto& d = GS::Inst->offlinedata;
  switch (seat) {
    case 0: return d.FirstplayerName;
    case 1: return d.TwoplayerName;
    case 2: return d.maxseat == 2 ? d.TwoplayerName : d.ThreeplayerName;
    case 3: return d.FourplayerName;
    default: return "";
  }
}

void OfflinePlaying::SetTAD() {
  auto* gm = table ? table->screen() : nullptr;
  auto* mc = table ? table->match() : nullptr;
  if (!gm || !mc || !GS::Inst) return;
  GS& gs = State();
  // A third six of an earlier online table must not lock this game's taps.
  gs.IsThirdSix = false;
  gm->SetPlayerSeatIndex(0);
  gs.MaxPlayer = gs.offlinedata.maxseat;
  gs.offlinedata.WinnerNumber = 0;
  winnerDeclare = false;
  for (int s : GameSeats()) {
    auto* panel = gm->GetPlayerSetIndex(s);
    if (!panel) continue;
    panel->gameObject().rect().SetScale(panel->LowRatio ? 0.8f : 1.0f);
    panel->ShowName(SeatName(s));
    panel->GeneRatePlayer();
    if (auto* chat = panel->gameObject().Find("BG/ChatOption")) chat->rect().SetScale(0);
    if (auto* emoji = EMoji.get()) emoji->rect().SetScale(0);
    // The panel list and player_info are appended to and not cleared here, so a second call would
    // enter the seats twice.
    gm->ActivePlayerList.emplace_back(panel);
    PlayerInfo info;
    info.index = s;
    info.id = s;
    info.name = panel->UserName ? panel->UserName.get()->text : "";
    info.tokenName = panel->tokenColor;
    mc->match_detail.player_info.push_back(info);
  }
  // Comes after player_info has been filled and before the yards' player values are read below.
  mc->SETUP_Player();
  // Yards nobody plays hide their seat's panel; they keep player -1 and never take a turn.
  for (auto* y : mc->yards())
    if (y->player < 0) y->DisableplayerProfile();
  if (auto* overlay = LoadingOverlay::Inst) overlay->CloseLoadingScreen();
  SetUTS(0);
}

void OfflinePlaying::SetUTS(int si) {
  auto* gm = table ? table->screen() : nullptr;
  auto* mc = table ? table->match() : nullptr;
  // Once the game is decided no further turn starts, even if a PassTurn routine is still waiting.
  if (winnerDeclare || !gm || !mc) return;
  // Every seat's dice is rolled by the players at this device.
  mc->StartTurn({si, std::nullopt, false, LudoMatchController::TurnStart::Cue{true, false, true, true}});
  if (auto* looks = table->looks()) looks->runningSecond = 1;
  for (auto* y : mc->yards()) {
    if (y->player != si) {
      // Resetting the other yards keeps a run of sixes within one seat's successive turns.
      y->numberofturn = 0;
      continue;
    }
    mc->IsTokenKilled = y->killtoken;
    // setDiceNumber reads mc->ActivePlayer and mc->IsTokenKilled, so the turn start and the line
    // above must come first.
    mc->dicenumber = setDiceNumber();
    y->numberofturn = mc->dicenumber == 6 ? y->numberofturn + 1 : 0;
  }
  if (auto* looks = table->looks()) looks->totalSecond = 26;
}

// Draws the value for the active yard and steers it away from landing on an own token. Returns 0
// if the yard or its tokens are not found.
int OfflinePlaying::setDiceNumber() {
  auto* mc = table ? table->match() : nullptr;
  auto* yard = mc ? GetNextPlayer(mc->ActivePlayer) : nullptr;
  if (!yard) return 0;
  auto tokens = TokensOf(yard);
  if (tokens.empty()) return 0;
  // With all tokens at step 0 a six is made likelier: half the draws give it outright and the rest
  // are fair, so its chance is 1/2 + 1/12 = 7/12.
  if (std::all_of(tokens.begin(), tokens.end(), [](LudoPlayer* t) { return t->MovementStep == 0; }))
    return Draw(1, 2) == 1 ? 6 : Draw(1, 6);

  const int drawn = Draw(1, 6);
  int a = drawn, count = 0;
  const bool classic = Classic();
  auto squareOf = [yard](int step) { return yard->PathSquare(step); };
  // Tells whether L stands where an own token should not land on it. Star squares are exempt, and
  // so are steps outside the given range.
  auto qualifies = [&](LudoPlayer* L) {
    const int s = L->MovementStep;
    auto* sq = squareOf(s);
    if (!sq) return false;
    if (classic) return s >= 1 && s <= 51 && sq->box_type != BoxType::Star;
    return s >= 1 && s <= 23 && sq->box_type != BoxType::Star && sq->box_type != BoxType::HomeAdventure;
  };
  // Tells whether M, moved by the present value of a, would land on L.
  auto collides = [&](LudoPlayer* M, LudoPlayer* L) {
    const int l = L->MovementStep;
    if (classic) {
      const int s = M->MovementStep;
      return s >= 1 && s <= 51 && l == s + a;
    }
    // This changes the token itself, not a copy: outside classic mode step 15 becomes -1 while the
    // yard has no kill, and goes back to 15 once it has one.
    if (M->MovementStep == 15 && !mc->IsTokenKilled) M->MovementStep = -1;
    else if (M->MovementStep == -1 && mc->IsTokenKilled) M->MovementStep = 15;
    const int s = M->MovementStep;
    // Without a kill, a move past step 15 wraps round to the path's start: from 12 a 6 gives 18,
    // which is compared as step 2. Squares are compared instead of steps, and the last test keeps
    // two missing squares from counting as equal.
    if (s >= 10 && s <= 14 && !mc->IsTokenKilled && s + a > 15)
      return s + a != 16 && squareOf(s + a - 16) == squareOf(l) && squareOf(l);
    if (s >= 1 && s <= 23) return l == s + a;
    // A six brings a token from step 0 to step 1, not 6. Other values count from 0 only if
    // roundCompleted is set.
    if (s == 0) return a == 6 ? l == 1 : M->roundCompleted && l == a;
    return false;
  };
  // Replace a value that lands one own token on another by the smallest free value.
  for (bool again = true; again;) {
    again = false;
    for (auto* L : tokens) {
      if (!qualifies(L)) continue;
      for (auto* M : tokens)
        if (M != L && collides(M, L)) {
          // Replacements run 1, 2, 3 and so on, and a further pass checks the new value against
          // all pairs. In classic mode, with tokens at 10 and 14 off the stars, a drawn 4 would
          // take 10 to 14; it becomes 1, and 11 is free.
          a = ++count;
          again = true;
        }
    }
    // Every face collides: no face is free, so the drawn one stands.
    if (a > 6) return drawn;
  }
  return a;
}

void OfflinePlaying::SetRC(int si) {
  auto* gm = table ? table->screen() : nullptr;
  if (!gm || !GS::Inst) return;
  if (si != GS::Inst->userinfo.Player_Seat)
    if (auto* own = gm->GetPlayerSetIndex(GS::Inst->userinfo.Player_Seat)) own->ShowArrow(false);
  auto* panel = gm->GetPlayerSetIndex(si);
  if (auto* dice = panel ? panel->dice() : nullptr) dice->ReceiveRollDice(false);
}

void OfflinePlaying::MUK(int si, int kukari, bool IscanKill) {
  auto* gm = table ? table->screen() : nullptr;
  auto* mc = table ? table->match() : nullptr;
  if (!gm || !mc) return;
  // The record of the captured token must be in place before REceiveMovePlayer starts the move.
  // Clearing the lists first leaves just this capture in them.
  if (IscanKill) {
    gm->KillDataAll = nlohmann::ordered_json::array();
    mc->killplayerid.clear();
    mc->killtokenindex.clear();
    mc->movement_property = MovementProperty::Kill;
    mc->KillingToken = true;
    // The index counts from 0 and the list from 1, so index 2 is stored as 3; the player index is
    // stored as it is.
    mc->killtokenindex.push_back(gm->KILL_Kukari_Index + 1);
    mc->killplayerid.push_back(gm->KILL_Player_Index);
  }
  // Kept for PassTurn, which decides by it after the move whether the seat plays again.
  mc->LastDiceNumber = mc->dicenumber;
  mc->REceiveMovePlayer(si, kukari);
}

void OfflinePlaying::StartPassTurn(bool flag, bool destination) { StartCoroutine(PassTurn(flag, destination)); }

void OfflinePlaying::PassUnplayedRoll() { StartCoroutine(PassTurn(false, false, kUnplayedRollSeconds)); }

// Waits 0.4 s after a move, or 1.4 s after an unplayed roll, and looks up the table only then,
// since it may have gone meanwhile.
eng::Routine OfflinePlaying::PassTurn(bool flag, bool destination, double hold) {
  co_await eng::WaitForSeconds(hold + kPassSeconds);
  auto* mc = table ? table->match() : nullptr;
  if (!mc) co_return;
  const int active = mc->ActivePlayer;
  auto* yard = GetNextPlayer(active);
  // A six, a returned capture (flag) or a token reaching its destination earns another turn,
  // unless the yard already has a place.
  if ((mc->LastDiceNumber == 6 || flag || destination) && yard && yard->playerrank == 0) {
    SetUTS(active);
    co_return;
  }
  const int next = NextSeat(active);
  if (next >= 0) SetUTS(next);
}

// Walks round the seat list from the one after active: with seats 0 to 3 and active 2 it tries 3,
// 0, 1. The last candidate is returned without a look at its rank. The result is -1 if active is
// not in the list or is its sole seat.
int OfflinePlaying::NextSeat(int active) const {
  const auto seats = GameSeats();
  auto at = std::find(seats.begin(), seats.end(), active);
  if (at == seats.end()) return -1;
  const auto n = seats.size();
  const auto from = static_cast<std::size_t>(at - seats.begin());
  for (std::size_t k = 1; k < n; ++k) {
    const int seat = seats[(from + k) % n];
    auto* yard = GetNextPlayer(seat);
    if (k == n - 1 || (yard && yard->playerrank == 0)) return seat;
  }
  return -1;
}

// Finds the yard of seat ap itself, not of the one after it. The seat derived from the colour and
// the yard's player must both equal ap, so an unplayed yard with player -1 does not match a seat.
LudoHomeController* OfflinePlaying::GetNextPlayer(int ap) const {
  auto* gm = table ? table->screen() : nullptr;
  auto* mc = table ? table->match() : nullptr;
  if (!gm || !mc) return nullptr;
  LudoHomeController* found = nullptr;
  for (auto* y : mc->yards())
    if (gm->getSeatIndexFromHomePlayerTokenColor(y->tokeColor) == ap && y->player == ap) found = y;
  return found;
}

LudoHomeController* OfflinePlaying::getHOmePlayer(const std::string& colour) const {
  auto* mc = table ? table->match() : nullptr;
  return mc ? mc->ReceivePASSPlayer(colour) : nullptr;
}

bool OfflinePlaying::getWinnerPLayer(const std::string& colour) const {
  auto* yard = getHOmePlayer(colour);
  return yard && yard->teamUPWin;
}

std::string OfflinePlaying::NameOfUnranked() const {
  for (int s : GameSeats())
    if (auto* yard = GetNextPlayer(s); yard && yard->playerrank == 0) return SeatName(s);
  return "";
}

void OfflinePlaying::GetWinnerInLine(LudoHomeController* home) {
  if (!home || !GS::Inst) return;
  auto& d = State().offlinedata;
  auto showCrown = [](LudoHomeController* y, const std::string& text) {
    if (auto* crown = y->WinnerCrown.get()) crown->rect().SetScale(1);
    if (auto* label = y->WinnerNumber.get()) {
      label->text = text;
      label->gameObject().rect().SetScale(1);
    }
  };
  // In team play the first partner to finish is only marked; crowns appear and the game ends when
  // the second one does. No place is given, so playerrank is left alone here.
  if (State().offlineMode == GS::OfflineMode::Teamup) {
    home->teamUPWin = true;
    auto* partner = getHOmePlayer(LudoColors::Partner(home->tokeColor));
    if (partner && partner->teamUPWin) {
      showCrown(home, "Win");
      showCrown(partner, "Win");
      winnerDeclare = true;
    }
    return;
  }
  if (home->playerrank != 0) return;  // a finished colour is recorded once
  const int number = ++d.WinnerNumber;
  showCrown(home, std::to_string(number));
  // Must be set before NameOfUnranked runs below, or that search could return the yard that has
  // just finished.
  home->playerrank = number;
  const std::string name = SeatName(home->player);
  if (number == 1) {
    d.FirstWinner = name;
    if (d.maxseat == 2) d.SecondWinner = NameOfUnranked();
  } else if (number == 2) {
    d.SecondWinner = name;
    if (d.maxseat == 3) d.ThirdWinner = NameOfUnranked();
  } else if (number == 3) {
    d.ThirdWinner = name;
    d.FourthWinner = NameOfUnranked();
  }
  // One unplaced player left decides the game: with four seats after the third finish (4 == 3 +
  // 1), with two after the first.
  if (d.maxseat == d.WinnerNumber + 1) {
    winnerDeclare = true;
    // Cleared after the comparison above; ShowPlaces reads the yards' ranks and does not need the
    // counter.
    d.WinnerNumber = 0;
    ShowPlaces();
  }
}

void OfflinePlaying::ShowPlaces() {
  auto* gm = table ? table->screen() : nullptr;
  auto* mc = table ? table->match() : nullptr;
  if (!gm || !mc) return;
  const int last = GS::Inst ? GS::Inst->offlinedata.maxseat : 0;
  for (auto* y : mc->yards()) {
    if (y->player < 0) continue;
    auto* panel = gm->GetPlayerSetIndex(y->player);
    auto* place = panel ? panel->gameObject().Find("Place") : nullptr;
    auto* text = place ? place->GetComponent<eng::Text>() : nullptr;
    if (!text) continue;
    // The yard without a rank takes the last place, which is "4th" with maxseat 4.
    text->text = Ordinal(y->playerrank != 0 ? y->playerrank : last);
    place->rect().SetScale(1);
  }
}

// Resets the counter alone; the winners' names and the yards' ranks stay.
void OfflinePlaying::SetWinnerData() {
  if (GS::Inst) GS::Inst->offlinedata.WinnerNumber = 0;
}
