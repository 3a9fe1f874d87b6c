#pragma once

namespace eng {
class GameObject;
}

// The scene "LudoDashBoard": the lobby with its header and the four ways to play, every set-up
// and waiting screen, the settings, statistics, exit, chips and alert popups, and the
// invitation screens.
void BuildLudoDashBoard(eng::GameObject& root);
