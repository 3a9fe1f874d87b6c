#include "ludo/table/LudoTableEvents.h"

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SeatEntries.h"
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

GS& State() { return *GS::Inst; }

bool Entry(const EventEnvelope& e) { return e.is_object() && !e.empty(); }

void CloseOverlay() {
  if (auto* overlay = LudoLoading::Inst) overlay->CloseLoadingScreen();
}

void SetMusic(bool on) {
  if (SoundManager::Inst) SoundManager::Inst->OnMusic = on;
}

void ArmOwnDice(Players& panel) {
  if (auto* dice = panel.dice()) dice->myTurn = true;
  if (auto* bg = panel.innerBg.get())
    if (auto* glow = bg->gameObject().GetChild(0))
      if (auto* img = glow->GetComponent<eng::Image>()) img->SetEnabled(true);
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

int LudoTableEvents::Seat(const EventEnvelope& data, const char* key, const char* event, bool allowNone) {
  const int seat = B::ReadInt(data, key);
  if ((seat >= 0 && seat <= 3) || (allowNone && seat == -1)) return seat;
  eng::LogWarning(std::string(event) + ": " + key + " " + std::to_string(seat) + " is no seat");
  return -2;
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
  GS& gs = State();
  eng::Screen::SetSleepTimeout(eng::Screen::kSleepNever);
  SetMusic(false);
  gs.gameinfo.tabelId = gs.userinfo.Current_Table_ID = B::Read(data, "_id");
  eng::LogInfo("11111111111111111");
  const bool teamUp = B::ReadBool(data, "is_teamup");
  const int seat = Seat(data, "si", "GTI");
  if (seat < 0) return;
  gs.IsTeamUp = teamUp;
  gs.userinfo.Player_Seat = seat;
  gs.bootData.bootValue = B::ReadInt(data, "bv");
  gs.userinfo.ID = B::Read(data, "uid");
  if (B::Read(data, "gt") == "normal") gs.gameTableType = GS::GameTableType::normal;
  const auto& pi = B::At(data, "pi");
  if (!pi.is_array()) return;
  for (const auto& e : pi) {
    if (!Entry(e)) continue;
    if (B::Read(e, "uid") == gs.userinfo.ID) {
      const std::string colour = B::Read(e, "token");
      if (LudoColors::CycleIndex(colour) < 0) {
        eng::LogWarning("GTI: own colour \"" + colour + "\" is none of the four");
        continue;
      }
      gs.userinfo.tokenColor = colour;
    }
  }
}

bool LudoTableEvents::TAD_DATA_SET(const EventEnvelope& data) {
  if (!TableLoaded("TAD")) {
    CloseOverlay();
    return false;
  }
  std::string why;
  try {
    why = ApplyTAD(data);
  } catch (const ReadError& e) {
    why = e.what();
  }
  if (why.empty()) return true;
  // What cannot be applied leaves no wait over the table: its exit stays in reach.
  eng::LogWarning("TAD not applied: " + why);
  CloseOverlay();
  return false;
}

std::string LudoTableEvents::ApplyTAD(const EventEnvelope& data) {
  GS& gs = State();
  SetMusic(true);
  eng::LogInfo("Player Seat Index " + std::to_string(gs.userinfo.Player_Seat));
  if (gs.userinfo.Player_Seat < 0 || gs.userinfo.Player_Seat > 3) return "the own seat is not known";
  auto& gm = *GameManager::Inst;
  auto& mc = *LudoMatchController::Inst;
  // Applied twice, the players and their tokens would be doubled; a return rebuilds from RJT_GTI.
  if (!mc.match_detail.player_info.empty()) return "a match is already set up at this table";
  const EventEnvelope pi = SeatEntries::Of(B::At(data, "pi"), kSeats, "si", "TAD");
  for (const auto& e : pi)
    if (const int si = B::ReadInt(e, "si"); si < 0 || si > 3) return "si " + std::to_string(si) + " is no seat";
  gs.MaxPlayer = B::ReadInt(data, "ap");
  gs.IsTeamUp = B::ReadBool(data, "is_teamup");
  gs.bootData.bootValue = B::ReadInt(data, "bv");
  gs.userinfo.Current_Table_ID = gs.gameinfo.tabelId = B::Read(data, "_id");
  gm.Player_ID = gs.userinfo.ID;
  gm.ActivePlayerList.clear();
  gm.SetPlayerSeatIndex(gs.userinfo.Player_Seat);
  gs.gameTableType = B::Read(data, "gt") == "normal" ? GS::GameTableType::normal : GS::GameTableType::Private;
  for (const auto& e : pi) {
    const int si = B::ReadInt(e, "si");
    auto* panel = gm.GetPlayerSetIndex(si);
    if (!panel) continue;
    const auto& ui = B::At(e, "ui");
    panel->GeneRatePlayer();
    panel->ShowName(B::Read(ui, "un"));
    panel->gameObject().rect().SetScale(1);
    if (auto* chat = panel->gameObject().Find("BG/ChatOption")) chat->rect().SetScale(1);
    gm.ActivePlayerList.emplace_back(panel);
    PlayerInfo info;
    info.index = info.id = si;
    info.name = B::Read(ui, "un");
    info.profile_pic = B::Read(ui, "pp");
    // An entry that names no colour has the one its seat shows on this board.
    info.tokenName = ui.contains("token") ? B::Read(ui, "token") : panel->tokenColor;
    mc.match_detail.player_info.push_back(info);
  }
  mc.SETUP_Player();
  // Seats nobody took show no panel.
  for (auto* y : mc.yards())
    if (y->player < 0) y->DisableplayerProfile();
  return "";
}

void LudoTableEvents::UTS_Set_Data(const EventEnvelope& data) {
  if (!TableLoaded("UTS")) return;
  GS& gs = State();
  auto& mc = *LudoMatchController::Inst;
  auto& gm = *GameManager::Inst;
  const int own = gs.userinfo.Player_Seat;
  if (own < 0) {
    if (!gs.isCanRejoin && SocketHandler::Inst && SocketEventManager::Inst)
      SocketHandler::Inst->SendData(SocketEventManager::Inst->SEND_RJT_DATA(gs.userinfo.ID, ""));
    return;
  }
  const int si = Seat(data, "si", "UTS");
  if (si < 0) return;
  mc.Receive_tstResetTurn();
  mc.ActivePlayer = si;
  gs.IsThirdSix = B::ReadBool(data, "IsTtsix");
  for (auto& ref : gm.ActivePlayerList)
    if (auto* p = ref.get()) {
      if (auto* dice = p->dice()) {
        if (auto* img = dice->image()) img->SetEnabled(false);
        dice->StopDiceAnimation();
        dice->StopTimer();
        dice->StopDiceEvent();
        dice->myTurn = false;
      }
      if (auto* ring = p->timerFill.get()) {
        ring->SetEnabled(false);
        ring->fillAmount = 0;
      }
      if (auto* bg = p->innerBg.get())
        if (auto* glow = bg->gameObject().GetChild(0))
          if (auto* img = glow->GetComponent<eng::Image>()) img->SetEnabled(false);
    }
  mc.timerstart = 0;
  mc.PlayerTurnStart(si);
  mc.WhenTimerStarted(0, si);
  auto* panel = gm.GetPlayerSetIndex(si);
  if (panel && panel->dice() && LudoGS::Inst)
    if (auto* img = panel->dice()->image()) img->sprite = LudoGS::Inst->ReloadDice;
  auto* ownPanel = gm.GetPlayerSetIndex(own);
  if (si == own) {
    gs.UserTurn = true;
    ++gs.LastTurn;
    mc.gamePlaystep = GamePlay::RollDice;
    if (panel) {
      panel->ShowArrow(true);
      ArmOwnDice(*panel);
      if (eng::Settings::GetInt(SettingsKeys::SOUND) == 1) panel->PlayTurnSound();
    }
    if (eng::Settings::GetInt(SettingsKeys::VIBRATE) == 1) eng::Vibration::Vibrate();
    eng::LogInfo("<color> Dice Value " + B::Read(data, "dv"));
  } else if (gs.IsPartnerMatchMaking(si)) {
    gs.UserTurn = false;
    gs.Partner_Left = B::ReadBool(data, "partner_left");
    if (gs.Partner_Left) {
      eng::LogInfo("<color=yellow> Partner's Turn </color> ");
      mc.gamePlaystep = GamePlay::RollDice;
      ++gs.LastTurn;
      if (panel) ArmOwnDice(*panel);
    } else {
      gs.LastTurn = 0;
    }
    if (ownPanel) ownPanel->ShowArrow(false);
  } else {
    gs.UserTurn = false;
    gs.LastTurn = 0;
    if (B::Read(data, "uid") == gs.userinfo.ID) {
      if (auto* partner = gm.GetPlayerSetIndex(gs.PartnerIndex())) partner->ShowArrow(false);
      if (ownPanel) ownPanel->ShowArrow(false);
    }
  }
  eng::LogInfo("Dice Number " + B::Read(data, "dv"));
  mc.IsTokenKilled = B::ReadBool(data, "is_kill");
  const int dv = B::ReadInt(data, "dv");
  if (dv < 1 || dv > 6) {
    eng::LogWarning("UTS: dice value " + std::to_string(dv) + " out of range");
    return;
  }
  mc.dicenumber = dv;
}

void LudoTableEvents::RC_Set_Data(const EventEnvelope& data) {
  if (!TableLoaded("RC")) return;
  auto& mc = *LudoMatchController::Inst;
  auto& gm = *GameManager::Inst;
  eng::LogInfo("Dice Number :::::: " + std::to_string(mc.dicenumber));
  const int si = Seat(data, "si", "RC");
  const int ak = si < 0 ? -2 : Seat(data, "ak_si", "RC");
  if (ak < 0) return;
  mc.ActivePlayer = ak;
  const int own = State().userinfo.Player_Seat;
  if (si != own)
    if (auto* p = gm.GetPlayerSetIndex(own)) p->ShowArrow(false);
  auto* panel = gm.GetPlayerSetIndex(si);
  if (auto* dice = panel ? panel->dice() : nullptr) dice->ReceiveRollDice(false);
}

void LudoTableEvents::MUK_SET_DATA(const EventEnvelope& data) {
  if (!TableLoaded("MUK")) return;
  auto& mc = *LudoMatchController::Inst;
  mc.stopMoveEvent();
  for (auto& ref : GameManager::Inst->ActivePlayerList)
    if (auto* p = ref.get())
      if (auto* dice = p->dice()) {
        dice->StopTimer();
        dice->StopDiceEvent();
      }
  const int si = Seat(data, "si", "MUK");
  if (si < 0) return;
  const int kukari = B::ReadInt(data, "kukari");
  if (kukari < 0 || kukari > 3) {
    eng::LogWarning("MUK: token " + std::to_string(kukari) + " out of range");
    return;
  }
  eng::LogInfo("RECIEVE MUK AP " + std::to_string(si) + "  tn" + std::to_string(kukari + 1));
  const int dv = B::ReadInt(data, "dv");
  if (dv > 6) {
    eng::LogWarning("MUK: dice value " + std::to_string(dv) + " out of range");
    return;
  }
  mc.LastDiceNumber = dv;
  mc.REceiveMovePlayer(si, kukari + 1, data);
}

void LudoTableEvents::KUK_SET(const EventEnvelope& data) {
  if (!TableLoaded("KUK")) return;
  auto& mc = *LudoMatchController::Inst;
  const int kukari = B::ReadInt(data, "kukari");
  const int si = Seat(data, "si", "KUK");
  if (si < 0) return;
  if (kukari < 0 || kukari > 3) {
    eng::LogWarning("KUK: token " + std::to_string(kukari) + " out of range");
    return;
  }
  mc.killplayerid.clear();
  mc.killtokenindex.clear();
  GameManager::Inst->KillDataAll = nlohmann::ordered_json::array();
  mc.movement_property = MovementProperty::Kill;
  mc.KillingToken = true;
  mc.killtokenindex.push_back(kukari + 1);
  mc.killplayerid.push_back(si);
}
