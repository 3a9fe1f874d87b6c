/*
 * Holds the picture paths and turn values that the dice, the yards and the match controller reach
 * through the table's looks().
 */
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

// The Ludo scene's pictures (resource paths) and dice-timer values.
class LudoGS : public eng::Component {
 public:
  std::string StoreRoomName;
  int Player_member = 3;
  bool ISWinner = false;
  bool IsGameStart = false;
  int WinnerId = 0;
  // By index: 0 blue, 1 red, 2 green, 3 yellow.
  std::vector<std::string> Token_image = {"Play/token_blue", "Play/token_red", "Play/token_green",
                                          "Play/token_yellow"};
  std::string AutoOn = "Play/auto_on";
  std::string AutoOff = "Play/auto_off";
  // Face v is at index v - 1, so the order must follow the dice values.
  std::vector<std::string> dice_image = {"Play/dice_1", "Play/dice_2", "Play/dice_3",
                                         "Play/dice_4", "Play/dice_5", "Play/dice_6"};
  // Shown in this order and repeated while the dice rolls.
  std::vector<std::string> dice_anim = {"Play/dice_roll_0", "Play/dice_roll_1", "Play/dice_roll_2",
                                        "Play/dice_roll_3"};
  std::string ReloadDice = "Play/dice_ready";
  // A rejoin replaces this with the turn length from the snapshot.
  float totalSecond = 30;
  float runningSecond = 0;
  int lastdicenumber = 0;
  int L_Counter = 0;
  bool APP_Pause = false;
  char trim_char_arry[1] = {'"'};

  void Awake() override;
};
