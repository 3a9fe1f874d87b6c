#pragma once

namespace eng {
class GameObject;
}

// Adds the coin store under `parent` (the dashboard's popup layer): a full-screen cover, hidden
// at scale 0, holding the animated box "BG" with its scrolling list of chip packs and a close
// button. Returns the store object, which carries CoinStoreController.
eng::GameObject* BuildCoinStore(eng::GameObject& parent);
