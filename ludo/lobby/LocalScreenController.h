#pragma once
#include <string>

#include "core/GS.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ludo/lobby/TokenRows.h"

namespace eng {
class GameObject;
class Image;
class InputField;
}  // namespace eng

// The Ludo lobby's local set-up: single or team-up play, two to four players, the players'
// names and, with two or three players, the first player's colour. Writes the choices into GS
// and opens the table scene. Nothing is sent to the server. One per lobby scene, on
// "LocalScreen".
class LocalScreenController : public eng::Component {
 public:
  enum class ModeSelection : int { SINGLE = 0, TEAMUP = 1 };
  static constexpr double kSceneDelay = 0.3;
  static constexpr float kMusicVolume = 0.65f;
  static constexpr unsigned char kInactiveAlpha = 135;
  // Highlight n ("Token<n+1>BG") is this colour.
  static constexpr const char* kColours[4] = {"blue", "red", "green", "yellow"};

  static inline LocalScreenController* Inst = nullptr;

  eng::Ref<eng::Image> singleMode;
  eng::Ref<eng::Image> teamupMode;
  eng::Ref<eng::GameObject> singleTypeSelection;
  eng::Ref<eng::Image> selectTwoPlayer;
  eng::Ref<eng::Image> selectThreePlayer;
  eng::Ref<eng::Image> selectFourPlayer;
  eng::Ref<eng::GameObject> twoPlayerScreen;
  eng::Ref<eng::GameObject> threePlayerScreen;
  eng::Ref<eng::GameObject> fourPlayerScreen;
  eng::Ref<eng::Image> twoplayerFirst;
  eng::Ref<eng::Image> twoPlayerSecond;
  eng::Ref<eng::GameObject> player1;
  eng::Ref<eng::GameObject> player2;
  eng::Ref<eng::GameObject> player3;
  ModeSelection mode = ModeSelection::SINGLE;
  // The colour of each row of the three-player panel (p1Token .. p3Token).
  TokenRows tokens;
  // Set in the scene.
  eng::Ref<eng::InputField> Twoplayer1Name, Twoplayer2Name, Twoplayer3Name, Twoplayer4Name;
  eng::Ref<eng::InputField> Threeplayer1Name, Threeplayer2Name, Threeplayer3Name;
  eng::Ref<eng::InputField> Fourplayer1Name, Fourplayer2Name, Fourplayer3Name, Fourplayer4Name;
  eng::Ref<eng::InputField> FirstPlayerName, SecondPlayerName, ThirdPlayerName, FourPlayerName;

  void Awake() override;
  void OnDestroy() override;

  void onSelectButton(const std::string& btnName);
  void onSelectTwoPlayerButtonScreen(const std::string& btnName);
  void setUserNameFirst(eng::InputField* inputField);
  void setUserNameSecond(eng::InputField* inputField);
  void onSelectToken(const std::string& tokenName);

  // "Token1BG" .. "Token4BG", the highlight of row `row` (0..2).
  std::string rowToken(int row) const;

 private:
  void ChooseMode(ModeSelection chosen);
  void ChooseCount(int seats);
  void NextPanel();
  void Play();
  void StoreNames();
  void StoreThreeSeats(GS::OfflineData& names) const;
  void ShowOption(eng::GameObject* option, bool active);
  void ShowRow(eng::GameObject* row, int colour);
};
