#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

class GS;
class SoundManager;

// The six prizes of a Tambola ticket and everything keyed on them: the claim key the server
// speaks, the stem of the claim buttons ("TopLine" + slot digit), the prize amount in GS, the
// prize clip and picture.
struct Prize {
  enum Id { EarlyFive, TopLine, MiddleLine, BottomLine, FourCorners, FullHouse, Count };

  Id id;
  const char* claim;       // "top"
  const char* buttonStem;  // "TopLine"
  const char* label;       // shown on the claim button and the banner
  std::string GS::*amount;
  std::string SoundManager::*clip;
  const char* picture;  // "Tambola/top_line"

  static const std::array<Prize, Count>& All();
  static const Prize* ByClaim(std::string_view claim);
  // "TopLine2" → the top line of slot 2; anything else (a slot outside 1..3 included) → none.
  struct Button {
    const Prize* prize;
    int slot;
  };
  static std::optional<Button> ByButton(std::string_view name);
  std::string ButtonName(int slot) const { return buttonStem + std::to_string(slot); }
};
