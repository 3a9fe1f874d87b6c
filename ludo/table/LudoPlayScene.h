#pragma once

namespace eng {
class GameObject;
}

// The Ludo match screen "LudoPlay": the board with its squares and yards, the four seat panels
// P1..P4 and the match controllers.
void BuildLudoPlay(eng::GameObject& root);
