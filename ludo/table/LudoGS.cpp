/*
 * Sets the timer, dice and start-flag values back on waking.
 */
#include "ludo/table/LudoGS.h"

void LudoGS::Awake() {
  totalSecond = 30;
  runningSecond = 0;
  lastdicenumber = 0;
  L_Counter = 0;
  IsGameStart = false;
}
