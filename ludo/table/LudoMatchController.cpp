/*
 * Runs the table's side of a match: the turn and its timer, which tokens may move, captures,
 * leaving players and the rebuild after a rejoin. StartTurn clears the turn before it, then sets
 * the seat and the panel's cues. Once the dice has its value, ActivePlayerMovement marks the
 * movable tokens, and DecidePlayerMovemnt moves one, lets the user choose or reports that none can
 * move. A rejoin reads the snapshot, clears the tokens, waits a frame and applies the rest. Seats
 * find their yards through the colour that panel and yard share.
 */
#include "ludo/table/LudoMatchController.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SeatEntries.h"
#include "core/SettingsKeys.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Vibration.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ludo/protocol/LudoRequests.h"
#include "ludo/referee/OnlineReferee.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoBoardController.h"
#include "ludo/table/LudoDice.h"
#include "ludo/table/LudoGS.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoPlayer.h"
#include "ludo/table/LudoReferee.h"
#include "ludo/table/LudoTableEvents.h"
#include "ludo/table/Players.h"
#include "shell/kit/SendRequest.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/sound/SoundManager.h"

namespace {

GS::GameMode Mode() { return GS::Inst ? GS::Inst->gameMode : GS::GameMode::CLASSIC; }
bool Classic() { return Mode() == GS::GameMode::CLASSIC; }
int OwnSeat() { return GS::Inst ? GS::Inst->userinfo.Player_Seat : 0; }

void CloseOverlay() {
  if (auto* overlay = LoadingOverlay::Inst) overlay->CloseLoadingScreen();
}

void ForEachToken(LudoHomeController* yard, const std::function<void(LudoPlayer&)>& fn) {
  if (!yard) return;
  for (auto& ref : yard->All_player)
    if (auto* t = ref.get()) fn(*t);
}

}  // namespace

void LudoMatchController::Awake() {
  Inst = this;
  match_detail = MatchDetail{};
  match_detail.Player_index = OwnSeat();
  match_detail.Player_id = OwnSeat();
  eng::Screen::SetSleepTimeout(eng::Screen::kSleepNever);
}

void LudoMatchController::OnDestroy() {
  // Inst is cleared only while it still points here, so destroying an older controller late does
  // not wipe the entry of a newer one.
  if (Inst == this) Inst = nullptr;
}

// The last step of the path. ActivePlayerMovement uses the same two limits, so they have to change
// together.
int LudoMatchController::EndStep() { return Classic() ? 57 : 24; }

Players* LudoMatchController::Panel(int seat) const { return table ? table->Panel(seat) : nullptr; }

GameManager* LudoMatchController::screen() const { return table ? table->screen() : nullptr; }

LudoGS* LudoMatchController::looks() const { return table ? table->looks() : nullptr; }

LudoReferee* LudoMatchController::referee() const { return table ? table->referee() : nullptr; }

// The list is built anew on each call without dead refs and is empty without a board, so callers
// can loop over it unchecked.
std::vector<LudoHomeController*> LudoMatchController::yards() const {
  std::vector<LudoHomeController*> out;
  auto* board = bc.get();
  if (!board) return out;
  for (auto& ref : board->home_controller)
    if (auto* y = ref.get()) out.push_back(y);
  return out;
}

void LudoMatchController::SETUP_Player() {
  gamePlaystep = GamePlay::None;
  if (auto* board = bc.get()) board->SetUp_HomeName(GS::Inst ? GS::Inst->MaxPlayer : 0, OwnSeat());
}

void LudoMatchController::PlayerTurnStart(int T_ID) {
  RESET_turn();
  // Called for its side effect: it clears movement_able in the yards of the other colours.
  // ActivePlayer must already hold the new seat, which StartTurn sees to.
  GetActivePlayer();
  auto* panel = Panel(T_ID);
  auto* dice = panel ? panel->dice() : nullptr;
  if (!dice) {
    eng::LogWarning("turn start for seat " + std::to_string(T_ID) + " without a panel");
    return;
  }
  if (auto* img = dice->image()) img->SetEnabled(true);
  dice->StarTimeSetColor(panel->tokenColor);
}

