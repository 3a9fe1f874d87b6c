#pragma once
#include <array>

namespace eng {
class GameObject;
}

// Builds ticket slot `n` (1..3) under `parent`: the ticket card "Ticket<n>Object" with its three
// rows of nine cells, its buttons and dimming layer, and its claim panel "ClaimPanel<n>" to the
// right of the card. `animations` are the prize animations of the three slots, shared by every
// panel. Returns the slot object.
eng::GameObject* BuildTicketSlot(eng::GameObject& parent, int n, const std::array<eng::GameObject*, 3>& animations);
