#pragma once

namespace eng {
class GameObject;
}

// The Tambola lobby scene ("TambolaDashBoard"), landscape: the player's profile and chips, the
// three ways to play, the ticket offers, the private-room panel, settings, statistics, the
// alert, not-enough-chips and exit popups.
void BuildTambolaDashBoard(eng::GameObject& root);
