/*
 * Turns shapes in layout coordinates into DrawList commands in canvas pixels, applying the affine
 * map on the way. Axis-aligned rectangles become plain fills or copies, the others triangles or
 * rotated copies. Fills, triangles and upright copies that lie wholly outside the current clip are
 * dropped before recording. Nested clips form a stack whose top is mirrored into the list, so each
 * PushClip needs a matching PopClip.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

bool axisAligned(const Affine& m) { return m.b == 0 && m.c == 0; }

// The canvas rectangle of a layout rectangle under an axis-aligned map, with any mirroring.
SDL_FRect mapped(const Rect& r, const Affine& m, SDL_RendererFlip& flip) {
  SDL_FRect out{m.a * r.x + m.tx, m.d * r.y + m.ty, m.a * r.w, m.d * r.h};
  flip = SDL_FLIP_NONE;
  // A mirroring map yields a negative size: x 50 with w -20 becomes x 30 with w 20 and a
  // horizontal flip.
  if (out.w < 0) {
    out.x += out.w, out.w = -out.w;
    flip = static_cast<SDL_RendererFlip>(flip | SDL_FLIP_HORIZONTAL);
  }
  if (out.h < 0) {
    out.y += out.h, out.h = -out.h;
    flip = static_cast<SDL_RendererFlip>(flip | SDL_FLIP_VERTICAL);
  }
  return out;
}

}  // namespace

bool Painter::outsideClip(float x0, float y0, float x1, float y1) const {
  if (clips_.empty()) return false;
  const SDL_Rect& c = clips_.back();
  // Leaves a pixel of slack on each side: with a clip starting at x 100, a shape ending at 99 is
  // dropped and one ending at 99.5 is kept.
  return x1 + 1 <= static_cast<float>(c.x) || y1 + 1 <= static_cast<float>(c.y) ||
         x0 - 1 >= static_cast<float>(c.x + c.w) || y0 - 1 >= static_cast<float>(c.y + c.h);
}

void Painter::Begin() {
  list_.Clear();
  clips_.clear();
}

void Painter::FillRect(const Rect& local, const Affine& m, Color c) {
  if (!axisAligned(m)) {
    Triangles({{local.x, local.y}, {local.x + local.w, local.y}, {local.x + local.w, local.y + local.h},
               {local.x, local.y}, {local.x + local.w, local.y + local.h}, {local.x, local.y + local.h}},
              m, c);
    return;
  }
  SDL_RendererFlip flip;
  SDL_FRect r = mapped(local, m, flip);
  if (outsideClip(r.x, r.y, r.x + r.w, r.y + r.h)) return;
  list_.Fill(r, c);
}

void Painter::Triangles(const std::vector<Vec2>& triangles, const Affine& m, Color c, SDL_Texture* texture,
                        const Rect& uv) {
  if (triangles.empty()) return;
  Vec2 low = m.Apply(triangles.front()), high = low;
  for (Vec2 p : triangles) {
    Vec2 s = m.Apply(p);
    low = {std::min(low.x, s.x), std::min(low.y, s.y)}, high = {std::max(high.x, s.x), std::max(high.y, s.y)};
  }
  // Must come before the first Vertex call: vertices pushed without a closing Geometry would end
  // up in the next command's range.
  if (outsideClip(low.x, low.y, high.x, high.y)) return;
  SDL_Color colour{c.r, c.g, c.b, c.a};
  for (Vec2 p : triangles) {
    Vec2 s = m.Apply(p);
    // Texture coordinates come from the unmapped point: with uv.x 10 and uv.w 40, a p.x of 30
    // gives 0.5. A side of zero length gives 0 instead of a division by zero.
    SDL_FPoint t{uv.w != 0 ? (p.x - uv.x) / uv.w : 0, uv.h != 0 ? (p.y - uv.y) / uv.h : 0};
    list_.Vertex({{s.x, s.y}, colour, t});
  }
  list_.Geometry(texture, c);
}

void Painter::Outline(const std::vector<Vec2>& loop, const Affine& m, Color c) {
  if (loop.size() < 2) return;
  for (Vec2 p : loop) {
    Vec2 s = m.Apply(p);
    list_.Point({s.x, s.y});
  }
  // SDL draws an open strip, so the first point is repeated to close the loop.
  Vec2 start = m.Apply(loop.front());
  list_.Point({start.x, start.y});
  list_.Lines(c);
}

void Painter::Texture(SDL_Texture* texture, const Rect& local, const Affine& m, Color c) {
  if (axisAligned(m)) {
    SDL_RendererFlip flip;
    SDL_FRect r = mapped(local, m, flip);
    if (outsideClip(r.x, r.y, r.x + r.w, r.y + r.h)) return;
    list_.Copy(texture, r, c, 0, flip);
    return;
  }
  // Rotated: the rectangle keeps its scaled size and turns about its own centre.
  Vec2 centre = m.Apply({local.x + local.w / 2, local.y + local.h / 2});
  Vec2 s = m.scale();
  SDL_FRect r{centre.x - local.w * s.x / 2, centre.y - local.h * s.y / 2, local.w * s.x, local.h * s.y};
  // The bounds of a turned copy are not worked out, so it is recorded without a clip test and left
  // to the clip applied when the list is played.
  list_.Copy(texture, r, c, m.rotation());
}

bool Painter::PushClip(const Rect& screen) {
  // Rounds outwards so that partly covered pixels stay inside: x 10.6 with w 5 reaches 15.6, so
  // the clip runs from 10 to 16 and is 6 wide.
  SDL_Rect r{static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)),
             static_cast<int>(std::ceil(screen.x + screen.w) - std::floor(screen.x)),
             static_cast<int>(std::ceil(screen.y + screen.h) - std::floor(screen.y))};
  r.w = std::max(r.w, 0), r.h = std::max(r.h, 0);
  // Cutting each clip to the one around it means only the top of the stack ever has to be applied.
  // An empty result is pushed as well, so PopClip stays balanced even when this returns false.
  if (!clips_.empty() && !SDL_IntersectRect(&clips_.back(), &r, &r)) r = {0, 0, 0, 0};
  clips_.push_back(r);
  list_.SetClip(&r);
  return r.w > 0 && r.h > 0;
}

void Painter::PopClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  list_.SetClip(clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace eng
