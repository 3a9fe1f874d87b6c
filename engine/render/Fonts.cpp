/*
 * Measures a label by rendering it with SDL_ttf and reading the surface's size. Faces are opened
 * on demand and cached by size and weight in a function-local static, which starts SDL_ttf on
 * first use.
 */
#include "engine/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/platform/Log.h"

namespace eng {

namespace {

// Its own hold on SDL_ttf (the count goes up per TTF_Init), so the faces outlive any renderer;
// closed as the program ends.
struct OpenFaces {
  bool ready = TTF_Init() == 0;
  std::map<std::pair<int, bool>, TTF_Font*> faces;
  OpenFaces() {
    if (!ready) LogError(std::string("fonts unavailable: ") + TTF_GetError());
  }
  ~OpenFaces() {
    // Faces must be closed before TTF_Quit shuts down the library they belong to.
    for (auto& [key, face] : faces)
      if (face) TTF_CloseFont(face);
    if (ready) TTF_Quit();
  }
};

}  // namespace

TTF_Font* Fonts::get(int size, bool bold) {
  static OpenFaces open;
  if (!open.ready) return nullptr;
  // A failed open stays cached as null, so it is logged once per size and weight and not tried
  // again.
  auto [at, added] = open.faces.try_emplace({size, bold}, nullptr);
  if (added) {
    at->second = TTF_OpenFont(bold ? kBoldFont : kRegularFont, size);
    if (!at->second) LogError(std::string("font could not be opened: ") + TTF_GetError());
  }
  return at->second;
}

Vec2 Fonts::Measure(const std::string& text, int size, bool bold, int wrapWidth) {
  TTF_Font* font = text.empty() ? nullptr : get(std::clamp(size, 1, 512), bold);
  if (!font) return {};
  // A negative wrap width is raised to 0, at which SDL_ttf breaks only at newlines.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(wrapWidth, 0)));
  if (!surface) return {};
  Vec2 size2{static_cast<float>(surface->w), static_cast<float>(surface->h)};
  SDL_FreeSurface(surface);
  return size2;
}

}  // namespace eng