void LudoMatchController::StartTurn(const TurnStart& turn) {
  // The reset comes first because it puts the step back to None, which would undo the RollDice
  // step set further down.
  Receive_tstResetTurn();
  ActivePlayer = turn.seat;
  if (auto* gm = screen())
    for (auto& ref : gm->ActivePlayerList)
      if (auto* p = ref.get()) p->EndTurn();
  timerstart = turn.timerFrom.value_or(0);
  auto* panel = Panel(turn.seat);
  auto* dice = panel ? panel->dice() : nullptr;
  if (!dice) {
    eng::LogWarning("turn start for seat " + std::to_string(turn.seat) + " without a panel");
    return;
  }
  // PlayerTurnStart runs RESET_turn, which stops the timer, hides the arrows and clears the step.
  // The timer start and the roll cues must therefore follow it.
  if (turn.timerFrom) {
    PlayerTurnStart(turn.seat);
    WhenTimerStarted(*turn.timerFrom, turn.seat);
  }
  if (turn.restored)
    if (auto* animator = panel->animator.get()) animator->Play(Players::kProfileTurn);
  if (auto* img = dice->image()) {
    if (auto* gs = looks()) img->sprite = gs->ReloadDice;
    img->SetEnabled(true);
  }
  // Without this cue the step stays None, so the dice ignores taps and the auto roll for this
  // turn.
  if (!turn.userRolls) return;
  const TurnStart::Cue& cue = *turn.userRolls;
  gamePlaystep = GamePlay::RollDice;
  dice->myTurn = true;
  panel->ShowArrow(cue.arrow);
  if (cue.glow) panel->ShowGlow(true);
  if (cue.sound) panel->PlayTurnSound();
  if (cue.vibrate && eng::Settings::GetInt(SettingsKeys::VIBRATE) == 1) eng::Vibration::Vibrate();
}

void LudoMatchController::WhenTimerStarted(float sec, int si) {
  // One turn timer runs at a time. The old one is stopped even when the new seat has no panel to
  // show a ring on.
  if (cancelTimer) StopCoroutine(cancelTimer);
  cancelTimer = 0;
  auto* panel = Panel(si);
  if (!panel || !panel->timerFill) {
    eng::LogWarning("turn timer for seat " + std::to_string(si) + " without a panel");
    return;
  }
  cancelTimer = StartCoroutine(TimerRoutine(panel, sec));
}

eng::Routine LudoMatchController::TimerRoutine(eng::Ref<Players> panel, float sec) {
  const float turn = GS::Inst ? GS::Inst->turnSeconds : 26.0f;
  // sec is the time already used, not the time left. With a 26 s turn and sec 13 the ring starts
  // near 0.5 and empties in about 13 s.
  float t = sec;
  if (auto* p = panel.get())
    if (auto* ring = p->timerFill.get()) {
      ring->SetEnabled(true);
      ring->fillAmount = 1;
    }
  while (t <= turn) {
    t += eng::Time::deltaTime();
    float fill = 1 - t / turn;
    // The panel is looked up again each frame because it may go while the routine waits; the loop
    // then ends.
    auto* p = panel.get();
    auto* ring = p ? p->timerFill.get() : nullptr;
    if (!ring) break;
    ring->fillAmount = fill;
    if (GS::Inst) GS::Inst->runningTime = fill;
    co_await eng::NextFrame();
  }
  cancelTimer = 0;
}

void LudoMatchController::ResetYards() {
  for (auto* y : yards()) y->movemnt_type = MovementType::None;
}

// Besides the step and yard state, this stops the timer and clears the ring and arrow of each
// listed panel. Receive_tstResetTurn has no such steps; it cancels the move watchdog and switches
// the token rings off instead.
void LudoMatchController::RESET_turn() {
  if (cancelTimer) StopCoroutine(cancelTimer);
  cancelTimer = 0;
  if (auto* gm = screen())
    for (auto& ref : gm->ActivePlayerList)
      if (auto* p = ref.get()) {
        if (auto* ring = p->timerFill.get()) {
          ring->SetEnabled(false);
          ring->fillAmount = 0;
        }
        p->ShowArrow(false);
      }
  OnStopAllCroutine();
  gamePlaystep = GamePlay::None;
  movement_property = MovementProperty::Simple;
  if (auto* gs = looks()) gs->runningSecond = 0;
  OnSetPlayerSize();
  ResetYards();
}

