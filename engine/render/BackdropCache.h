#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace eng {

// Plays a frame's draw list, keeping what lies under a popup's full-canvas backdrop in a texture
// of its own: while that part of the list stays the same, it costs one copy instead of drawing
// the whole screen beneath again.
class BackdropCache {
 public:
  ~BackdropCache();
  // A new renderer (or none) drops the kept texture.
  void SetRenderer(SDL_Renderer* renderer);
  // Plays the list onto `target` (nullptr: the renderer's own output), cleared to `background`
  // first: all of it, or only within `areas` when given (the rest keeps its pixels).
  // `textureDeaths` counts the textures the caches have destroyed: a texture made at a freed
  // one's address must not pass for it.
  void Play(const DrawList& list, SDL_Texture* target, int w, int h, SDL_Color background,
            std::uint64_t textureDeaths, const std::vector<SDL_Rect>* areas = nullptr);

  // The index of the command just past the last full-canvas unclipped fill with something drawn
  // before it, or 0 when the list has none.
  static std::size_t BackdropEnd(const DrawList& list, int w, int h);

 private:
  bool fill(const DrawList& list, std::size_t end, int w, int h, SDL_Color background);
  void drop();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* kept_ = nullptr;
  int w_ = 0, h_ = 0;
  std::uint64_t key_ = 0;
  bool refused_ = false;  // the renderer could not make the texture: draw everything
};

}  // namespace eng
