#pragma once
#include <string>

#include "engine/scene/Math.h"
#include "engine/ui/Align.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LabelKey.h"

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
  // Kept by the drawing: this label's key in the text cache, remade when what it names changes.
  mutable LabelKey cacheKey;

  // The size the text takes when drawn: one line per line break, or wrapped at `width` (> 0).
  Vec2 PreferredSize(float width = 0) const;
  float preferredWidth() const { return PreferredSize().x; }

  void AddLook(LookHash& look) const override { look.Add(text, fontSize, alignment, bold, wrap, color); }
  std::shared_ptr<Component> Clone() const override { return CloneAs<Text>(*this); }
};

}  // namespace eng
