#pragma once

namespace eng {
class GameObject;
}

// Adds the local set-up screen "LocalScreen" under `parent`, hidden, with its three panels
// (single or team-up, the single-play players, the team-up players) and LocalScreenController.
eng::GameObject* BuildLocalScreen(eng::GameObject& parent);
