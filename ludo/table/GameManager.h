#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include "engine/time/Routine.h"
#include "engine/ui/Color.h"
#include "ludo/table/LudoTableContext.h"

namespace eng {
class GameObject;
class Text;
}
class LudoPlayer;
class Players;

// The match screen's controller: the seat panels and their seat mapping, every token of the
// match and the capture test of a tapped token. Its `Inst` is where what comes from outside the
// table (the server's events) finds the live table.
class GameManager : public eng::Component {
 public:
  static inline GameManager* Inst = nullptr;

  TableRef table;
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
  // The seat colours a panel can take (Players::ChangeColor): light and dark shades and the
  // panel picture of each.
  eng::Color Red{237, 26, 33, 255}, DRed{150, 14, 20, 255};
  eng::Color Green{1, 159, 72, 255}, DGreen{0, 96, 42, 255};
  eng::Color Yellow{255, 224, 22, 255}, DYellow{196, 150, 0, 255};
  eng::Color Blue{38, 173, 255, 255}, DBlue{16, 104, 178, 255};
  std::string RedBG = "Play/red_player+bg", GreenBG = "Play/green_player_bg", YellowBG = "Play/yellow_player_bg",
              BlueBG = "Play/blue_player_bg";

  // The frame of the match screen.
  static constexpr double kSceneDelay = 0.3;
  static constexpr double kBubbleSeconds = 2;
  bool isWinner = false;
  eng::Ref<eng::GameObject> exitPopUp, exitPopUpBG;
  eng::Ref<eng::GameObject> Winner, WinnerBG;
  eng::Ref<eng::GameObject> Lose, LoseBG;
  eng::Ref<eng::GameObject> offlineWinner;
  eng::Ref<eng::Text> winRank;
  eng::Ref<eng::Text> winChips;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Every button of the frame, by its name.
  void onClickButtons(const std::string& btnName);
  void OnReceiveWinnerevent(const nlohmann::ordered_json& data);
  void OnReceiveSMIT(const nlohmann::ordered_json& data);
  void closeBubble();
  eng::Routine LoadScene(std::string sceneName);
  eng::Routine closeexitPopUP();

  void Create_Player_List();
  void SetPlayerSeatIndex(int id);
  Players* GetPlayerSetIndex(int id) const;
  int getSeatIndexFromHomePlayerTokenColor(const std::string& TokenColor) const;
  bool CanKill(LudoPlayer* thiskukari);

 private:
  void OnBackKey();
  int backKeySub_ = 0;
};
