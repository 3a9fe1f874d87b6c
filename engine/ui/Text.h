#pragma once
#include <string>

#include "engine/ui/Align.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A UTF-8 label drawn with DejaVu Sans, word-wrapped inside its rectangle. Not a raycast
// target unless asked, so a label never steals the tap from the button under it.
class Text : public Graphic {
 public:
  Text() : Graphic(Color::Black, false) {}
  explicit Text(std::string s, int size = 28, Color c = Color::Black, Align align = Align::Center)
      : Graphic(c, false), text(std::move(s)), fontSize(size), alignment(align) {}

  std::string text;
  int fontSize = 28;
  Align alignment = Align::Center;
  bool bold = false;
  bool wrap = true;

  void AddLook(LookHash& look) const override { look.Add(text, fontSize, alignment, bold, wrap, color); }
  std::shared_ptr<Component> Clone() const override { return CloneAs<Text>(*this); }
};

}  // namespace eng
