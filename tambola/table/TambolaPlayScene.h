#pragma once

namespace eng {
class GameObject;
}

// The Tambola table scene ("TambolaPlay"), landscape: left slider, board or player list, the
// header with the ball strip, the ticket containers with their claim panels, the claim banner,
// the result screens and the exit popup.
void BuildTambolaPlay(eng::GameObject& root);
