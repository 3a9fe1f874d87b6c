#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace eng {

// Plays a frame's draw list, keeping the picture of the list's first commands in a texture of
// its own: what lies under a popup's full-canvas backdrop, or else the still part of a screen
// beneath what moves. While that part of the list stays the same, it costs one copy instead of
// drawing it again.
class BackdropCache {
 public:
  ~BackdropCache();
  // A new renderer (or none) drops the kept texture.
  void SetRenderer(SDL_Renderer* renderer);
  // How many commands to keep: up to a popup's backdrop when there is one, else the `steady`
  // ones that came out as the frame before, once two frames running agree on how many (a
  // change that wanders through the list keeps nothing rather than remaking the texture).
  std::size_t Choose(const DrawList& list, int w, int h, std::size_t steady);
  // Plays the list onto `target` (nullptr: the renderer's own output), cleared to `background`
  // first, commands before `keep` from the kept texture (made again when they changed): all of
  // it, or only within `areas` when given (the rest keeps its pixels). `textureDeaths` counts
  // the textures the caches have destroyed: a texture made at a freed one's address must not
  // pass for it.
  void Play(const DrawList& list, SDL_Texture* target, int w, int h, SDL_Color background,
            std::uint64_t textureDeaths, std::size_t keep, const std::vector<SDL_Rect>* areas = nullptr);

  // The index of the command just past the last full-canvas unclipped fill with something drawn
  // before it, or 0 when the list has none.
  static std::size_t BackdropEnd(const DrawList& list, int w, int h);

 private:
  std::size_t prepare(const DrawList& list, std::size_t keep, int w, int h, SDL_Color background,
                      std::uint64_t textureDeaths);
  bool fill(const DrawList& list, std::size_t end, int w, int h, SDL_Color background);
  void drop();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* kept_ = nullptr;
  int w_ = 0, h_ = 0;
  std::uint64_t key_ = 0;
  std::size_t keptEnd_ = 0, lastSteady_ = 0;
  bool refused_ = false;  // the renderer could not make the texture: draw everything
};

}  // namespace eng
