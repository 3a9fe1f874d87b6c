#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ludo/table/LudoTableContext.h"
#include "ludo/table/LudoTypes.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class LudoBoxProperty;
class LudoPlayer;

// One colour's yard: its path, base spots and home box, its four tokens, and the per-colour
// state of the match (seat, captures, sixes in a row, finishing place).
class LudoHomeController : public eng::Component {
 public:
  TableRef table;
  std::vector<eng::Ref<LudoBoxProperty>> way_Point;
  std::array<eng::Ref<LudoBoxProperty>, 4> home_point;
  COLOR color = COLOR::blue;
  eng::Ref<eng::GameObject> PlayerProfile;
  int player = -1;
  bool status = true;
  std::string tokeColor;
  std::vector<eng::Ref<LudoPlayer>> All_player;
  MovementType movemnt_type = MovementType::None;
  bool teamUPWin = false;
  bool killtoken = false;
  int playerrank = 0;
  int numberofturn = 0;
  eng::Ref<LudoBoxProperty> HomeAdventure;
  eng::Ref<eng::GameObject> WinnerCrown;
  eng::Ref<eng::Text> WinnerNumber;

  void GeneratePlayer(eng::GameObject* obj);
  void DisableplayerProfile();
  LudoPlayer* GetAutomaticMovementPlayer() const;
  void MOVE_Player();

  // The square of path step `step` (1 on): a step past the end reads the last square, so a
  // stray step from the wire never indexes past the path.
  LudoBoxProperty* PathSquare(int step) const;
  LudoBoxProperty* BaseSquare(int playerno) const;
  // Token number `playerno` (1 to 4), nullptr when the yard has none.
  LudoPlayer* Token(int playerno) const;
};
