#pragma once

namespace eng {
class GameObject;
}

// The online set-up screen "PlayOnlineScreen" (player count, colour, entry fee and prize) with
// OnlineController, and the computer set-up screen "ComputerScreen" (player count and colour)
// with ComputerScreenController; each added under `parent`, hidden.
eng::GameObject* BuildOnlineScreen(eng::GameObject& parent);
eng::GameObject* BuildComputerScreen(eng::GameObject& parent);
