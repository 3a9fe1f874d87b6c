#pragma once
#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/ui/Align.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// Rendered labels, white on clear (the draw tints them), kept for the most recently used
// (text, size, weight, wrap width, line alignment); the oldest are dropped past the capacity.
class TextCache {
 public:
  struct Label {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  static constexpr std::size_t kCapacity = 512;

  TextCache();
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  void SetRenderer(SDL_Renderer* renderer);
  // wrapWidth 0: one line per line break. nullptr when nothing can be drawn.
  const Label* Get(const std::string& text, int size, bool bold, int wrapWidth, Align align);
  std::size_t size() const { return order_.size(); }
  void Clear();

 private:
  struct Entry {
    std::string key;
    Label label;
  };
  TTF_Font* font(int size, bool bold);
  Label render(const std::string& text, int size, bool bold, int wrapWidth, Align align);

  SDL_Renderer* renderer_ = nullptr;
  bool ttf_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::list<Entry> order_;  // most recent first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace eng
