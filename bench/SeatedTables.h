#pragma once
// The Ludo and Teen Patti tables as their benchmarks open them, seated and ready to play.
#include <string>

#include "core/GS.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoPlayScene.h"
#include "ludo/table/Players.h"
#include "teenpatti/TeenPattiGame.h"
#include "teenpatti/table/TeenPattiMatchController.h"
#include "teenpatti/table/TeenPattiPlayerController.h"

// The Ludo table with four seats, as a server table opens it; the own seat, green, is seat 0.
inline void OpenLudoTable(eng::Engine& engine) {
  engine.scenes().persistentRoot()->AddChild("App")->AddComponent<GS>();
  GS::Inst->userinfo.tokenColor = "green";
  GS::Inst->gameType = GS::GameType::CASHGAME;
  engine.scenes().Register("LudoPlay", BuildLudoPlay);
  engine.scenes().LoadScene("LudoPlay");
  engine.Step(1.0 / 60);
  engine.Step(1.0 / 60);
  auto& gm = *GameManager::Inst;
  gm.SetPlayerSeatIndex(0);
  for (int s = 0; s < 4; ++s) {
    auto* p = gm.GetPlayerSetIndex(s);
    p->GeneRatePlayer();
    gm.ActivePlayerList.emplace_back(p);
  }
}

// The Teen Patti table with five players seated and dealt, the own seat the second.
inline void OpenTeenPattiTable(eng::Engine& engine) {
  engine.scenes().persistentRoot()->AddChild("App")->AddComponent<GS>();
  GS::Inst->userinfo.ID = "me";
  teenpatti::Install(engine.scenes());
  engine.scenes().LoadScene("TeenPattiPlay");
  engine.Step(1.0 / 60);
  engine.Step(1.0 / 60);
  auto& table = *TeenPattiMatchController::Inst;
  table.SetPlayerSeatIndex(1);
  const char* suits[] = {"heart", "spade", "club", "diamond", "heart"};
  for (int n = 1; n <= 5; ++n) {
    auto* seat = table.GetPlayerSetIndex(n);
    seat->setProfileData({{"name", "Player " + std::to_string(n)}, {"chips", 25000 - n * 1000}, {"pp", ""}});
    seat->status = "play";
    const std::string suit = suits[n - 1];
    seat->SetCardData({{"cards", {suit + "-" + std::to_string(n), suit + "-" + std::to_string(n + 5),
                                  suit + "-" + std::to_string(n + 8)}}});
  }
}
