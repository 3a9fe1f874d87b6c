/*
 * Turns a tree of UI objects into painter calls. Draw hands each layer to drawObject, which draws
 * the object's own components and then recurses into its children, passing placement and opacity
 * down. Textures come from the sprite and text caches, and cut or rounded shapes are kept on the
 * image between frames. Clips form a stack on the painter, so each push needs its pop on every way
 * out.
 */
#include "engine/render/TreeDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/render/Polygon.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EnabledComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Placement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

constexpr float kFieldInset = 12;
constexpr float kCaretWidth = 2;

// The largest rectangle of the sprite's proportions centred in the box.
Rect fitted(const Rect& box, int w, int h) {
  if (w <= 0 || h <= 0 || box.w <= 0 || box.h <= 0) return box;
  // The smaller ratio fits both ways: a 50 by 50 sprite in a 200 by 100 box has ratios 4 and 2, so
  // it is drawn 100 by 100, moved 50 to the right.
  float s = std::min(box.w / static_cast<float>(w), box.h / static_cast<float>(h));
  float fw = static_cast<float>(w) * s, fh = static_cast<float>(h) * s;
  return {box.x + (box.w - fw) / 2, box.y + (box.h - fh) / 2, fw, fh};
}

// The triangles of the image's visible share of an outline drawn in rectangle r. Whole panels
// go in slices; fills and textures keep the fan they were drawn with, whose cut edge and texture
// coordinates come out of the rasteriser exactly as before.
Polygon::Points filledPart(const Image& image, const Polygon::Points& outline, const Rect& r, bool textured) {
  float f = image.clampedFill();
  switch (image.fill) {
    case FillMethod::Horizontal: return Polygon::Fan(Polygon::ClipRight(outline, r.x + r.w * f));
    case FillMethod::Radial360:
      return Polygon::RadialFan(outline, {r.x + r.w / 2, r.y + r.h / 2}, f, image.fillClockwise);
    case FillMethod::None: break;
  }
  return textured ? Polygon::Fan(outline) : Polygon::Slices(outline);
}

// The image's outline and triangles in rectangle r, made again only when what shapes them
// changed since the last frame.
const Image::Shape& shapeOf(const Image& image, const Rect& r, float radius, bool textured) {
  // The shape lives on the image, so the reference returned shows new values once the same image
  // is asked for with another rectangle or radius.
  Image::Shape& s = image.shape;
  float amount = image.clampedFill();
  if (s.rect == r && s.radius == radius && s.fill == image.fill && s.amount == amount &&
      s.clockwise == image.fillClockwise)
    return s;
  s.rect = r, s.radius = radius, s.fill = image.fill, s.amount = amount, s.clockwise = image.fillClockwise;
  s.outline = Polygon::RoundedRect(r, radius);
  s.triangles = filledPart(image, s.outline, r, textured);
  return s;
}

Color darker(Color c) { return c * Color{150, 150, 150, 255}; }

}  // namespace

void TreeDrawer::Draw(GameObject& root, Vec2 canvas) {
  if (auto* group = EnabledComponent<LayoutGroup>(root)) group->Arrange({0, 0, canvas.x, canvas.y});
  for (const auto& layer : SortingLayers(root, canvas)) {
    // A push that returns false still has to be popped, or the clips of the following layers would
    // be off by one.
    if (layer.clipped && !painter_.PushClip(layer.clip)) {
      painter_.PopClip();
      continue;
    }
    drawObject(*layer.object, layer.at, layer.alpha);
    if (layer.clipped) painter_.PopClip();
  }
}

void TreeDrawer::drawObject(GameObject& object, const Placement& at, float alpha) {
  // Only the object's own flag is tested: inside a layer the walk reaches it through parents that
  // passed this same test.
  if (!object.activeSelf() || object.destroyed() || object.rect().hidden()) return;
  alpha *= std::clamp(object.alpha, 0.0f, 1.0f);
  if (!(alpha > 0)) return;
  // Drawn before the clip is pushed, so what a scroll view's own object shows is not cut by it.
  drawComponents(object, at, alpha);
  bool clips = EnabledComponent<ScrollView>(object) != nullptr;
  if (clips && !painter_.PushClip(at.screenRect())) {
    painter_.PopClip();
    return;
  }
  for (auto& child : object.children()) {
    if (child->destroyed()) continue;
    if (auto* group = EnabledComponent<LayoutGroup>(*child)) group->Arrange(at.rect);
    if (!child->sortingOrder) drawObject(*child, at.Child(child->rect()), alpha);  // else drawn as its own layer
  }
  if (clips) painter_.PopClip();
}

void TreeDrawer::drawComponents(GameObject& object, const Placement& at, float alpha) {
  // The tint of a button colours the images and texts on the same object, not those of its
  // children and not an input field.
  auto* button = EnabledComponent<Button>(object);
  Color tint = button ? button->tint() : Color::White;
  for (auto& c : object.components()) {
    if (!c->enabled() || c->destroyed()) continue;
    if (auto* image = dynamic_cast<Image*>(c.get())) {
      drawImage(*image, at, (image->color * tint).Faded(alpha));
    } else if (auto* text = dynamic_cast<Text*>(c.get())) {
      drawText(*text, at, (text->color * tint).Faded(alpha));
    } else if (auto* field = dynamic_cast<InputField*>(c.get())) {
      drawField(*field, at, alpha);
    }
  }
}

