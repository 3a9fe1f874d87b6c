#pragma once

namespace eng {
class GameObject;
}

// The Teen Patti lobby, landscape: the player's header, the Play Now and Variations choices, the
// variation chooser, the two table lists and the lobby's popups.
void BuildTeenPattiDashBoard(eng::GameObject& root);