void LudoMatchController::Receive_tstResetTurn() {
  OnStopAllCroutine();
  stopMoveEvent();
  gamePlaystep = GamePlay::None;
  movement_property = MovementProperty::Simple;
  if (auto* gs = looks()) gs->runningSecond = 0;
  OnSetPlayerRing(false);
  OnSetPlayerSize();
  ResetYards();
}

LudoHomeController* LudoMatchController::GetActivePlayer() {
  eng::LogInfo("Active Player___>>>>>>>" + std::to_string(ActivePlayer));
  return ActiveYardOnly(Panel(ActivePlayer));
}

// Finds the yard of the panel's colour and clears movement_able in the others, so that a flag from
// an earlier turn cannot count as a choice now. A null panel changes nothing.
LudoHomeController* LudoMatchController::ActiveYardOnly(Players* panel) {
  if (!panel) return nullptr;
  LudoHomeController* found = nullptr;
  for (auto* y : yards()) {
    if (y->tokeColor == panel->tokenColor) found = y;
    else ForEachToken(y, [](LudoPlayer& t) { t.movement_able = false; });
  }
  return found;
}

LudoHomeController* LudoMatchController::GetActivePlayerOnTeamUpOffline() {
  auto* panel = Panel(ActivePlayer);
  auto* own = panel ? panel->PlayerHome.get() : nullptr;
  int home = 0;
  ForEachToken(own, [&home](LudoPlayer& t) { home += t.MovementStep == 57 ? 1 : 0; });
  // The partner's yard takes over only when all four own tokens stand on step 57. With three there
  // and one on 50, the own yard still moves.
  if (!own || home < 4) return ActiveYardOnly(panel);
  auto* partner = ReceivePASSPlayer(LudoColors::Partner(own->tokeColor));
  for (auto* y : yards())
    if (y != partner) ForEachToken(y, [](LudoPlayer& t) { t.movement_able = false; });
  return partner;
}

void LudoMatchController::ActivePlayerMovement() {
  auto* rules = referee();
  auto* yard = rules && rules->TeamPlay() ? GetActivePlayerOnTeamUpOffline() : GetActivePlayer();
  if (!yard) {
    eng::LogInfo("P is null");
    return;
  }
  const int d = dicenumber;
  // A token may not overshoot the end: in classic, step 52 with a 5 reaches 57 and may move, but
  // with a 6 it may not. Leaving step 0 takes a 6, except that in the other modes a token with
  // roundCompleted leaves it with any value.
  ForEachToken(yard, [d](LudoPlayer& t) {
    const int s = t.MovementStep, target = s + d;
    if (Classic()) t.movement_able = target <= 57 && (s != 0 || d == 6);
    else t.movement_able = target <= 24 && (s != 0 || t.roundCompleted || d == 6);
  });
  DecidePlayerMovemnt(yard);
}

int LudoMatchController::ReturnPossiblePlayer(LudoHomeController* p) const {
  int n = 0;
  ForEachToken(p, [&n](LudoPlayer& t) { n += t.movement_able ? 1 : 0; });
  return n;
}

// Gives the step of the last movable token in the list, or 0 when none can move.
int LudoMatchController::GetMovementIndex(LudoHomeController* p) const {
  int b = 0;
  ForEachToken(p, [&b](LudoPlayer& t) {
    if (t.movement_able) b = t.MovementStep;
  });
  return b;
}

bool LudoMatchController::checkPlayerMovementNotHome(int val, LudoHomeController* p) const {
  const int b = GetMovementIndex(p);
  int count = 0;
  // True when the movable tokens all stand on one step and none has completed its round, so the
  // choice makes no difference. Tokens on 5 and 5 give 2 of 2; tokens on 5 and 9 give 1 of 2.
  ForEachToken(p, [&](LudoPlayer& t) { count += t.movement_able && t.MovementStep == b && !t.roundCompleted ? 1 : 0; });
  return count == val;
}

void LudoMatchController::DecidePlayerMovemnt(LudoHomeController* player) {
  if (!player) return;
  // One movable token goes by itself, and so do several that are equal. Otherwise the rings come
  // on and the user picks. With none, the referee is told and the move watchdog starts.
  const int n = ReturnPossiblePlayer(player);
  if (n == 1) {
    player->movemnt_type = MovementType::Move;
    player->MOVE_Player();
  } else if (n == 0) {
    if (auto* rules = referee()) rules->NoMove();
    StartMoveInvoke();
  } else {
    player->movemnt_type = MovementType::Move;
    if (checkPlayerMovementNotHome(n, player)) player->MOVE_Player();
    else OnSetPlayerRing(true);
  }
}

