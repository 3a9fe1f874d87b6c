#pragma once

namespace eng {
class GameObject;
}
class GameManager;
class Players;

// What surrounds the board of "LudoPlay": the exit button and popup, the win and lose screens,
// the chat list and button, and the emoji picker and button. Returns the emoji button.
eng::GameObject* BuildMatchFrame(eng::GameObject& root, GameManager& gm, Players& own);
