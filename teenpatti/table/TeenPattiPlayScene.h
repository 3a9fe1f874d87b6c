#pragma once

namespace eng {
class GameObject;
}

// The Teen Patti table, landscape: the felt with the deck, the pot and the centre message, five
// seats round it (the player's own at the bottom), the footer with the player's chips and the
// action bar, the See button, and the side-show and leave popups.
void BuildTeenPattiPlay(eng::GameObject& root);
