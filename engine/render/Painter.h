#pragma once
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "engine/scene/Math.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Color.h"

namespace eng {

// Drawing primitives, shapes given in layout space with the map to the canvas, recorded into
// a draw list. Opaque rectangles go without blending; clip rectangles nest, and what lies wholly
// outside the clip is not recorded at all.
class Painter {
 public:
  // Starts a new frame's list.
  void Begin();
  const DrawList& list() const { return list_; }

  void FillRect(const Rect& local, const Affine& toScreen, Color c);
  // Triangles (three points each); with a texture, `uvRect` is the layout rectangle that the
  // whole texture covers.
  void Triangles(const std::vector<Vec2>& triangles, const Affine& toScreen, Color c,
                 SDL_Texture* texture = nullptr, const Rect& uvRect = {});
  void Outline(const std::vector<Vec2>& loop, const Affine& toScreen, Color c);
  // A texture stretched over a layout rectangle.
  void Texture(SDL_Texture* texture, const Rect& local, const Affine& toScreen, Color c);

  // Narrows drawing to a canvas rectangle (within the current clip); false when nothing is left.
  bool PushClip(const Rect& screen);
  void PopClip();

 private:
  // Whether a canvas box lies wholly outside the clip (with a pixel to spare for rounding).
  bool outsideClip(float x0, float y0, float x1, float y1) const;

  DrawList list_;
  std::vector<SDL_Rect> clips_;
};

}  // namespace eng
