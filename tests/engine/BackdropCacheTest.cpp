/*
 * Compares the pixels of a draw list played through the backdrop cache with those of the same list
 * played straight, and checks which command counts as the backdrop. Both plays use one software
 * renderer and read its surface back after each. The cache is first filled, then played again with
 * the same list, with a change beneath the backdrop, or with a new count of destroyed textures.
 * The last test needs no renderer and looks only at the commands.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/BackdropCache.h"
#include "engine/render/DrawList.h"

namespace {

constexpr int kW = 64, kH = 48;
constexpr SDL_Color kBackground{18, 22, 30, 255};

// One software renderer on its own surface, as the headless frame is drawn; the cached and the
// straight plays take turns on it and their pixels are compared.
struct BackdropCacheTest : ::testing::Test {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* dots = nullptr;
  eng::BackdropCache cache;

  void SetUp() override {
    ASSERT_NE(renderer, nullptr);
    cache.SetRenderer(renderer);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    // Two pixels in three are half-transparent magenta and the rest opaque green, so wrong
    // blending or a shifted copy changes the result.
    for (int i = 0; i < 64; ++i) static_cast<Uint32*>(picture->pixels)[i] = i % 3 ? 0x80ff00ffu : 0xff00ff00u;
    dots = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_SetTextureBlendMode(dots, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(picture);
  }
  void TearDown() override {
    // The cache lets go of the renderer while it still exists; destroying the renderer first would
    // leave the cache with a dead pointer.
    cache.SetRenderer(nullptr);
    SDL_DestroyTexture(dots);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  std::vector<std::uint8_t> pixels() {
    // SDL may hold draw calls back in a batch, so they are flushed before the surface is read.
    SDL_RenderFlush(renderer);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(kW) * kH * 4);
    // Copied row by row because the surface's pitch may exceed the 256 bytes of a row.
    for (int y = 0; y < kH; ++y)
      std::memcpy(out.data() + y * kW * 4, static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                  kW * 4);
    return out;
  }
  std::vector<std::uint8_t> cachedPlay(const eng::DrawList& list, std::uint64_t deaths = 0) {
    // A `deaths` value different from the one of the last play tells the cache that a texture has
    // gone since.
    cache.Play(list, nullptr, kW, kH, kBackground, deaths, cache.Choose(list, kW, kH, 0));
    return pixels();
  }
  std::vector<std::uint8_t> directPlay(const eng::DrawList& list) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer);
    list.Play(renderer, 0, list.commands().size());
    return pixels();
  }

  // Panels, a translucent texture and a clipped row under a dark backdrop with a popup on it;
  // `beneath` colours one panel under the backdrop.
  eng::DrawList popupScreen(eng::Color beneath) const {
    eng::DrawList list;
    list.Fill({0, 0, kW, kH}, {40, 80, 120, 255});
    list.Fill({4, 4, 30, 20}, beneath);
    list.Copy(dots, {10, 10, 16, 16}, {255, 255, 255, 200});
    SDL_Rect clip{0, 30, 40, 10};
    list.SetClip(&clip);
    // Reaches beyond the clip on three sides, so just the 40 by 10 strip from y 30 shows.
    list.Fill({0, 25, 50, 20}, {200, 30, 30, 255});
    list.SetClip(nullptr);
    // The backdrop: alpha 170 lets a third of what lies beneath through, so a panel green of 200
    // still shows as about 67.
    list.Fill({0, 0, kW, kH}, {0, 0, 0, 170});
    list.Copy(dots, {20, 14, 24, 24}, {255, 255, 255, 255}, 30);
    list.Fill({16, 12, 32, 24}, {240, 200, 60, 230});
    return list;
  }
};

TEST_F(BackdropCacheTest, KeptFramesMatchTheStraightDrawPixelForPixel) {
  auto list = popupScreen({90, 200, 90, 255});
  auto straight = directPlay(list);
  EXPECT_EQ(cachedPlay(list), straight);  // fills the cache
  EXPECT_EQ(cachedPlay(list), straight);  // from the cache
}

TEST_F(BackdropCacheTest, AChangeBeneathTheBackdropIsDrawn) {
  auto first = popupScreen({90, 200, 90, 255}), second = popupScreen({250, 250, 250, 255});
  cachedPlay(first);
  auto shown = cachedPlay(second);
  EXPECT_EQ(shown, directPlay(second));
  // Makes sure the two screens really differ on show; otherwise the check above would pass with a
  // stale cache too.
  EXPECT_NE(shown, directPlay(first));
}

TEST_F(BackdropCacheTest, ATextureDestroyedSinceTheCacheWasFilledRedrawsIt) {
  auto list = popupScreen({90, 200, 90, 255});
  cachedPlay(list);
  // New pixels under the same texture, as a freed label's address taken by a new one would be.
  SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(white, nullptr, 0xffffffffu);
  SDL_UpdateTexture(dots, nullptr, white->pixels, white->pitch);
  SDL_FreeSurface(white);
  // The commands are the same as before, texture pointer included, so only the raised count can
  // reveal the new pixels.
  EXPECT_EQ(cachedPlay(list, 1), directPlay(list));
}

TEST(BackdropCache, TheBackdropIsTheLastUnclippedFullCanvasFillAfterSomething) {
  struct Case {
    const char* what;
    std::vector<SDL_FRect> fills;
    bool clipLast;
    // One past the backdrop's index, or 0 for none: with a panel at 0 and the backdrop at 1 it is
    // 2. A full fill that comes first gives 0, as nothing lies beneath it to keep.
    std::size_t end;
  };
  const Case cases[] = {
      {"no full fill", {{0, 0, 10, 10}, {5, 5, 10, 10}}, false, 0},
      {"full fill first only", {{0, 0, kW, kH}, {5, 5, 10, 10}}, false, 0},
      {"backdrop over a panel", {{0, 0, 10, 10}, {0, 0, kW, kH}, {5, 5, 10, 10}}, false, 2},
      {"larger than the canvas", {{0, 0, 10, 10}, {-2, -2, kW + 4, kH + 4}}, false, 2},
      {"the last of two", {{1, 1, 1, 1}, {0, 0, kW, kH}, {1, 1, 1, 1}, {0, 0, kW, kH}}, false, 4},
      {"clipped", {{0, 0, 10, 10}, {0, 0, kW, kH}}, true, 0},
  };
  for (const auto& c : cases) {
    eng::DrawList list;
    for (std::size_t i = 0; i < c.fills.size(); ++i) {
      // This clip covers the whole canvas and cuts nothing off, yet the expected end is 0: a fill
      // made under a clip does not count, whatever the clip's size.
      SDL_Rect clip{0, 0, kW, kH};
      if (c.clipLast && i + 1 == c.fills.size()) list.SetClip(&clip);
      list.Fill(c.fills[i], {0, 0, 0, 170});
    }
    EXPECT_EQ(eng::BackdropCache::BackdropEnd(list, kW, kH), c.end) << c.what;
  }
}

}  // namespace
