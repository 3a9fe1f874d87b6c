#include "ludo/table/GameManager.h"

#include "core/GS.h"
#include "engine/scene/GameObject.h"
#include "ludo/table/LudoBoxProperty.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoPlayer.h"
#include "ludo/table/Players.h"

void GameManager::Awake() {
  Inst = this;
  Create_Player_List();
}

void GameManager::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

void GameManager::Create_Player_List() {
  for (std::size_t i = 0; i < player_list.size(); ++i)
    if (auto* p = player_list[i].get()) {
      p->SeatIndex = static_cast<int>(i);
      p->PlayerID = "";
    }
}

void GameManager::SetPlayerSeatIndex(int id) {
  const int n = static_cast<int>(player_list.size());
  for (int i = 0; i < n; ++i)
    if (auto* p = player_list[i].get()) p->SeatIndex = id + i >= n ? id + i - n : id + i;
}

Players* GameManager::GetPlayerSetIndex(int id) const {
  Players* found = nullptr;
  for (auto& ref : player_list)
    if (auto* p = ref.get(); p && p->SeatIndex == id) found = p;
  return found;
}

int GameManager::getSeatIndexFromHomePlayerTokenColor(const std::string& TokenColor) const {
  int seat = -1;
  for (auto& ref : player_list)
    if (auto* p = ref.get(); p && p->tokenColor == TokenColor) seat = p->SeatIndex;
  return seat;
}

bool GameManager::CanKill(LudoPlayer* thiskukari) {
  KillDataAll = nlohmann::ordered_json();
  auto* mc = LudoMatchController::Inst;
  auto* gs = GS::Inst;
  auto* mover = thiskukari;
  auto* moverHome = mover ? mover->playerHome.get() : nullptr;
  if (!mc || !gs || !moverHome || gs->gameMode != GS::GameMode::CLASSIC) return false;
  const bool teamUpLocal = gs->gameType == GS::GameType::OFFLINELOCAL && gs->offlineMode == GS::OfflineMode::Teamup;
  const int m = mover->MovementStep;
  if (m < 1 || m > 51) return false;
  auto* landing = moverHome->PathSquare(m + mc->dicenumber);
  bool hit = false;
  for (auto& ref : ALLKUKARIS) {
    auto* victim = ref.get();
    auto* home = victim ? victim->playerHome.get() : nullptr;
    if (!home || home->player == moverHome->player) continue;
    if (victim->gameObject().name() == mover->gameObject().name()) continue;
    const int v = victim->MovementStep;
    if (v < 2 || v > 51) continue;
    auto* square = home->PathSquare(v);
    if (!square || square->box_type == BoxType::Star || square != landing) continue;
    if (teamUpLocal && home->tokeColor == LudoColors::Partner(moverHome->tokeColor)) continue;
    KILL_Player_Index = getSeatIndexFromHomePlayerTokenColor(home->tokeColor);
    KILL_Kukari_Index = victim->playerno - 1;
    KillDataAll.push_back({{"osi", KILL_Player_Index}, {"okukari", KILL_Kukari_Index}});
    hit = true;
  }
  return hit;
}
