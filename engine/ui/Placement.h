#pragma once
#include "engine/scene/Math.h"
#include "engine/ui/Affine.h"

namespace eng {

class GameObject;
struct RectTransform;

// Where an object sits on the canvas: its rectangle as laid out in its parent (before its own
// scale and rotation), and the map from that layout space to the canvas, which carries the
// scale and rotation about the pivot of the object and of every ancestor. The roots fill the
// canvas {0, 0, canvas.w, canvas.h}.
struct Placement {
  Rect rect;
  Affine toScreen;

  static Placement Root(const RectTransform& t, Vec2 canvas);
  Placement Child(const RectTransform& t) const;
  // Walks up from the object to its root.
  static Placement Of(const GameObject& object, Vec2 canvas);

  // The canvas rectangle that bounds the object (exact when nothing is rotated).
  Rect screenRect() const;
  Vec2 screenCenter() const;
  bool Contains(Vec2 canvasPoint) const;
};

// The canvas the game draws on: the engine's when one runs, else the screen orientation's.
Vec2 CurrentCanvas();
// An object's rectangle on the canvas, scale about each pivot accumulated from the roots.
Rect ScreenRect(const GameObject& object);

}  // namespace eng
