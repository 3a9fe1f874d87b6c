#include "ludo/table/LudoMatchController.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SeatEntries.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventManager.h"
#include "core/SocketHandler.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ludo/protocol/LudoRequests.h"
#include "ludo/referee/OfflinePlaying.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoBoardController.h"
#include "ludo/table/LudoDice.h"
#include "ludo/table/LudoGS.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoPlayer.h"
#include "ludo/table/LudoTableEvents.h"
#include "ludo/table/Players.h"
#include "shell/loading/LudoLoading.h"
#include "shell/sound/SoundManager.h"

namespace {

GS::GameMode Mode() { return GS::Inst ? GS::Inst->gameMode : GS::GameMode::CLASSIC; }
bool Classic() { return Mode() == GS::GameMode::CLASSIC; }
int OwnSeat() { return GS::Inst ? GS::Inst->userinfo.Player_Seat : 0; }

Players* Panel(int seat) { return GameManager::Inst ? GameManager::Inst->GetPlayerSetIndex(seat) : nullptr; }

void CloseOverlay() {
  if (auto* overlay = LudoLoading::Inst) overlay->CloseLoadingScreen();
}

// A seat of the snapshot (0 to 3, or -1 for none where allowed); any other ends the snapshot.
int SnapshotSeat(const EventEnvelope& data, const char* key, bool allowNone) {
  const int seat = BasicStuff::ReadInt(data, key);
  if ((seat >= 0 && seat <= 3) || (allowNone && seat == -1)) return seat;
  throw BadValue(std::string(key) + " " + std::to_string(seat) + " is no seat");
}

void ForEachToken(LudoHomeController* yard, const std::function<void(LudoPlayer&)>& fn) {
  if (!yard) return;
  for (auto& ref : yard->All_player)
    if (auto* t = ref.get()) fn(*t);
}

}  // namespace

void LudoMatchController::Awake() {
  Inst = this;
  bc = LudoBoardController::Inst;
  match_detail = MatchDetail{};
  match_detail.Player_index = OwnSeat();
  match_detail.Player_id = OwnSeat();
  eng::Screen::SetSleepTimeout(eng::Screen::kSleepNever);
}

void LudoMatchController::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

int LudoMatchController::EndStep() { return Classic() ? 57 : 24; }

std::vector<LudoHomeController*> LudoMatchController::yards() const {
  std::vector<LudoHomeController*> out;
  auto* board = bc.get() ? bc.get() : LudoBoardController::Inst;
  if (!board) return out;
  for (auto& ref : board->home_controller)
    if (auto* y = ref.get()) out.push_back(y);
  return out;
}

void LudoMatchController::SETUP_Player() {
  gamePlaystep = GamePlay::None;
  if (auto* board = LudoBoardController::Inst) board->SetUp_HomeName(GS::Inst ? GS::Inst->MaxPlayer : 0, OwnSeat());
}

