#pragma once

namespace eng {
class SceneManager;
}

// Every scene of the app by name.
void RegisterScenes(eng::SceneManager& scenes);