void TreeDrawer::drawImage(const Image& image, const Placement& at, Color c) {
  if (c.a == 0) return;
  const SpriteCache::Sprite* sprite = image.sprite.empty() ? nullptr : sprites_.Get(image.sprite);
  if (!sprite) {
    drawPanel(image, at, c, !image.sprite.empty());
    return;
  }
  Rect r = image.preserveAspect ? fitted(at.rect, sprite->w, sprite->h) : at.rect;
  if (image.fill == FillMethod::None)
    painter_.Texture(sprite->texture, r, at.toScreen, c);
  else
    painter_.Triangles(shapeOf(image, r, 0, true).triangles, at.toScreen, c, sprite->texture, r);
}

// A panel of the image's colour; a stand-in for missing art also gets a rounded edge and a
// thin border, so that it reads as a placeholder rather than a flat block.
void TreeDrawer::drawPanel(const Image& image, const Placement& at, Color c, bool standIn) {
  const Rect& r = at.rect;
  float radius = image.cornerRadius;
  // A 100 by 24 box gets radius 6, a 200 by 80 box the full 10.
  if (standIn && radius <= 0) radius = std::min(10.0f, std::min(r.w, r.h) / 4);
  if (radius <= 0 && image.fill == FillMethod::None && !standIn) {
    painter_.FillRect(r, at.toScreen, c);
    return;
  }
  const Image::Shape& shape = shapeOf(image, r, radius, false);
  if (radius <= 0 && image.fill == FillMethod::None)
    painter_.FillRect(r, at.toScreen, c);
  else
    painter_.Triangles(shape.triangles, at.toScreen, c);
  if (standIn) painter_.Outline(shape.outline, at.toScreen, darker(c));
}

void TreeDrawer::drawField(const InputField& field, const Placement& at, float alpha) {
  Rect box{at.rect.x + kFieldInset, at.rect.y, std::max(0.0f, at.rect.w - 2 * kFieldInset), at.rect.h};
  bool empty = field.text.empty();
  Color colour = (empty ? field.placeholderColor : field.textColor).Faded(alpha);
  const std::string& shown = empty ? field.placeholder : field.displayText();
  if (!painter_.PushClip(at.screenRect())) {
    painter_.PopClip();
    return;
  }
  // Text longer than the box shows its end, where the typing is.
  Align align = field.alignment;
  const TextCache::Label* label = shown.empty() ? nullptr : texts_.Get(shown, field.fontSize, false, 0, align);
  // In a box 176 wide, a label of 220 set to the right starts 44 before the box, so its end stays
  // in view.
  if (label && static_cast<float>(label->w) > box.w) {
    align = RightOf(align);
    label = texts_.Get(shown, field.fontSize, false, 0, align);
  }
  Rect drawn = drawLabel(label, align, box, at, colour);
  if (field.isFocused()) {
    // An empty field places the caret by its alignment, not after the placeholder; otherwise the
    // caret follows the label. For overflowing text that is just past the inset box, where the
    // clip of the whole field still shows it.
    float x = empty ? box.x + (box.w - kCaretWidth) * AlignX(field.alignment) : drawn.x + drawn.w;
    float h = static_cast<float>(field.fontSize);
    painter_.FillRect({x, box.y + (box.h - h) / 2, kCaretWidth, h}, at.toScreen, field.textColor.Faded(alpha));
  }
  painter_.PopClip();
}

void TreeDrawer::drawText(const Text& text, const Placement& at, Color c) {
  if (text.text.empty() || c.a == 0) return;
  // Width 0 stands for no wrapping, so a wrapping text in a box narrower than 1 gets 1 instead.
  int wrapWidth = text.wrap ? std::max(1, static_cast<int>(std::floor(at.rect.w))) : 0;
  text.cacheKey.Set(text.text, text.fontSize, text.bold, wrapWidth, text.alignment);
  drawLabel(texts_.Get(text.cacheKey), text.alignment, at.rect, at, c);
}

Rect TreeDrawer::drawLabel(const TextCache::Label* label, Align align, const Rect& box, const Placement& at, Color c) {
  Rect none{box.x, box.y, 0, 0};
  if (!label || c.a == 0) return none;
  float w = static_cast<float>(label->w), h = static_cast<float>(label->h);
  // A label 80 wide in a box of 200 with a horizontal factor of 0.5 starts 60 in. One larger than
  // the box gets a negative offset and sticks out.
  Rect r{box.x + (box.w - w) * AlignX(align), box.y + (box.h - h) * AlignY(align), w, h};
  painter_.Texture(label->texture, r, at.toScreen, c);
  return r;
}

}  // namespace eng
