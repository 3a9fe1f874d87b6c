#pragma once
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/ui/Color.h"

namespace eng {

class LookHash;

// One frame's drawing as a list of SDL calls in canvas pixels, recorded first and played after,
// so that the renderer can see the whole frame before it touches a pixel (BackdropCache).
class DrawList {
 public:
  enum class Op : std::uint8_t { Fill, Geometry, Lines, Copy };
  struct Command {
    Op op = Op::Fill;
    SDL_Texture* texture = nullptr;
    Color colour;
    SDL_FRect dst{};  // Fill, Copy
    double angle = 0;  // Copy, about the centre
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::uint32_t first = 0, count = 0;  // Geometry: vertices; Lines: points
    bool clipped = false;
    SDL_Rect clip{};
  };

  void Clear();
  void SetClip(const SDL_Rect* clip);

  void Fill(const SDL_FRect& r, Color c);
  // Vertices for the next Geometry are added with Vertex, then closed by Geometry.
  void Vertex(const SDL_Vertex& v) { vertices_.push_back(v); }
  void Geometry(SDL_Texture* texture, Color c);
  void Point(SDL_FPoint p) { points_.push_back(p); }
  void Lines(Color c);
  void Copy(SDL_Texture* texture, const SDL_FRect& r, Color c, double angle = 0, SDL_RendererFlip flip = SDL_FLIP_NONE);

  const std::vector<Command>& commands() const { return commands_; }
  // Plays commands [from, to) onto the renderer's current target, starting unclipped.
  void Play(SDL_Renderer* renderer, std::size_t from, std::size_t to) const;
  // Plays those of commands [from, to) that reach `area`, clipped to it.
  void PlayWithin(SDL_Renderer* renderer, std::size_t from, std::size_t to, const SDL_Rect& area) const;
  // A hash of everything commands [0, to) draw (the textures by identity).
  std::uint64_t Hash(std::size_t to) const;
  // A hash of everything command i draws.
  std::uint64_t CommandHash(std::size_t i) const;
  // The canvas pixels command i can touch (within its clip), with a pixel to spare for rounding.
  SDL_Rect Bounds(std::size_t i) const;
  // Whether command i, clipped to part of what it covers, draws those pixels as it draws them
  // whole. SDL's scaled copies and lines do not: cutting them moves their rounding.
  bool ClipExact(std::size_t i) const;

 private:
  Command& add(Op op, SDL_Texture* texture, Color c);
  void play(SDL_Renderer* renderer, const Command& c) const;
  void addTo(LookHash& h, const Command& c) const;

  std::vector<Command> commands_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_FPoint> points_;
  std::uint32_t geometryStart_ = 0, linesStart_ = 0;
  bool clipped_ = false;
  SDL_Rect clip_{};
};

}  // namespace eng
