#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class GameObject;
}
class LudoPlayer;
class Players;

// The match screen's controller: the seat panels and their seat mapping, every token of the
// match and the capture test of a tapped token.
class GameManager : public eng::Component {
 public:
  static inline GameManager* Inst = nullptr;

  std::vector<eng::Ref<Players>> player_list;
  std::vector<eng::Ref<Players>> ActivePlayerList;
  std::vector<eng::Ref<LudoPlayer>> ALLKUKARIS;
  std::string Player_ID;
  int KILL_Kukari_Index = 0;
  int KILL_Player_Index = 0;
  nlohmann::ordered_json KillDataAll = nlohmann::ordered_json::object();
  // Templates the board copies: a token and a footprint.
  eng::Ref<eng::GameObject> PlayerPref;
  eng::Ref<eng::GameObject> FootPrint;

  void Awake() override;
  void OnDestroy() override;

  void Create_Player_List();
  void SetPlayerSeatIndex(int id);
  Players* GetPlayerSetIndex(int id) const;
  int getSeatIndexFromHomePlayerTokenColor(const std::string& TokenColor) const;
  bool CanKill(LudoPlayer* thiskukari);
};
