#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Align.h"

namespace eng {

// What names a rendered label in the text cache: the text, size, weight, wrap width and line
// alignment, with their hash. A label keeps its key and remakes it only when one of them changes.
struct LabelKey {
  std::string text;
  int size = 0;
  bool bold = false;
  int wrapWidth = 0;
  Align align = Align::Center;
  std::size_t hash = 0;

  // Sets the key (size held to 1..512, wrap width to 0 or more); false when it was already so.
  bool Set(std::string_view s, int fontSize, bool heavy, int wrap, Align a);
  bool operator==(const LabelKey& o) const {
    return hash == o.hash && size == o.size && bold == o.bold && wrapWidth == o.wrapWidth && align == o.align &&
           text == o.text;
  }
  struct Hasher {
    std::size_t operator()(const LabelKey& k) const { return k.hash; }
  };
};

}  // namespace eng