void LudoMatchController::REceiveMovePlayer(int ap, int tn, const nlohmann::ordered_json& /*data*/) {
  OnSetPlayerRing(false);
  auto* panel = Panel(ap);
  if (!panel) {
    eng::LogWarning("move for seat " + std::to_string(ap) + " without a panel");
    return;
  }
  for (auto* y : yards())
    if (y->tokeColor == panel->tokenColor)
      if (auto* t = y->Token(tn)) t->StartMoveAnim();
}

void LudoMatchController::SetkillLogic() {
  auto* gm = screen();
  if (!gm) return;
  // The two lists run in parallel, seat beside token number, and the shorter one sets the end.
  // Token numbers start at 1 here, as Token() expects.
  for (std::size_t i = 0; i < killplayerid.size() && i < killtokenindex.size(); ++i)
    for (auto* y : yards()) {
      if (gm->getSeatIndexFromHomePlayerTokenColor(y->tokeColor) != killplayerid[i]) continue;
      auto* victim = y->Token(killtokenindex[i]);
      if (!victim) {
        eng::LogWarning("capture of token " + std::to_string(killtokenindex[i]) + " that the yard does not have");
        continue;
      }
      // In classic a token on step 0 is passed over. In the other modes step 0 is let through,
      // since a token can also stand there with its round completed.
      if (victim->MovementStep < (Classic() ? 1 : -1)) continue;
      victim->StarGoAnim();
    }
}

void LudoMatchController::StartMoveInvoke() {
  Invoke("MoveEventNotReceive", kWatchdogSeconds, [this] { MoveEventNotReceive(); });
}

// The name must match the one given to Invoke in StartMoveInvoke, or the watchdog keeps running.
void LudoMatchController::stopMoveEvent() { CancelInvoke("MoveEventNotReceive"); }

void LudoMatchController::RemovePlayerWhenDisconnect(int rp) {
  auto* panel = Panel(rp);
  auto* yard = panel ? ReceivePASSPlayer(panel->tokenColor) : nullptr;
  if (!yard) {
    eng::LogInfo("Getting player Null on leave_______________");
    return;
  }
  yard->DisableplayerProfile();
  // The loops walk a copy, so a handler that changes the yard's own list cannot disturb them.
  auto tokens = yard->All_player;
  // Every square hears of the removal before any token is destroyed, because the squares read the
  // token's object name to find it.
  for (auto& ref : tokens)
    if (auto* t = ref.get()) OnRemove_Player(t);
  for (auto& ref : tokens)
    if (auto* t = ref.get()) {
      if (auto* gm = screen()) std::erase(gm->ALLKUKARIS, ref);
      t->gameObject().Destroy();
    }
  yard->All_player.clear();
}

LudoHomeController* LudoMatchController::ReceivePASSPlayer(const std::string& tc) const {
  LudoHomeController* found = nullptr;
  for (auto* y : yards())
    if (y->tokeColor == tc) found = y;
  return found;
}

LudoPlayer* LudoMatchController::ReceivePASSHomePlayer(LudoHomeController* ap, int pn) const {
  return ap ? ap->Token(pn) : nullptr;
}

bool LudoMatchController::checkPlayerInListOrNot(const std::vector<TableEventReader::Player>& players, int /*player*/) const {
  bool found = false;
  for (const auto& p : players) {
    eng::LogInfo("ALl Player Data >>> seat " + std::to_string(p.seat) + "this player == " + std::to_string(match_detail.Player_id));
    // Compared with the seat in GS, so BeginRejoin has to store the snapshot's seat before this is
    // asked.
    found = found || p.seat == OwnSeat();
  }
  return found;
}

