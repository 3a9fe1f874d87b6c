#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Color.h"

namespace eng {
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
  // The room between the avatar and the dice, and the smallest size a name shrinks to.
  static constexpr float kNameRoom = 96;
  static constexpr int kNameMinSize = 16;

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

  void Awake() override;
  void GeneRatePlayer();
  void Show_MSG(const std::string& msg);
  void ShowArrow(bool on);
  // Shows a player's name, in a smaller size when a long one would run under the dice.
  void ShowName(const std::string& name);
  // The dice component of the panel's dice button.
  LudoDice* dice() const;
  // The turn sound of the panel.
  void PlayTurnSound();

 private:
  eng::Routine CloseBubble(float width);
};
