/*
 * Decodes image bytes into SDL surfaces and keeps them in one process-wide map from generated path
 * to surface. Add hands out the path, Find lends the surface and Remove frees it, so a pointer
 * from Find dies with its entry.
 */
#include "engine/render/PictureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <memory>

#include "engine/platform/Log.h"

namespace eng {

namespace {

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

struct Store {
  std::map<std::string, Surface, std::less<>> pictures;
  unsigned long next = 1;
};
Store& store() {
  static Store s;
  return s;
}

}  // namespace

std::optional<std::string> PictureStore::Add(std::string_view encoded) {
  SDL_RWops* bytes = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
  // The 1 makes SDL_image close the stream on success and failure alike.
  Surface picture(bytes ? IMG_Load_RW(bytes, 1) : nullptr);
  if (!picture) {
    LogWarning(std::string("picture not decoded: ") + IMG_GetError());
    return std::nullopt;
  }
  if (picture->w <= 0 || picture->h <= 0 || picture->w > kMaxSide || picture->h > kMaxSide) {
    LogWarning("picture refused: " + std::to_string(picture->w) + "x" + std::to_string(picture->h));
    return std::nullopt;
  }
  // The number only counts up, so removing a picture does not free its path for a later one.
  std::string path = "picture:" + std::to_string(store().next++);
  store().pictures.emplace(path, std::move(picture));
  return path;
}

void PictureStore::Remove(const std::string& path) { store().pictures.erase(path); }

SDL_Surface* PictureStore::Find(const std::string& path) {
  auto found = store().pictures.find(path);
  return found == store().pictures.end() ? nullptr : found->second.get();
}

std::size_t PictureStore::count() { return store().pictures.size(); }

}  // namespace eng
