/*
 * Registers the friend's waiting screen in Inst before the base class wakes.
 */
#include "ludo/lobby/JoinSearchingPlayer.h"

void JoinSearchingPlayer::Awake() {
  Inst = this;
  RoomWaitingScreen::Awake();
}

void JoinSearchingPlayer::OnDestroy() {
  // If a newer screen has already taken Inst, it keeps it.
  if (Inst == this) Inst = nullptr;
}