void LudoMatchController::PlayerTurnStart(int T_ID) {
  RESET_turn();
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

void LudoMatchController::WhenTimerStarted(float sec, int si) {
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
  float t = sec;
  if (auto* p = panel.get())
    if (auto* ring = p->timerFill.get()) {
      ring->SetEnabled(true);
      ring->fillAmount = 1;
    }
  while (t <= turn) {
    t += eng::Time::deltaTime();
    float fill = 1 - t / turn;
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

void LudoMatchController::RESET_turn() {
  if (cancelTimer) StopCoroutine(cancelTimer);
  cancelTimer = 0;
  if (auto* gm = GameManager::Inst)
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
  if (LudoGS::Inst) LudoGS::Inst->runningSecond = 0;
  OnSetPlayerSize();
  ResetYards();
}

void LudoMatchController::Receive_tstResetTurn() {
  OnStopAllCroutine();
  stopMoveEvent();
  gamePlaystep = GamePlay::None;
  movement_property = MovementProperty::Simple;
  if (LudoGS::Inst) LudoGS::Inst->runningSecond = 0;
  OnSetPlayerRing(false);
  OnSetPlayerSize();
  ResetYards();
}

LudoHomeController* LudoMatchController::GetActivePlayer() {
  eng::LogInfo("Active Player___>>>>>>>" + std::to_string(ActivePlayer));
  return ActiveYardOnly(Panel(ActivePlayer));
}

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
  if (!own || home < 4) return ActiveYardOnly(panel);
  auto* partner = ReceivePASSPlayer(LudoColors::Partner(own->tokeColor));
  for (auto* y : yards())
    if (y != partner) ForEachToken(y, [](LudoPlayer& t) { t.movement_able = false; });
  return partner;
}

void LudoMatchController::ActivePlayerMovement() {
  auto* gs = GS::Inst;
  const bool teamUpLocal = gs && gs->gameType == GS::GameType::OFFLINELOCAL && gs->offlineMode == GS::OfflineMode::Teamup;
  auto* yard = teamUpLocal ? GetActivePlayerOnTeamUpOffline() : GetActivePlayer();
  if (!yard) {
    eng::LogInfo("P is null");
    return;
  }
  const int d = dicenumber;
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
  ForEachToken(p, [&](LudoPlayer& t) { count += t.movement_able && t.MovementStep == b && !t.roundCompleted ? 1 : 0; });
  return count == val;
}

void LudoMatchController::DecidePlayerMovemnt(LudoHomeController* player) {
  if (!player) return;
  const int n = ReturnPossiblePlayer(player);
  if (n == 1) {
    player->movemnt_type = MovementType::Move;
    player->MOVE_Player();
  } else if (n == 0) {
    if (OfflinePlaying::LocalGame() && OfflinePlaying::Inst) {
      LastDiceNumber = 0;
      OfflinePlaying::Inst->PassUnplayedRoll();
    }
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
  auto* gm = GameManager::Inst;
  if (!gm) return;
  for (std::size_t i = 0; i < killplayerid.size() && i < killtokenindex.size(); ++i)
    for (auto* y : yards()) {
      if (gm->getSeatIndexFromHomePlayerTokenColor(y->tokeColor) != killplayerid[i]) continue;
      auto* victim = y->Token(killtokenindex[i]);
      if (!victim) {
        eng::LogWarning("capture of token " + std::to_string(killtokenindex[i]) + " that the yard does not have");
        continue;
      }
      if (victim->MovementStep < (Classic() ? 1 : -1)) continue;
      victim->StarGoAnim();
    }
}

void LudoMatchController::StartMoveInvoke() {
  Invoke("MoveEventNotReceive", kWatchdogSeconds, [this] { MoveEventNotReceive(); });
}

void LudoMatchController::stopMoveEvent() { CancelInvoke("MoveEventNotReceive"); }

void LudoMatchController::RemovePlayerWhenDisconnect(int rp) {
  auto* panel = Panel(rp);
  auto* yard = panel ? ReceivePASSPlayer(panel->tokenColor) : nullptr;
  if (!yard) {
    eng::LogInfo("Getting player Null on leave_______________");
    return;
  }
  yard->DisableplayerProfile();
  auto tokens = yard->All_player;
  for (auto& ref : tokens)
    if (auto* t = ref.get()) OnRemove_Player(t);
  for (auto& ref : tokens)
    if (auto* t = ref.get()) {
      if (auto* gm = GameManager::Inst) std::erase(gm->ALLKUKARIS, ref);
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

bool LudoMatchController::checkPlayerInListOrNot(const nlohmann::ordered_json& data, int /*player*/) const {
  bool found = false;
  if (!data.is_array()) return false;
  for (auto& entry : data) {
    eng::LogInfo("ALl Player Data >>> " + entry.dump() + "this player == " + std::to_string(match_detail.Player_id));
    if (entry.is_object() && entry.contains("si") && BasicStuff::ToInt(entry["si"]) == OwnSeat()) found = true;
  }
  return found;
}

void LudoMatchController::SetBoardDataWhenTimeStart(const nlohmann::ordered_json& data, int /*player*/) {
  if (!data.is_array()) return;
  for (auto& entry : data) {
    if (!entry.is_object() || !entry.contains("si") || !entry.contains("dvp") || !entry["dvp"].is_array()) continue;
    const int seat = BasicStuff::ToInt(entry["si"]);
    auto* panel = seat >= 0 && seat <= 3 ? Panel(seat) : nullptr;
    auto* yard = panel ? ReceivePASSPlayer(panel->tokenColor) : nullptr;
    if (!Classic() && seat == ActivePlayer && entry.contains("is_kill")) {
      IsTokenKilled = BasicStuff::ToBool(entry["is_kill"]);
      eng::LogInfo("Active Player   =====>>> " + std::to_string(ActivePlayer));
      eng::LogInfo("PID >>>>> " + std::to_string(seat));
    }
    if (!yard) {
      eng::LogWarning("snapshot seat " + std::to_string(seat) + " has no yard on this board");
      continue;
    }
    const auto& dvp = entry["dvp"];
    for (std::size_t b = 0; b < dvp.size(); ++b) {
      auto* token = yard->Token(static_cast<int>(b) + 1);
      if (!token) continue;  // more values than tokens, or a yard emptied by a leave
      const int value = BasicStuff::ToInt(dvp[b]);
      if (!Classic() && value == -1 && entry.contains("dvl") && entry["dvl"].is_array())
        for (auto& lap : entry["dvl"])
          if (BasicStuff::ToInt(lap) == static_cast<int>(b)) token->roundCompleted = true;
      token->SetPlayerPosition(value + 1);
    }
  }
}

void LudoMatchController::ClearTokens() {
  auto* gm = GameManager::Inst;
  if (gm) {
    for (auto& ref : gm->ALLKUKARIS)
      if (auto* t = ref.get()) {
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
void LudoMatchController::TurnBoardToOwnColour(const EventEnvelope& data, int own) {
  if (!data.contains("pi") || !GS::Inst) return;
  std::string& held = GS::Inst->userinfo.tokenColor;
  const std::string colour = LudoTableEvents::OwnColour(data["pi"], own, held);
  if (colour == held) return;
  eng::LogInfo("RJT_GTI: own colour " + colour + " from the snapshot");
  held = colour;
  if (auto* board = LudoBoardController::Inst) board->setColorOfPLayer(colour);
}

eng::Routine LudoMatchController::RJT_GTI_SET(EventEnvelope data) {
  if (!GS::Inst || GS::Inst->gameType == GS::GameType::OFFLINELOCAL) {
    eng::LogWarning("RJT_GTI: a game on this device is played, event dropped");
    co_return;
  }
  std::optional<int> own;
  if (!Rejoined([&] { own = BeginRejoin(data); }) || !own) co_return;
  co_await eng::NextFrame();
  // The table may have gone during the frame: look it up again.
  auto* mc = Inst;
  if (mc != this || !GameManager::Inst || destroyed()) co_return;
  Rejoined([&] { FinishRejoin(data, *own); });
}

// A snapshot that cannot be applied ends with the board's overlay closed: the exit stays in reach.
bool LudoMatchController::Rejoined(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const ReadError& e) {
    eng::LogWarning(std::string("RJT_GTI not applied: ") + e.what());
  }
  CloseOverlay();
  return false;
}

std::optional<int> LudoMatchController::BeginRejoin(EventEnvelope& data) {
  if (SoundManager::Inst) SoundManager::Inst->OnMusic = true;
  if (BasicStuff::ReadBool(data, "winner_declare")) {
    if (SocketHandler::Inst && SocketEventManager::Inst)
      SocketHandler::Inst->SendData(LudoRequests::SEND_GGML_DATA());
    // The board opened the overlay; nothing else will close it.
    CloseOverlay();
    return std::nullopt;
  }
  GS& gs = *GS::Inst;
  gs.isCanRejoin = false;
  ClearTokens();
  gs.MaxPlayer = BasicStuff::ReadInt(data, "ap");
  gs.IsTeamUp = BasicStuff::ReadBool(data, "is_teamup");
  const int own = SnapshotSeat(data, "si", false);
  gs.userinfo.Player_Seat = own;
  gs.userinfo.ID = BasicStuff::Read(data, "uid");
  gs.bootData.bootValue = BasicStuff::ReadInt(data, "bv");
  // Only the table's seats are read, each once, by every step below.
  data["pi"] = SeatEntries::Of(BasicStuff::At(data, "pi"), LudoTableEvents::kSeats, "si", "RJT_GTI");
  return own;
}

void LudoMatchController::FinishRejoin(const EventEnvelope& data, int own) {
  GS& gs = *GS::Inst;
  TurnBoardToOwnColour(data, own);
  if (!LudoTableEvents::TAD_DATA_SET(data)) return;
  const auto& pi = BasicStuff::At(data, "pi");
  if (!checkPlayerInListOrNot(pi, own)) {
    CloseOverlay();
    if (LudoGS::Inst) LudoGS::Inst->ISWinner = true;
    RESET_turn();
    return;
  }
  ActivePlayer = SnapshotSeat(data, "tos", true);
  eng::LogInfo("GET ACTIVE PLAYER______" + std::to_string(ActivePlayer));
  const int uldv = BasicStuff::ReadInt(data, "uldv");
  if (uldv >= 1 && uldv <= 6) dicenumber = uldv;
  else eng::LogWarning("RJT_GTI: dice value " + std::to_string(uldv) + " out of range");
  SetBoardDataWhenTimeStart(pi, own);
  const int timer = BasicStuff::ReadInt(data, "Timer");
  const int tt = BasicStuff::ReadInt(data, "tt");
  if (tt <= 0 || timer < 0 || timer > tt)
    throw BadValue("turn time " + std::to_string(timer) + " of " + std::to_string(tt) + " out of range");
  if (LudoGS::Inst) LudoGS::Inst->totalSecond = static_cast<float>(tt);
  timerstart = static_cast<float>(tt - timer);
  BasicStuff::At(data, "leave_players");
  auto* gm = GameManager::Inst;
  if (ActivePlayer != -1) {
    eng::LogInfo("Remaining Time " + std::to_string(tt - timer));
    auto* panel = gm->GetPlayerSetIndex(ActivePlayer);
    if (timer >= 2 && panel) {
      eng::LogInfo("player turn  ");
      PlayerTurnStart(ActivePlayer);
      WhenTimerStarted(timerstart, ActivePlayer);
      if (auto* animator = panel->animator.get()) animator->Play(Players::kProfileTurn);
      if (auto* dice = panel->dice(); dice && LudoGS::Inst)
        if (auto* img = dice->image()) img->sprite = LudoGS::Inst->ReloadDice;
      if (ActivePlayer == own) {
        gs.UserTurn = true;
        gamePlaystep = GamePlay::RollDice;
        panel->ShowArrow(true);
        if (auto* dice = panel->dice()) dice->myTurn = true;
        if (SoundManager::Inst) SoundManager::Inst->PlaySound(SoundManager::Inst->UserTurn);
      } else if (gs.IsPartnerMatchMaking(ActivePlayer)) {
        gs.UserTurn = false;
        gs.Partner_Left = BasicStuff::ReadBool(data, "partner_left");
        if (gs.Partner_Left) {
          ++gs.LastTurn;
          eng::LogInfo("<color=green>  Partner Turn from Rejoin </color>");
          gamePlaystep = GamePlay::RollDice;
          panel->ShowArrow(true);
          if (auto* dice = panel->dice()) dice->myTurn = true;
          if (eng::Settings::GetInt(SettingsKeys::SOUND) == 1) panel->PlayTurnSound();
          if (auto* ownPanel = gm->GetPlayerSetIndex(own)) ownPanel->ShowArrow(false);
        }
      }
    }
    if (BasicStuff::ReadBool(data, "isAuto") && panel)
      if (auto* dice = panel->dice()) dice->OnClickAutoBtn();
    if (BasicStuff::Read(data, "r_status") == "RD" && panel)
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
  if (LudoGS::Inst) LudoGS::Inst->APP_Pause = false;
  CloseOverlay();
}
