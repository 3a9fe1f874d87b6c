#pragma once

namespace eng {
class GameObject;
}

// The play-with-friends set-up "PlayWithFriendsScreen" (room size, then create or join) with
// PlayWithFriendsController, added under `parent`, hidden.
eng::GameObject* BuildFriendsScreen(eng::GameObject& parent);
// The two private-room waiting screens, "PlayerFindingScreenCreate" with CreateSearchingPlayer
// and "PlayerFindingScreenJoin" with JoinSearchingPlayer, added under `parent`, hidden.
void BuildWaitingScreens(eng::GameObject& parent);
