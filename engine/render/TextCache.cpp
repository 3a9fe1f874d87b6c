/*
 * Renders text to textures with SDL_ttf and keeps those used most recently. A list holds the
 * entries in order of use and a hash map points into it, so the two must change together. Fonts
 * are opened once per size and weight and stay open until the destructor, across changes of
 * renderer.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/Fonts.h"

namespace eng {

namespace {

int wrappedAlign(Align a) {
  float x = AlignX(a);
  return x == 0 ? TTF_WRAPPED_ALIGN_LEFT : x == 1 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextCache::TextCache() : ttf_(TTF_Init() == 0) {
  if (!ttf_) LogError(std::string("fonts unavailable: ") + TTF_GetError());
}

TextCache::~TextCache() {
  Clear();
  // Fonts have to be closed before TTF_Quit shuts the library down.
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttf_) TTF_Quit();
}

void TextCache::SetRenderer(SDL_Renderer* renderer) {
  if (renderer == renderer_) return;
  Clear();
  renderer_ = renderer;
}

void TextCache::Clear() {
  for (auto& e : order_) destroy(e.label);
  order_.clear();
  index_.clear();
}

void TextCache::destroy(Label& label) {
  if (!label.texture) return;
  SDL_DestroyTexture(label.texture);
  label.texture = nullptr;
  ++dropped_;
}

TTF_Font* TextCache::font(int size, bool bold) {
  auto found = fonts_.find({size, bold});
  if (found != fonts_.end()) return found->second;
  TTF_Font* f = ttf_ ? TTF_OpenFont(bold ? kBoldFont : kRegularFont, size) : nullptr;
  if (ttf_ && !f) LogError(std::string("font could not be opened: ") + TTF_GetError());
  // A failure is stored as null, so it is logged once and not retried.
  return fonts_[{size, bold}] = f;
}

const TextCache::Label* TextCache::Get(const std::string& text, int size, bool bold, int wrapWidth, Align align) {
  scratch_.Set(text, size, bold, wrapWidth, align);
  return Get(scratch_);
}

const TextCache::Label* TextCache::Get(const LabelKey& key) {
  if (key.text.empty() || !renderer_) return nullptr;
  if (auto found = index_.find(key); found != index_.end()) {
    // splice moves the node without copying it, so the iterator in index_ and pointers to the
    // label stay valid.
    order_.splice(order_.begin(), order_, found->second);
    return order_.front().label.texture ? &order_.front().label : nullptr;
  }
  // A label that failed to render takes an entry too, which spares a new attempt on each lookup.
  order_.push_front({key, render(key)});
  index_[key] = order_.begin();
  if (order_.size() > kCapacity) {
    destroy(order_.back().label);
    // The key lives in the list entry, so the index is cleared before the entry is popped.
    index_.erase(order_.back().key);
    order_.pop_back();
  }
  return order_.front().label.texture ? &order_.front().label : nullptr;
}

TextCache::Label TextCache::render(const LabelKey& key) {
  TTF_Font* f = font(key.size, key.bold);
  if (!f) return {};
  // Alignment is a setting of the shared font, so it is set anew for each label.
  TTF_SetFontWrappedAlign(f, wrappedAlign(key.align));
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, key.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(key.wrapWidth));
  if (!surface) {
    LogWarning(std::string("text could not be drawn: ") + TTF_GetError());
    return {};
  }
  Label label{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (label.texture) SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
  return label;
}

}  // namespace eng
