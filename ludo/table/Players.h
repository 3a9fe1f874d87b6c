#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Color.h"
#include "ludo/table/LudoTableContext.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class LudoHomeController;
class LudoDice;

// A seat panel beside the board: name, dice, turn-timer ring, turn arrow, auto-play button,
// chat bubble and emoji. P1 is always the user's own.
class Players : public eng::Component {
 public:
  static constexpr double kBubbleSeconds = 2;
  // A name shrinks to this size on one line before it takes two lines, and to kNameMinSize on
  // two; the set-up screen's longest name fits at that.
  static constexpr int kNameLineMinSize = 18;
  static constexpr int kNameMinSize = 14;
  // The states of the panel's animator.
  static constexpr char kIdle[] = "Idle";
  static constexpr char kProfileTurn[] = "ProfileTurn";

  TableRef table;
  eng::Ref<eng::Text> UserName;
  int SeatIndex = 0;
  std::string tokenColor;
  std::string PlayerID;
  eng::Ref<eng::Image> PlayerBG;
  eng::Ref<eng::Button> Dice;
  bool LowRatio = false;
  eng::Ref<LudoHomeController> PlayerHome;
  eng::Ref<eng::GameObject> Arrow;
  eng::Ref<eng::GameObject> autobutton;
  eng::Ref<eng::Image> chatmsgBG;
  float padding = 20;
  eng::RoutineId _courotain_ChatMSG_POP = 0;
  eng::Ref<eng::Image> mainBg, innerBg, token, msgBox;
  eng::Ref<eng::Image> timerFill;
  eng::Ref<eng::Text> BubbleText;
  eng::Ref<eng::GameObject> EmojiShow;
  eng::Color light, dark;
  eng::Ref<eng::Animator> animator;

  void GeneRatePlayer();
  void Show_MSG(const std::string& msg);
  // The panel in the colour of its seat: 0 red, 1 green, 2 yellow, 3 blue; any other seat keeps
  // its colour.
  void ChangeColor();
  void ShowArrow(bool on);
  // The highlight of a dice the user may roll: the first child of the dice ground.
  void ShowGlow(bool on);
  // No turn here: the dice stopped, hidden and not the user's, ring, glow and arrow off.
  void EndTurn();
  // Shows a player's name whole in its place between the picture and the dice: smaller, and
  // on two lines, when it is long.
  void ShowName(const std::string& name);
  // The dice component of the panel's dice button.
  LudoDice* dice() const;
  // The turn sound of the panel.
  void PlayTurnSound();

 private:
  eng::Routine CloseBubble(float width);
};
