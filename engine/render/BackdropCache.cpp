/*
 * Draws a frame in two parts: a run of leading commands copied from a kept texture, then the rest
 * played on top. Choose picks how many commands to keep, and Play hands that count to prepare,
 * which compares a key of what the kept picture depends on and calls fill when it differs. The
 * count really kept then steers the next Choose. The texture belongs to its renderer, so
 * SetRenderer(nullptr) has to come before that renderer is destroyed.
 */
#include "engine/render/BackdropCache.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/LookHash.h"

namespace eng {

namespace {

void clear(SDL_Renderer* renderer, SDL_Color c) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer);
}

// SDL_RenderClear ignores the clip rectangle and would wipe the pixels outside the area, so a
// partial redraw fills instead.
void clearArea(SDL_Renderer* renderer, SDL_Color c, const SDL_Rect& area) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer, &area);
}

// Translucent fills count too: the fill is kept in one picture with what it dims.
bool coversCanvas(const DrawList::Command& c, int w, int h) {
  return c.op == DrawList::Op::Fill && !c.clipped && c.dst.x <= 0 && c.dst.y <= 0 &&
         c.dst.x + c.dst.w >= static_cast<float>(w) && c.dst.y + c.dst.h >= static_cast<float>(h);
}

}  // namespace

BackdropCache::~BackdropCache() { drop(); }

void BackdropCache::SetRenderer(SDL_Renderer* renderer) {
  if (renderer == renderer_) return;
  drop();
  renderer_ = renderer;
  refused_ = false;
}

void BackdropCache::drop() {
  if (kept_) SDL_DestroyTexture(kept_);
  kept_ = nullptr;
  key_ = 0;
}

std::size_t BackdropCache::BackdropEnd(const DrawList& list, int w, int h) {
  const auto& commands = list.commands();
  // Stops short of index 0, where nothing lies beneath the fill. A covering fill at index 6 gives
  // 7.
  for (std::size_t i = commands.size(); i-- > 1;)
    if (coversCanvas(commands[i], w, h)) return i + 1;
  return 0;
}

std::size_t BackdropCache::Choose(const DrawList& list, int w, int h, std::size_t steady) {
  if (refused_) return 0;
  if (std::size_t end = BackdropEnd(list, w, h)) return end;
  bool agreed = steady == lastSteady_;
  lastSteady_ = steady;
  if (agreed) return steady;
  // The prefix already kept still serves while all of it is steady: with 40 kept, a jump to 55
  // keeps 40, a drop to 12 keeps nothing this frame.
  return keptEnd_ <= steady ? keptEnd_ : 0;
}

void BackdropCache::Play(const DrawList& list, SDL_Texture* target, int w, int h, SDL_Color background,
                         std::uint64_t textureDeaths, std::size_t keep, const std::vector<SDL_Rect>* areas) {
  std::size_t end = prepare(list, keep, w, h, background, textureDeaths);
  // Has to follow prepare, which may leave the kept texture as the target.
  SDL_SetRenderTarget(renderer_, target);
  if (!areas) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (end)
      SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
    else
      clear(renderer_, background);
    list.Play(renderer_, end, list.commands().size());
    return;
  }
  for (const auto& area : *areas) {
    SDL_RenderSetClipRect(renderer_, &area);
    if (end)
      SDL_RenderCopy(renderer_, kept_, &area, &area);
    else
      clearArea(renderer_, background, area);
    list.PlayWithin(renderer_, end, list.commands().size(), area);
  }
}

// The kept texture holding commands [0, keep), made again when they changed; how many it holds
// (none when it cannot be made).
std::size_t BackdropCache::prepare(const DrawList& list, std::size_t keep, int w, int h, SDL_Color background,
                                   std::uint64_t textureDeaths) {
  std::size_t end = std::min(keep, list.commands().size());
  std::uint64_t key = 0;
  if (end) {
    LookHash k;
    k.Add(list.Hash(end), end, textureDeaths, w, h, Color{background.r, background.g, background.b, background.a});
    key = k.value();
  }
  bool kept = end && !refused_ && (key == key_ || fill(list, end, w, h, background));
  // After a failed fill the key goes back to 0, so a half-made picture is not taken for a good
  // one.
  key_ = kept ? key : 0;
  keptEnd_ = kept ? end : 0;
  return keptEnd_;
}

bool BackdropCache::fill(const DrawList& list, std::size_t end, int w, int h, SDL_Color background) {
  if (kept_ && (w != w_ || h != h_)) drop();
  if (!kept_) {
    kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!kept_) {
      refused_ = true;
      LogWarning(std::string("backdrop texture could not be made: ") + SDL_GetError());
      return false;
    }
    // Copied without blending, the picture replaces the target's old pixels, so Play need not
    // clear first.
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    w_ = w, h_ = h;
  }
  if (SDL_SetRenderTarget(renderer_, kept_) != 0) return false;
  clear(renderer_, background);
  list.Play(renderer_, 0, end);
  return true;
}

}  // namespace eng
