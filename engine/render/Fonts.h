#pragma once
#include <string>

#include "engine/scene/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// The faces all text is drawn in: DejaVu Sans, regular and bold.
inline constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Measures text as drawing renders it, without a renderer (a screen sizes a bubble to its
// text). Its faces stay open until the program ends. Main thread only.
class Fonts {
 public:
  // Width and height of the rendered label: one line per line break, or wrapped at wrapWidth
  // (> 0); 0 by 0 for empty text or when no font can be opened.
  static Vec2 Measure(const std::string& text, int size, bool bold, int wrapWidth);

 private:
  static TTF_Font* get(int size, bool bold);
};

}  // namespace eng
