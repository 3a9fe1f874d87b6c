#include "ludo/table/LudoTableEvents.h"

#include <optional>

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventManager.h"
#include "core/SocketHandler.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Vibration.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoDice.h"
#include "ludo/table/LudoGS.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/Players.h"
#include "shell/loading/LudoLoading.h"
#include "shell/sound/SoundManager.h"

namespace {

using B = BasicStuff;
using R = TableEventReader;

GS& State() { return *GS::Inst; }

bool Entry(const EventEnvelope& e) { return e.is_object() && !e.empty(); }

void CloseOverlay() {
  if (auto* overlay = LudoLoading::Inst) overlay->CloseLoadingScreen();
}

void SetMusic(bool on) {
  if (SoundManager::Inst) SoundManager::Inst->OnMusic = on;
}


// The event read whole, or nothing after one log line.
template <class Value, class Read>
std::optional<Value> Checked(const char* event, Read&& read) {
  try {
    return read();
  } catch (const ReadError& e) {
    eng::LogWarning(std::string(event) + " not applied: " + e.what());
  }
  return std::nullopt;
}

}  // namespace

bool LudoTableEvents::TableLoaded(const char* event) {
  if (!GS::Inst || GS::Inst->gameType == GS::GameType::OFFLINELOCAL) {
    eng::LogWarning(std::string(event) + ": a game on this device is played, event dropped");
    return false;
  }
  if (!LudoMatchController::Inst || !GameManager::Inst) {
    eng::LogWarning(std::string(event) + ": no table loaded, event dropped");
    return false;
  }
  return true;
}

std::string LudoTableEvents::OwnColour(const EventEnvelope& pi, int own, const std::string& held) {
  auto colourOf = [](const EventEnvelope& e) {
    const auto ui = e.find("ui");
    if (ui == e.end() || !ui->is_object() || !ui->contains("token")) return -1;
    return LudoColors::CycleIndex(B::Text((*ui)["token"]));
  };
  int fromSeating = -1;
  if (pi.is_array())
    for (const auto& e : pi) {
      if (!Entry(e) || !e.contains("si")) continue;
      const int si = B::ToInt(e["si"]), colour = colourOf(e);
      if (si < 0 || si > 3 || colour < 0) continue;
      if (si == own) return LudoColors::kCycle[colour];
      if (fromSeating < 0) fromSeating = ((colour - (si - own)) % 4 + 4) % 4;
    }
  if (fromSeating >= 0) return LudoColors::kCycle[fromSeating];
  return LudoColors::CycleIndex(held) >= 0 ? held : LudoColors::kCycle[0];
}

void LudoTableEvents::Set_GTI_Data(const EventEnvelope& data) {
  if (!GS::Inst) return;
  const auto seating = Checked<R::Seating>("GTI", [&] { return R::ReadSeating(data); });
  if (!seating) return;
  GS& gs = State();
  eng::Screen::SetSleepTimeout(eng::Screen::kSleepNever);
  SetMusic(false);
  gs.gameinfo.tabelId = gs.userinfo.Current_Table_ID = seating->table;
  eng::LogInfo("11111111111111111");
  gs.IsTeamUp = seating->teamUp;
  gs.userinfo.Player_Seat = seating->seat;
  gs.bootData.bootValue = seating->boot;
  gs.userinfo.ID = seating->user;
  if (seating->normal) gs.gameTableType = GS::GameTableType::normal;
  if (seating->colour) gs.userinfo.tokenColor = *seating->colour;
}

bool LudoTableEvents::TAD_DATA_SET(const EventEnvelope& data) {
  if (!TableLoaded("TAD")) {
    CloseOverlay();
    return false;
  }
  std::string why;
  try {
    why = SetupRefused();
    if (why.empty()) ApplySetup(R::ReadSetup(data));
  } catch (const ReadError& e) {
    why = e.what();
  }
  if (why.empty()) return true;
  // What cannot be applied leaves no wait over the table: its exit stays in reach.
  eng::LogWarning("TAD not applied: " + why);
  CloseOverlay();
  return false;
}

std::string LudoTableEvents::SetupRefused() {
  const int own = State().userinfo.Player_Seat;
  if (own < 0 || own > 3) return "the own seat is not known";
  // Applied twice, the players and their tokens would be doubled; a return rebuilds from RJT_GTI.
  if (!LudoMatchController::Inst->match_detail.player_info.empty()) return "a match is already set up at this table";
  return "";
}

