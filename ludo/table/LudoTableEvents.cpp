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
#include "ludo/table/LudoReferee.h"
#include "ludo/table/LudoTableContext.h"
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

LudoTableContext* LudoTableEvents::Table(const char* event) {
  auto* table = GS::Inst ? LudoTableContext::Live() : nullptr;
  if (!table || !table->match() || !table->screen()) {
    eng::LogWarning(std::string(event) + ": no table loaded, event dropped");
    return nullptr;
  }
  if (!table->referee() || table->referee()->OnDevice()) {
    eng::LogWarning(std::string(event) + ": a game on this device is played, event dropped");
    return nullptr;
  }
  return table;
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
  auto* table = Table("TAD");
  if (!table) {
    CloseOverlay();
    return false;
  }
  std::string why;
  try {
    why = SetupRefused(*table);
    if (why.empty()) ApplySetup(*table, R::ReadSetup(data));
  } catch (const ReadError& e) {
    why = e.what();
  }
  if (why.empty()) return true;
  // What cannot be applied leaves no wait over the table: its exit stays in reach.
  eng::LogWarning("TAD not applied: " + why);
  CloseOverlay();
  return false;
}

std::string LudoTableEvents::SetupRefused(const LudoTableContext& table) {
  const int own = State().userinfo.Player_Seat;
  if (own < 0 || own > 3) return "the own seat is not known";
  // Applied twice, the players and their tokens would be doubled; a return rebuilds from RJT_GTI.
  if (!table.match()->match_detail.player_info.empty()) return "a match is already set up at this table";
  return "";
}

void LudoTableEvents::ApplySetup(const LudoTableContext& table, const TableEventReader::Setup& setup) {
  GS& gs = State();
  SetMusic(true);
  eng::LogInfo("Player Seat Index " + std::to_string(gs.userinfo.Player_Seat));
  auto& gm = *table.screen();
  auto& mc = *table.match();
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
  auto* table = Table("UTS");
  if (!table) return;
  GS& gs = State();
  auto& mc = *table->match();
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
  auto* table = Table("RC");
  if (!table) return;
  auto& mc = *table->match();
  auto& gm = *table->screen();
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
  auto* table = Table("MUK");
  if (!table) return;
  const auto move = Checked<R::Move>("MUK", [&] { return R::ReadMove(data); });
  if (!move) return;
  auto& mc = *table->match();
  mc.stopMoveEvent();
  for (auto& ref : table->screen()->ActivePlayerList)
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
  auto* table = Table("KUK");
  if (!table) return;
  const auto capture = Checked<R::Capture>("KUK", [&] { return R::ReadCapture(data); });
  if (!capture) return;
  auto& mc = *table->match();
  mc.killplayerid.clear();
  mc.killtokenindex.clear();
  table->screen()->KillDataAll = nlohmann::ordered_json::array();
  mc.movement_property = MovementProperty::Kill;
  mc.KillingToken = true;
  mc.killtokenindex.push_back(capture->token);
  mc.killplayerid.push_back(capture->seat);
}

void LudoTableEvents::TUT() {
  if (auto* table = Table("TUT")) table->match()->RESET_turn();
}

void LudoTableEvents::LT(int seat) {
  auto* table = Table("LT");
  if (!table) return;
  if (seat < 0 || seat >= static_cast<int>(kSeats)) return eng::LogWarning("LT: seat " + std::to_string(seat) + " out of range");
  table->match()->RemovePlayerWhenDisconnect(seat);
}
