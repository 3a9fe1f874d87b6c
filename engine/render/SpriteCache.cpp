/*
 * Turns sprite paths into textures for one renderer and remembers the results, misses included.
 * Get answers from the map and on a first request calls load, which tries PictureStore before the
 * resource folder. Changing the renderer or setting a root empties the map, so pointers from Get
 * do not survive that.
 */
#include "engine/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/Log.h"
#include "engine/render/PictureStore.h"
#include "engine/platform/ResourcePath.h"

namespace eng {

SpriteCache::SpriteCache(std::string root) : root_(std::move(root)) {}

SpriteCache::~SpriteCache() { Clear(); }

void SpriteCache::SetRenderer(SDL_Renderer* renderer) {
  if (renderer == renderer_) return;
  Clear();
  renderer_ = renderer;
}

void SpriteCache::SetRoot(std::string root) {
  Clear();
  root_ = std::move(root);
}

void SpriteCache::Clear() {
  // Remembered misses have no texture and are not counted.
  for (auto& [path, sprite] : sprites_)
    if (sprite.texture) SDL_DestroyTexture(sprite.texture), ++dropped_;
  sprites_.clear();
}

const SpriteCache::Sprite* SpriteCache::Get(const std::string& path) {
  auto found = sprites_.find(path);
  // A failed load is stored as well, so the disk is not tried again until Clear.
  if (found == sprites_.end()) found = sprites_.emplace(path, load(path)).first;
  return found->second.texture ? &found->second : nullptr;
}

SpriteCache::Sprite SpriteCache::load(const std::string& path) const {
  // The store still owns this surface, so unlike the one loaded below it is not freed.
  if (SDL_Surface* picture = PictureStore::Find(path)) return textureOf(picture, path);
  auto file = ResourcePath::Resolve(path, ".png", root_);
  if (!file) {
    LogWarning("sprite path refused: " + path);
    return {};
  }
  SDL_Surface* surface = IMG_Load(file->c_str());
  if (!surface) {
    LogWarning("sprite missing, drawn as a stand-in: " + path);
    return {};
  }
  Sprite sprite = textureOf(surface, path);
  SDL_FreeSurface(surface);
  return sprite;
}

SpriteCache::Sprite SpriteCache::textureOf(SDL_Surface* surface, const std::string& path) const {
  Sprite sprite{renderer_ ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr, surface->w, surface->h};
  if (!sprite.texture) LogWarning("sprite could not be made into a texture: " + path + ": " + SDL_GetError());
  else SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
  return sprite;
}

}  // namespace eng
