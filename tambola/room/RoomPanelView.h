#pragma once

namespace eng {
class GameObject;
}

class TambolaGameManager;

// Builds the private-room panel "CreateJoin" under the lobby: its choice of creating or joining,
// the create and join popups with their ticket radios (whose fee labels the lobby fills), the
// waiting screen, the end-game confirmation, the alert and the two notifications. Returns the
// panel, which carries TambolaCreateJoinController.
eng::GameObject* BuildRoomPanel(eng::GameObject& lobby, TambolaGameManager& manager);
