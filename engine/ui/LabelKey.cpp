/*
 * Fills in a label's cache key and folds its fields into one hash, telling the caller whether
 * anything changed.
 */
#include "engine/ui/LabelKey.h"

#include <algorithm>

namespace eng {

bool LabelKey::Set(std::string_view s, int fontSize, bool heavy, int wrap, Align a) {
  fontSize = std::clamp(fontSize, 1, 512);
  wrap = std::max(wrap, 0);
  // Compared after the clamping, so asking for size 600 twice counts as unchanged the second time,
  // both being held as 512.
  if (hash != 0 && fontSize == size && heavy == bold && wrap == wrapWidth && a == align && s == text) return false;
  text = s;
  size = fontSize, bold = heavy, wrapWidth = wrap, align = a;
  std::size_t h = std::hash<std::string_view>{}(text);
  for (std::size_t part : {static_cast<std::size_t>(size), static_cast<std::size_t>(bold),
                           static_cast<std::size_t>(wrapWidth), static_cast<std::size_t>(align)})
    h = (h ^ part) * 0x100000001b3ull;
  hash = h | 1;  // never 0, which marks a key not set yet
  return true;
}

}  // namespace eng
