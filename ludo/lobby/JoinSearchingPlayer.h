#pragma once
#include "ludo/lobby/RoomWaitingScreen.h"

// The waiting screen of a player who joined a friend's private room, filled from the server's
// seat answer until the game starts. One per lobby scene, on "PlayerFindingScreenJoin".
class JoinSearchingPlayer : public RoomWaitingScreen {
 public:
  static inline JoinSearchingPlayer* Inst = nullptr;

  void Awake() override;
  void OnDestroy() override;
};
