#pragma once
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class FillMethod { None, Horizontal, Radial360 };

// A sprite from resources/ by path ("Dashboard/sound_on", no extension), tinted by its colour.
// Without a sprite it draws a filled, optionally rounded, rectangle of its colour: panels,
// backdrops and buttons look like that while they have no art.
class Image : public Graphic {
 public:
  Image() : Graphic(Color::White, true) {}
  explicit Image(std::string spritePath, Color c = Color::White) : Graphic(c, true), sprite(std::move(spritePath)) {}
  explicit Image(Color c) : Graphic(c, true) {}

  std::string sprite;
  FillMethod fill = FillMethod::None;
  // Share of the image shown (left to right, or clockwise from the top for radial), 0..1.
  float fillAmount = 1;
  bool fillClockwise = true;
  // Fit the sprite inside the rectangle keeping its proportions.
  bool preserveAspect = false;
  float cornerRadius = 0;

  // fillAmount held to 0..1 (a NaN counts as 0).
  float clampedFill() const;

  // Kept by the drawing: the outline and triangles of a panel or fill, with what they were made
  // from, so that they are made again only when the rectangle, radius or fill changes.
  struct Shape {
    Rect rect{};
    float radius = -1;
    FillMethod fill = FillMethod::None;
    float amount = 0;
    bool clockwise = true;
    std::vector<Vec2> outline, triangles;
  };
  mutable Shape shape;

  void AddLook(LookHash& look) const override {
    look.Add(sprite, color, fill, clampedFill(), fillClockwise, preserveAspect, cornerRadius);
  }
  std::shared_ptr<Component> Clone() const override { return CloneAs<Image>(*this); }
};

}  // namespace eng