void LudoTableEvents::ApplySetup(const TableEventReader::Setup& setup) {
  GS& gs = State();
  SetMusic(true);
  eng::LogInfo("Player Seat Index " + std::to_string(gs.userinfo.Player_Seat));
  auto& gm = *GameManager::Inst;
  auto& mc = *LudoMatchController::Inst;
  gs.MaxPlayer = setup.players;
  gs.IsTeamUp = setup.teamUp;
  gs.bootData.bootValue = setup.boot;
  gs.userinfo.Current_Table_ID = gs.gameinfo.tabelId = setup.table;
  gm.Player_ID = gs.userinfo.ID;
  gm.ActivePlayerList.clear();
  gm.SetPlayerSeatIndex(gs.userinfo.Player_Seat);
  gs.gameTableType = setup.normal ? GS::GameTableType::normal : GS::GameTableType::Private;
  for (const auto& player : setup.seated) {
    auto* panel = gm.GetPlayerSetIndex(player.seat);
    if (!panel) continue;
    panel->GeneRatePlayer();
    panel->ShowName(player.name);
    panel->gameObject().rect().SetScale(1);
    if (auto* chat = panel->gameObject().Find("BG/ChatOption")) chat->rect().SetScale(1);
    gm.ActivePlayerList.emplace_back(panel);
    PlayerInfo info;
    info.index = info.id = player.seat;
    info.name = player.name;
    info.profile_pic = player.picture;
    // An entry that names no colour has the one its seat shows on this board.
    info.tokenName = player.colour.value_or(panel->tokenColor);
    mc.match_detail.player_info.push_back(info);
  }
  mc.SETUP_Player();
  // Seats nobody took show no panel.
  for (auto* y : mc.yards())
    if (y->player < 0) y->DisableplayerProfile();
}

void LudoTableEvents::UTS_Set_Data(const EventEnvelope& data) {
  if (!TableLoaded("UTS")) return;
  GS& gs = State();
  auto& mc = *LudoMatchController::Inst;
  const int own = gs.userinfo.Player_Seat;
  if (own < 0) {
    if (!gs.isCanRejoin && SocketHandler::Inst && SocketEventManager::Inst)
      SocketHandler::Inst->SendData(SocketEventManager::Inst->SEND_RJT_DATA(gs.userinfo.ID, ""));
    return;
  }
  const auto turn = Checked<R::Turn>("UTS", [&] { return R::ReadTurn(data, gs); });
  if (!turn) return;
  const int si = turn->seat;
  const bool partner = gs.IsPartnerMatchMaking(si);
  using Start = LudoMatchController::TurnStart;
  Start start{si, 0.0f, false, std::nullopt};
  // The user rolls the own dice, and the dice of a partner who left, whose panel shows no arrow.
  if (si == own) start.userRolls = Start::Cue{true, true, true, true};
  else if (partner && turn->partnerLeft) start.userRolls = Start::Cue{false, true, false, false};
  mc.StartTurn(start);
  gs.IsThirdSix = turn->thirdSix;
  const std::string dice = std::to_string(turn->dice);
  if (si == own) {
    gs.UserTurn = true;
    ++gs.LastTurn;
    eng::LogInfo("<color> Dice Value " + dice);
  } else if (partner) {
    gs.UserTurn = false;
    gs.Partner_Left = turn->partnerLeft;
    if (gs.Partner_Left) {
      eng::LogInfo("<color=yellow> Partner's Turn </color> ");
      ++gs.LastTurn;
    } else {
      gs.LastTurn = 0;
    }
  } else {
    gs.UserTurn = false;
    gs.LastTurn = 0;
  }
  eng::LogInfo("Dice Number " + dice);
  mc.IsTokenKilled = turn->killed;
  mc.dicenumber = turn->dice;
}

void LudoTableEvents::RC_Set_Data(const EventEnvelope& data) {
  if (!TableLoaded("RC")) return;
  auto& mc = *LudoMatchController::Inst;
  auto& gm = *GameManager::Inst;
  eng::LogInfo("Dice Number :::::: " + std::to_string(mc.dicenumber));
  const auto roll = Checked<R::Roll>("RC", [&] { return R::ReadRoll(data); });
  if (!roll) return;
  mc.ActivePlayer = roll->active;
  const int own = State().userinfo.Player_Seat;
  if (roll->seat != own)
    if (auto* p = gm.GetPlayerSetIndex(own)) p->ShowArrow(false);
  auto* panel = gm.GetPlayerSetIndex(roll->seat);
  if (auto* dice = panel ? panel->dice() : nullptr) dice->ReceiveRollDice(false);
}

void LudoTableEvents::MUK_SET_DATA(const EventEnvelope& data) {
  if (!TableLoaded("MUK")) return;
  const auto move = Checked<R::Move>("MUK", [&] { return R::ReadMove(data); });
  if (!move) return;
  auto& mc = *LudoMatchController::Inst;
  mc.stopMoveEvent();
  for (auto& ref : GameManager::Inst->ActivePlayerList)
    if (auto* p = ref.get())
      if (auto* dice = p->dice()) {
        dice->StopTimer();
        dice->StopDiceEvent();
      }
  eng::LogInfo("RECIEVE MUK AP " + std::to_string(move->seat) + "  tn" + std::to_string(move->token));
  mc.LastDiceNumber = move->dice;
  mc.REceiveMovePlayer(move->seat, move->token, data);
}

void LudoTableEvents::KUK_SET(const EventEnvelope& data) {
  if (!TableLoaded("KUK")) return;
  const auto capture = Checked<R::Capture>("KUK", [&] { return R::ReadCapture(data); });
  if (!capture) return;
  auto& mc = *LudoMatchController::Inst;
  mc.killplayerid.clear();
  mc.killtokenindex.clear();
  GameManager::Inst->KillDataAll = nlohmann::ordered_json::array();
  mc.movement_property = MovementProperty::Kill;
  mc.KillingToken = true;
  mc.killtokenindex.push_back(capture->token);
  mc.killplayerid.push_back(capture->seat);
}
