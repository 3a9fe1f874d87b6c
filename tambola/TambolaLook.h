#pragma once
#include <string>

#include "engine/scene/Math.h"
#include "engine/ui/Color.h"

namespace eng {
class GameObject;
}

// The Tambola screens' colours and the few builders they share, on top of the shell's widgets.
struct TambolaLook {
  static constexpr eng::Color Felt{18, 92, 70, 255};
  static constexpr eng::Color FeltDeep{10, 60, 46, 255};
  static constexpr eng::Color FeltLight{34, 122, 94, 255};
  static constexpr eng::Color Paper{255, 246, 222, 255};
  static constexpr eng::Color PaperBlank{236, 218, 178, 255};
  static constexpr eng::Color Ink{150, 30, 40, 255};
  static constexpr eng::Color Gold{246, 190, 58, 255};
  static constexpr eng::Color Dim{0, 0, 0, 150};

  // A sprite image child, not a tap target.
  static eng::GameObject* Picture(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                                  eng::Vec2 at, eng::Vec2 size);
  // A tappable sprite (the sprite is the button's own image).
  static eng::GameObject* PictureButton(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                                        eng::Vec2 at, eng::Vec2 size);
  // The chips pill "Coins" with its text "coinText".
  static eng::GameObject* CoinPill(eng::GameObject& parent, eng::Vec2 anchor, eng::Vec2 at);
  // A full-screen dimmed popup hidden at scale 0, with its box "BG" (also at scale 0 until opened).
  static eng::GameObject* Dialog(eng::GameObject& parent, const std::string& name, eng::Vec2 size);
  // The exit popup "ExitToLobby": `question` and the buttons "exitYes" and "exitNo".
  static eng::GameObject* ExitPopup(eng::GameObject& parent, const std::string& question);
  // A large sheet over the lobby, hidden at scale 0: its box "BG" with a title, the chips in
  // "BG/Coins/coinText" and a close button named `closeAction`.
  static eng::GameObject* Sheet(eng::GameObject& parent, const std::string& name, const std::string& title,
                                const std::string& closeAction);
  // The inactive template of a player row `width` wide: the picture under "ProfilePP" (child 0),
  // the name "UserName" (child 1).
  static eng::GameObject* PlayerRow(eng::GameObject& parent, float width);
  // Adds a copy of a PlayerRow template to a scrolling list's content `parent`, named
  // "PlayerUserProfle", showing `shownName` and the picture at `picURL`; the list holds still
  // while it grows and is back at its top after.
  static eng::GameObject* AddPlayerRow(eng::GameObject& rowTemplate, eng::GameObject& parent,
                                       const std::string& shownName, const std::string& picURL);
};
