/*
 * Carries the server's events to the table. For most of them Table finds the online referee,
 * TableEventReader turns the message into a checked value, and only then is the referee called.
 * Set_GTI_Data differs: it writes the seating into GS and needs no loaded table. A message that
 * cannot be read is logged and dropped.
 */
#include "ludo/table/LudoTableEvents.h"

#include <optional>

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "ludo/referee/OnlineReferee.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoReferee.h"
#include "ludo/table/LudoTableContext.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/sound/SoundManager.h"

namespace {

using B = BasicStuff;
using R = TableEventReader;

// Callers must have tested GS::Inst for null first.
GS& State() { return *GS::Inst; }

bool Entry(const EventEnvelope& e) { return e.is_object() && !e.empty(); }

void CloseOverlay() {
  if (auto* overlay = LoadingOverlay::Inst) overlay->CloseLoadingScreen();
}

void SetMusic(bool on) {
  if (SoundManager::Inst) SoundManager::Inst->OnMusic = on;
}

// The event read whole, or nothing after one log line.
template <class Value, class Read>
std::optional<Value> Checked(const char* event, Read&& read) {
  // Only ReadError becomes an empty result; any other exception passes through to the caller.
  try {
    return read();
  } catch (const ReadError& e) {
    eng::LogWarning(std::string(event) + " not applied: " + e.what());
  }
  return std::nullopt;
}

}  // namespace

// A result that is not null also promises that GS::Inst, the match and the screen exist, and the
// readers below use them without testing again.
OnlineReferee* LudoTableEvents::Table(const char* event) {
  auto* table = GS::Inst ? LudoTableContext::Live() : nullptr;
  if (!table || !table->match() || !table->screen()) {
    eng::LogWarning(std::string(event) + ": no table loaded, event dropped");
    return nullptr;
  }
  auto* referee = table->referee();
  auto* online = referee ? referee->server() : nullptr;
  if (!online) eng::LogWarning(std::string(event) + ": a game on this device is played, event dropped");
  return online;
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
      // Entries with a seat outside 0 to 3 or an unknown colour are skipped, so they cannot spoil
      // the colour worked out from the others.
      if (si < 0 || si > 3 || colour < 0) continue;
      if (si == own) return LudoColors::kCycle[colour];
      // Steps back from another player's colour by the seats between. With own seat 0, a blue
      // player (0) on seat 3 gives -3, which becomes 1, red. The added 4 is needed because % keeps
      // the minus sign. The loop goes on, since the own entry, if it comes later, takes
      // precedence.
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
  // A table that is not normal, or a seating without a colour, leaves the value held before.
  if (seating->normal) gs.gameTableType = GS::GameTableType::normal;
  if (seating->colour) gs.userinfo.tokenColor = *seating->colour;
}

bool LudoTableEvents::TAD_DATA_SET(const EventEnvelope& data) {
  auto* online = Table("TAD");
  if (!online) {
    CloseOverlay();
    return false;
  }
  std::string why;
  try {
    // The refusal is asked for before the message is read, and both kinds of failure leave their
    // reason in why for the shared exit below.
    why = online->SetupRefused();
    if (why.empty()) online->SetTAD(R::ReadSetup(data));
  } catch (const ReadError& e) {
    why = e.what();
  }
  if (why.empty()) return true;
  // What cannot be applied leaves no wait over the table: its exit stays in reach.
  eng::LogWarning("TAD not applied: " + why);
  CloseOverlay();
  return false;
}

void LudoTableEvents::UTS_Set_Data(const EventEnvelope& data) {
  auto* online = Table("UTS");
  if (!online) return;
  const GS& gs = *GS::Inst;
  // Without an own seat the turn is not applied; the referee asks for a snapshot instead.
  if (gs.userinfo.Player_Seat < 0) return online->AskForSnapshot();
  if (const auto turn = Checked<R::Turn>("UTS", [&] { return R::ReadTurn(data, gs); })) online->SetUTS(*turn);
}

void LudoTableEvents::RC_Set_Data(const EventEnvelope& data) {
  auto* online = Table("RC");
  if (!online) return;
  eng::LogInfo("Dice Number :::::: " + std::to_string(online->table->match()->dicenumber));
  if (const auto roll = Checked<R::Roll>("RC", [&] { return R::ReadRoll(data); })) online->SetRC(*roll);
}

void LudoTableEvents::MUK_SET_DATA(const EventEnvelope& data) {
  auto* online = Table("MUK");
  if (!online) return;
  if (const auto move = Checked<R::Move>("MUK", [&] { return R::ReadMove(data); })) online->MUK(*move);
}

void LudoTableEvents::KUK_SET(const EventEnvelope& data) {
  auto* online = Table("KUK");
  if (!online) return;
  if (const auto capture = Checked<R::Capture>("KUK", [&] { return R::ReadCapture(data); })) online->KUK(*capture);
}

void LudoTableEvents::TUT() {
  if (auto* online = Table("TUT")) online->TUT();
}

void LudoTableEvents::LT(int seat) {
  auto* online = Table("LT");
  if (!online) return;
  // Valid seats run from 0 to kSeats - 1. The cast keeps the comparison between signed numbers.
  if (seat < 0 || seat >= static_cast<int>(kSeats)) return eng::LogWarning("LT: seat " + std::to_string(seat) + " out of range");
  online->LT(seat);
}








