/*
 * Holds the prize table and the two lookups into it, by the server's claim key and by claim button
 * name.
 */
#include "tambola/claims/Prizes.h"

#include "core/GS.h"
#include "shell/sound/SoundManager.h"

// Built once on first use and kept until the program ends, so the pointers that ByClaim and
// ByButton return stay valid. Rows follow the Id enum, whose values index the per-prize arrays of
// the claim controllers.
const std::array<Prize, Prize::Count>& Prize::All() {
  static const std::array<Prize, Count> prizes = {{
      {EarlyFive, "early_five", "EarlyFive", "Early Five", &GS::ef, &SoundManager::EarlyFive, "Tambola/early_five"},
      {TopLine, "top", "TopLine", "Top Line", &GS::tl, &SoundManager::TopLine, "Tambola/top_line"},
      {MiddleLine, "middle", "MiddleLine", "Middle Line", &GS::ml, &SoundManager::MiddleLine, "Tambola/middle_line"},
      {BottomLine, "bottom", "BottomLine", "Bottom Line", &GS::bl, &SoundManager::BottomLine, "Tambola/bottom_line"},
      {FourCorners, "four_cor", "FourCornersLine", "Four Corners", &GS::fc, &SoundManager::FourCorners,
       "Tambola/4_corners"},
      {FullHouse, "full_house", "FullHouse", "Full House", &GS::fh, &SoundManager::FullHouse, "Tambola/ful_house"},
  }};
  return prizes;
}

const Prize* Prize::ByClaim(std::string_view claim) {
  for (const auto& prize : All())
    if (claim == prize.claim) return &prize;
  return nullptr;
}

std::optional<Prize::Button> Prize::ByButton(std::string_view name) {
  // Calling back() on an empty view is undefined, so this test comes first. "FourCornersLine3"
  // then gives the digit '3', the stem "FourCornersLine" and slot '3' - '0' = 3.
  if (name.empty()) return std::nullopt;
  const char digit = name.back();
  if (digit < '1' || digit > '3') return std::nullopt;
  name.remove_suffix(1);
  for (const auto& prize : All())
    if (name == prize.buttonStem) return Button{&prize, digit - '0'};
  return std::nullopt;
}