void LudoMatchController::SetBoardDataWhenTimeStart(const std::vector<TableEventReader::Player>& players, int /*player*/) {
  for (const auto& p : players) {
    // A seat without steps in the snapshot keeps its tokens where they are.
    if (!p.steps) continue;
    auto* panel = Panel(p.seat);
    auto* yard = panel ? ReceivePASSPlayer(panel->tokenColor) : nullptr;
    // Outside classic the capture flag is taken only from the active seat, so ActivePlayer must be
    // set before this method runs.
    if (!Classic() && p.seat == ActivePlayer && p.killed) {
      IsTokenKilled = *p.killed;
      eng::LogInfo("Active Player   =====>>> " + std::to_string(ActivePlayer));
      eng::LogInfo("PID >>>>> " + std::to_string(p.seat));
    }
    if (!yard) {
      eng::LogWarning("snapshot seat " + std::to_string(p.seat) + " has no yard on this board");
      continue;
    }
    const auto& steps = *p.steps;
    for (std::size_t b = 0; b < steps.size(); ++b) {
      auto* token = yard->Token(static_cast<int>(b) + 1);
      if (!token) continue;  // a yard emptied by a leave
      // The laps list counts tokens from 0, as b does, while Token() counts from 1.
      const bool lap = std::find(p.laps.begin(), p.laps.end(), static_cast<int>(b)) != p.laps.end();
      if (!Classic() && steps[b] == -1 && lap) token->roundCompleted = true;
      // Snapshot steps are one lower than board steps: -1 becomes 0, the base, and 56 becomes 57.
      token->SetPlayerPosition(steps[b] + 1);
    }
  }
}

void LudoMatchController::ClearTokens() {
  auto* gm = screen();
  if (gm) {
    for (auto& ref : gm->ALLKUKARIS)
      if (auto* t = ref.get()) {
        // The squares must drop the token while its object still has a name to match, so the event
        // goes out before Destroy.
        OnRemove_Player(t);
        t->gameObject().Destroy();
      }
    gm->ALLKUKARIS.clear();
    gm->ActivePlayerList.clear();
  }
  for (auto* y : yards()) y->All_player.clear();
  killplayerid.clear();
  killtokenindex.clear();
  KillingToken = false;
  match_detail.player_info.clear();
}

// A client started again holds no colour (or an earlier match's): the board is turned to the
// snapshot's before its tokens are made, so every seat has its yard.
void LudoMatchController::TurnBoardToOwnColour(const EventEnvelope& pi, int own) {
  if (!GS::Inst) return;
  // This is a reference into GS, so the assignment below stores the new colour for the user.
  std::string& held = GS::Inst->userinfo.tokenColor;
  const std::string colour = LudoTableEvents::OwnColour(pi, own, held);
  if (colour == held) return;
  eng::LogInfo("RJT_GTI: own colour " + colour + " from the snapshot");
  held = colour;
  if (auto* board = bc.get()) board->setColorOfPLayer(colour);
}

// The event is taken by value, and the snapshot read from it is a local, so both outlast the frame
// the routine waits.
eng::Routine LudoMatchController::RJT_GTI_SET(EventEnvelope data) {
  if (!GS::Inst || !referee() || !referee()->server()) {
    eng::LogWarning("RJT_GTI: a game on this device is played, event dropped");
    co_return;
  }
  const auto snapshot = ReadRejoin(data);
  if (!snapshot) co_return;
  BeginRejoin(*snapshot);
  co_await eng::NextFrame();
  // The table may have gone during the frame.
  if (destroyed() || !screen()) co_return;
  FinishRejoin(*snapshot);
}

// A snapshot that cannot be applied ends with the board's overlay closed: the exit stays in
// reach. So does one of a decided game, which only asks for the result.
std::optional<TableEventReader::Snapshot> LudoMatchController::ReadRejoin(const EventEnvelope& data) {
  try {
    // Reading may throw ReadError. Nothing on the table has been changed by then, so a snapshot
    // that cannot be read leaves the tokens and seats as they were.
    if (!BasicStuff::ReadBool(data, "winner_declare")) return TableEventReader::ReadSnapshot(data, EndStep(), !Classic());
    if (SoundManager::Inst) SoundManager::Inst->OnMusic = true;
    SendRequest("LudoMatchController", LudoRequests::SEND_GGML_DATA());
  } catch (const ReadError& e) {
    eng::LogWarning(std::string("RJT_GTI not applied: ") + e.what());
  }
  CloseOverlay();
  return std::nullopt;
}

