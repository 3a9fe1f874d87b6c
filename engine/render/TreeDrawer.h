#pragma once
#include <string>

#include "engine/render/TextCache.h"
#include "engine/scene/Math.h"
#include "engine/ui/Align.h"
#include "engine/ui/Color.h"

namespace eng {

class GameObject;
class Image;
class InputField;
class Painter;
class SpriteCache;
class Text;
struct Placement;

// Draws one tree of UI objects in sibling order (later on top), objects with a sorting order as
// layers of their own (SortingLayers), skipping what is inactive or hidden by scale 0; opacity multiplies down the tree and scroll views clip their content.
class TreeDrawer {
 public:
  TreeDrawer(Painter& painter, SpriteCache& sprites, TextCache& texts)
      : painter_(painter), sprites_(sprites), texts_(texts) {}

  void Draw(GameObject& root, Vec2 canvas);

 private:
  void drawObject(GameObject& object, const Placement& at, float alpha);
  void drawComponents(GameObject& object, const Placement& at, float alpha);
  void drawImage(const Image& image, const Placement& at, Color c);
  void drawPanel(const Image& image, const Placement& at, Color c, bool standIn);
  void drawField(const InputField& field, const Placement& at, float alpha);
  void drawText(const Text& text, const Placement& at, Color c);
  // The layout rectangle the label took, or an empty one at the box's start.
  Rect drawLabel(const TextCache::Label* label, Align align, const Rect& box, const Placement& at, Color c);

  Painter& painter_;
  SpriteCache& sprites_;
  TextCache& texts_;
};

}  // namespace eng
