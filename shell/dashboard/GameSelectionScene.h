#pragma once

namespace eng {
class GameObject;
}

// The dashboard "GameSelection" (portrait): the three game cards, the coin store and sign-out.
void BuildGameSelection(eng::GameObject& root);