void LudoMatchController::BeginRejoin(const TableEventReader::Snapshot& s) {
  if (SoundManager::Inst) SoundManager::Inst->OnMusic = true;
  GS& gs = *GS::Inst;
  gs.isCanRejoin = false;
  ClearTokens();
  gs.MaxPlayer = s.players;
  gs.IsTeamUp = s.teamUp;
  // OwnSeat() reads this value, so later steps of the rejoin see the snapshot's seat.
  gs.userinfo.Player_Seat = s.seat;
  gs.userinfo.ID = s.user;
  gs.bootData.bootValue = s.boot;
}

void LudoMatchController::FinishRejoin(const TableEventReader::Snapshot& s) {
  GS& gs = *GS::Inst;
  const int own = s.seat;
  TurnBoardToOwnColour(s.pi, own);
  auto* online = referee() ? referee()->server() : nullptr;
  if (!online) return;
  // Asked before SetTAD, so a refused setup seats nobody. The earlier tokens are already cleared
  // at this point.
  if (const std::string why = online->SetupRefused(); !why.empty()) {
    eng::LogWarning("RJT_GTI not applied: " + why);
    CloseOverlay();
    return;
  }
  online->SetTAD(s.setup);
  // When the own seat is not among the seated players, the rejoin stops here: no positions are
  // applied and no turn starts.
  if (!checkPlayerInListOrNot(s.setup.seated, own)) {
    CloseOverlay();
    if (auto* gs = looks()) gs->ISWinner = true;
    RESET_turn();
    return;
  }
  // Seat and dice value are stored before the positions and the turn, which both read them below.
  ActivePlayer = s.active;
  eng::LogInfo("GET ACTIVE PLAYER______" + std::to_string(ActivePlayer));
  if (s.dice) dicenumber = *s.dice;
  else eng::LogWarning("RJT_GTI: uldv is no dice value; the dice keeps " + std::to_string(dicenumber));
  SetBoardDataWhenTimeStart(s.setup.seated, own);
  // The tokens already stand in their places here; a refused turn only keeps the turn itself from
  // starting.
  if (!s.turnRefused.empty()) {
    eng::LogWarning("RJT_GTI turn not applied: " + s.turnRefused);
    CloseOverlay();
    return;
  }
  const int timer = s.timer, tt = s.turnLength;
  if (auto* gs = looks()) gs->totalSecond = static_cast<float>(tt);
  // The snapshot gives the time left, the timer wants the time used. With a turn of 30 and 12
  // left, it starts from 18.
  timerstart = static_cast<float>(tt - timer);
  if (ActivePlayer != -1) {
    eng::LogInfo("Remaining Time " + std::to_string(tt - timer));
    auto* panel = Panel(ActivePlayer);
    // With less than 2 left on the timer no turn is started here, yet the auto-play and rolled
    // parts below still run.
    if (timer >= 2 && panel) {
      eng::LogInfo("player turn  ");
      const bool partner = gs.IsPartnerMatchMaking(ActivePlayer) && s.partnerLeft;
      TurnStart turn{ActivePlayer, timerstart, true, std::nullopt};
      // The user rolls for the own seat, and for the partner's seat once the partner has left.
      if (ActivePlayer == own || partner) turn.userRolls = TurnStart::Cue{};
      StartTurn(turn);
      if (ActivePlayer == own) {
        gs.UserTurn = true;
      } else if (gs.IsPartnerMatchMaking(ActivePlayer)) {
        gs.UserTurn = false;
        gs.Partner_Left = s.partnerLeft;
        if (gs.Partner_Left) {
          ++gs.LastTurn;
          eng::LogInfo("<color=green>  Partner Turn from Rejoin </color>");
        }
      }
    }
    if (s.autoPlay && panel)
      if (auto* dice = panel->dice()) dice->OnClickAutoBtn();
    // The roll was made before the rejoin. StartTurn may have set the step back to RollDice, so
    // for the own seat the arrow goes and WhenRollDiceBackGround moves on to the token choice. For
    // other seats only the face is shown.
    if (s.rolled && panel)
      if (auto* dice = panel->dice()) {
        if (ActivePlayer == own) {
          panel->ShowArrow(false);
          eng::LogInfo("roll dice ");
          dice->WhenRollDiceBackGround();
        } else {
          eng::LogInfo("Only roll dice ");
          dice->SEtFinalDicecount();
        }
      }
  }
  if (auto* gs = looks()) gs->APP_Pause = false;
  CloseOverlay();
}
