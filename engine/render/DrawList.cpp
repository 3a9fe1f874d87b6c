/*
 * Records drawing calls as commands and plays them back later, in whole or within an area.
 * Vertices and points sit in two shared arrays, and each Geometry or Lines command owns the run
 * added since the one before it, so shapes must be closed in the order they are filled. The same
 * commands can be hashed and measured without drawing, which is how the damage and backdrop code
 * tell what changed and where. Play and PlayWithin both end in play, so a command is drawn by the
 * same SDL calls either way.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/scene/LookHash.h"

namespace eng {

namespace {

bool sameClip(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

void setDrawColor(SDL_Renderer* renderer, Color c) {
  SDL_SetRenderDrawBlendMode(renderer, c.opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

// The tint stays on the texture after the draw, so each use in play sets it anew.
void tint(SDL_Texture* texture, Color c) {
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

void addRect(LookHash& h, const SDL_FRect& r) { h.Add(r.x, r.y, r.w, r.h); }

// The pixel box around points, with a little to spare on each side.
class Extent {
 public:
  void Add(SDL_FPoint p) {
    lo_ = {std::min(lo_.x, p.x), std::min(lo_.y, p.y)};
    hi_ = {std::max(hi_.x, p.x), std::max(hi_.y, p.y)};
  }
  void Add(const SDL_FRect& r) {
    Add(SDL_FPoint{r.x, r.y});
    Add(SDL_FPoint{r.x + r.w, r.y + r.h});
  }
  // A rectangle turned by `degrees` about its centre.
  void AddTurned(const SDL_FRect& r, double degrees) {
    // Turns the four corners and takes the box around them. A 100 by 20 rectangle centred on (50,
    // 10) and turned by 90 degrees spans x 40 to 60 and y -40 to 60.
    double rad = degrees * M_PI / 180, cs = std::cos(rad), sn = std::sin(rad);
    double cx = r.x + r.w / 2.0, cy = r.y + r.h / 2.0;
    for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
      double x = dx * r.w / 2.0, y = dy * r.h / 2.0;
      Add(SDL_FPoint{static_cast<float>(cx + x * cs - y * sn), static_cast<float>(cy + x * sn + y * cs)});
    }
  }
  SDL_Rect Rounded() const {
    // Without points the bounds are still inverted, and the box is empty rather than huge.
    if (!(lo_.x <= hi_.x && lo_.y <= hi_.y)) return {};
    // Rounds outward, then adds the spare: a span from 10.2 to 19.5 becomes 8 to 22, a width of
    // 14.
    int x0 = pixel(std::floor(lo_.x)) - kSpare, y0 = pixel(std::floor(lo_.y)) - kSpare;
    int x1 = pixel(std::ceil(hi_.x)) + kSpare, y1 = pixel(std::ceil(hi_.y)) + kSpare;
    return {x0, y0, x1 - x0, y1 - y0};
  }

 private:
  // Rounding and SDL's rotated copies may reach past the exact span.
  static constexpr int kSpare = 2;
  // Far off the canvas is as good as anywhere off it (and a float that large is no int).
  static int pixel(float v) { return static_cast<int>(v > -1e6f ? (v < 1e6f ? v : 1e6f) : -1e6f); }

  // Inverted infinities let the first point set both ends without a special case.
  SDL_FPoint lo_{INFINITY, INFINITY}, hi_{-INFINITY, -INFINITY};
};

}  // namespace

// The vectors keep their capacity, so a list reused from frame to frame seldom allocates. The run
// starts must go back to 0 together with the arrays they index.
void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
  points_.clear();
  geometryStart_ = linesStart_ = 0;
  clipped_ = false;
}

void DrawList::SetClip(const SDL_Rect* clip) {
  clipped_ = clip != nullptr;
  clip_ = clip ? *clip : SDL_Rect{};
}

// Stamps the current clip on the command, so a later SetClip leaves it alone. The reference holds
// only until the next add, which may move the vector.
DrawList::Command& DrawList::add(Op op, SDL_Texture* texture, Color c) {
  Command& command = commands_.emplace_back();
  command.op = op, command.texture = texture, command.colour = c;
  command.clipped = clipped_, command.clip = clip_;
  return command;
}

void DrawList::Fill(const SDL_FRect& r, Color c) { add(Op::Fill, nullptr, c).dst = r; }

// Takes every vertex added since the last Geometry: with the start at 6 and 12 vertices stored,
// the command gets first 6 and count 6, and the next run starts at 12.
void DrawList::Geometry(SDL_Texture* texture, Color c) {
  auto end = static_cast<std::uint32_t>(vertices_.size());
  Command& command = add(Op::Geometry, texture, c);
  command.first = geometryStart_, command.count = end - geometryStart_;
  geometryStart_ = end;
}

void DrawList::Lines(Color c) {
  auto end = static_cast<std::uint32_t>(points_.size());
  Command& command = add(Op::Lines, nullptr, c);
  command.first = linesStart_, command.count = end - linesStart_;
  linesStart_ = end;
}

void DrawList::Copy(SDL_Texture* texture, const SDL_FRect& r, Color c, double angle, SDL_RendererFlip flip) {
  Command& command = add(Op::Copy, texture, c);
  command.dst = r, command.angle = angle, command.flip = flip;
}

void DrawList::Play(SDL_Renderer* renderer, std::size_t from, std::size_t to) const {
  bool clipped = false;
  SDL_Rect clip{};
  SDL_RenderSetClipRect(renderer, nullptr);
  for (std::size_t i = from; i < to && i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    // The clip is set again only when it differs from the one in force, as neighbouring commands
    // often share it.
    if (c.clipped != clipped || (c.clipped && !sameClip(c.clip, clip))) {
      clipped = c.clipped, clip = c.clip;
      SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    }
    play(renderer, c);
  }
}

void DrawList::play(SDL_Renderer* renderer, const Command& c) const {
  switch (c.op) {
    case Op::Fill:
      setDrawColor(renderer, c.colour);
      SDL_RenderFillRectF(renderer, &c.dst);
      break;
    case Op::Geometry:
      // A tint left on the texture by an earlier Copy would multiply into the vertex colours,
      // hence the reset to white.
      if (c.texture)
        tint(c.texture, Color::White);  // the vertex colour carries the tint
      else
        setDrawColor(renderer, c.colour);
      SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.first, static_cast<int>(c.count), nullptr, 0);
      break;
    case Op::Lines:
      setDrawColor(renderer, c.colour);
      SDL_RenderDrawLinesF(renderer, points_.data() + c.first, static_cast<int>(c.count));
      break;
    case Op::Copy:
      tint(c.texture, c.colour);
      // ClipExact tests the same angle and flip as this choice; the two conditions have to change
      // together.
      if (c.angle == 0 && c.flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer, c.texture, nullptr, &c.dst);
      else
        SDL_RenderCopyExF(renderer, c.texture, nullptr, &c.dst, c.angle, nullptr, c.flip);
      break;
  }
}

std::uint64_t DrawList::Hash(std::size_t to) const {
  LookHash h;
  for (std::size_t i = 0; i < to && i < commands_.size(); ++i) addTo(h, commands_[i]);
  return h.value();
}

std::uint64_t DrawList::CommandHash(std::size_t i) const {
  LookHash h;
  addTo(h, commands_[i]);
  return h.value();
}

// Hashes the vertices and points themselves, not where their run starts, so a shape looks the same
// when commands before it come or go. Textures count by address, so new pixels in the same texture
// do not alter the hash. A new field of Command that affects the picture must be added here, or
// its changes go unnoticed.
void DrawList::addTo(LookHash& h, const Command& c) const {
  h.Add(c.op, reinterpret_cast<std::uintptr_t>(c.texture), c.colour, c.flip, c.clipped);
  addRect(h, c.dst);
  h.Add(static_cast<float>(c.angle));
  if (c.clipped) h.Add(c.clip.x, c.clip.y, c.clip.w, c.clip.h);
  if (c.op == Op::Geometry)
    for (std::uint32_t v = c.first; v < c.first + c.count; ++v) {
      const SDL_Vertex& x = vertices_[v];
      h.Add(x.position.x, x.position.y, x.tex_coord.x, x.tex_coord.y);
      h.Add(Color{x.color.r, x.color.g, x.color.b, x.color.a});
    }
  if (c.op == Op::Lines)
    for (std::uint32_t p = c.first; p < c.first + c.count; ++p) h.Add(points_[p].x, points_[p].y);
}

SDL_Rect DrawList::Bounds(std::size_t i) const {
  const Command& c = commands_[i];
  Extent e;
  switch (c.op) {
    case Op::Fill: e.Add(c.dst); break;
    case Op::Copy:
      if (c.angle == 0)
        e.Add(c.dst);
      else
        e.AddTurned(c.dst, c.angle);
      break;
    case Op::Geometry:
      for (std::uint32_t v = c.first; v < c.first + c.count; ++v) e.Add(vertices_[v].position);
      break;
    case Op::Lines:
      for (std::uint32_t p = c.first; p < c.first + c.count; ++p) e.Add(points_[p]);
      break;
  }
  SDL_Rect box = e.Rounded();
  // A command clipped away entirely gets an empty box, which intersects nothing and so is skipped
  // by PlayWithin.
  if (c.clipped && !SDL_IntersectRect(&box, &c.clip, &box)) return {};
  return box;
}

// On false, Damage grows a redrawn rectangle until it holds the whole command. Lines and plain
// copies give false; turned or flipped copies give true.
bool DrawList::ClipExact(std::size_t i) const {
  const Command& c = commands_[i];
  return c.op == Op::Fill || c.op == Op::Geometry || (c.op == Op::Copy && (c.angle != 0 || c.flip != SDL_FLIP_NONE));
}

void DrawList::PlayWithin(SDL_Renderer* renderer, std::size_t from, std::size_t to, const SDL_Rect& area) const {
  for (std::size_t i = from; i < to && i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    // Without a clip of its own the command is held to the area; otherwise to the overlap of both.
    // A clip over x 0 to 100 and an area over 80 to 200 leave 80 to 100.
    SDL_Rect box = Bounds(i), clip = area;
    if (!SDL_HasIntersection(&box, &area)) continue;
    if (c.clipped && !SDL_IntersectRect(&c.clip, &area, &clip)) continue;
    SDL_RenderSetClipRect(renderer, &clip);
    play(renderer, c);
  }
  // Lifts the last command's clip so that it does not cut what is drawn next.
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace eng
