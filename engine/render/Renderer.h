#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PlatformEvent.h"
#include "engine/scene/Math.h"

namespace eng {

class GameObject;

// Draws the scene tree with SDL2: into a window scaled to fit, or into an offscreen surface
// when headless. Sprites come from resources/ by path; a drawn stand-in covers missing art.
class Renderer {
 public:
  explicit Renderer(bool headless);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // What a draw redrew and, of that, the areas whose pixels came out changed (the ones a
  // window is shown), in canvas pixels.
  struct Areas {
    std::vector<Rect> redrawn, changed;
  };

  // Draws the roots in order (later on top) onto a canvas of the given logical size: only the
  // rectangles whose picture changed since the last draw, unless `everything` (the size, the
  // first draw and lost textures redraw everything too).
  void Draw(const std::vector<GameObject*>& roots, Vec2 canvas, bool everything = false);
  const Areas& lastAreas() const;
  // Whether a window's present waits for the display's refresh (vsync).
  bool presentWaitsForVsync() const;
  // The last drawn frame as PNG.
  bool SavePNG(const std::string& path);
  // Window events since the last call, positions mapped to canvas units (valid until the next).
  const std::vector<PlatformEvent>& Poll();

  // The folder sprites are read from (the built-in resources unless told otherwise).
  void SetResourceRoot(std::string root);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
