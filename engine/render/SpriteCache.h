#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

// Sprite textures by resource path, loaded once from root + "/" + path + ".png", or from the
// pictures that arrived at run time (PictureStore). A path that is refused or has no file is
// remembered as missing and logged once.
class SpriteCache {
 public:
  struct Sprite {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };

  explicit SpriteCache(std::string root);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The textures are made for this renderer; changing it drops them.
  void SetRenderer(SDL_Renderer* renderer);
  void SetRoot(std::string root);
  // nullptr for a missing or refused sprite.
  const Sprite* Get(const std::string& path);
  void Clear();
  // How many textures have been destroyed so far.
  std::uint64_t dropped() const { return dropped_; }

 private:
  Sprite load(const std::string& path) const;
  Sprite textureOf(SDL_Surface* surface, const std::string& path) const;

  SDL_Renderer* renderer_ = nullptr;
  std::string root_;
  std::unordered_map<std::string, Sprite> sprites_;
  std::uint64_t dropped_ = 0;
};

}  // namespace eng
