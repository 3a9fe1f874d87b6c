#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/ui/Align.h"
#include "engine/ui/LabelKey.h"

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
  // The same by a key the caller keeps, so that a label that did not change costs one lookup.
  const Label* Get(const LabelKey& key);
  std::size_t size() const { return order_.size(); }
  // How many label textures have been destroyed so far.
  std::uint64_t dropped() const { return dropped_; }
  void Clear();

 private:
  struct Entry {
    LabelKey key;
    Label label;
  };
  TTF_Font* font(int size, bool bold);
  Label render(const LabelKey& key);
  void destroy(Label& label);

  SDL_Renderer* renderer_ = nullptr;
  bool ttf_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::list<Entry> order_;  // most recent first
  std::unordered_map<LabelKey, std::list<Entry>::iterator, LabelKey::Hasher> index_;
  LabelKey scratch_;  // the key of a lookup by parts
  std::uint64_t dropped_ = 0;
};

}  // namespace eng
