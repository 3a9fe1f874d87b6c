/*
 * Turns object trees into pixels and window input into events. Draw fits the canvas first, then
 * records the trees as a draw list, has Damage find the rectangles that differ, has BackdropCache
 * replay those, and presents the result. Headless, the renderer draws straight onto a surface;
 * with a window it draws into a canvas-sized texture that is then scaled into the window. Textures
 * belong to the renderer, so the caches are detached before it goes and attached again once a new
 * one exists. Poll maps pointer positions back into canvas units through the same kind of
 * letterbox.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/BackdropCache.h"
#include "engine/render/Damage.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/TreeDrawer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Redraw.h"

namespace eng {

namespace {

constexpr SDL_Color kBackground{18, 22, 30, 255};
// Four bytes a pixel: the Uint32 buffers and the row length in keep rely on it.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
// The window opens at most this share of the display's usable height or width.
constexpr float kWindowShare = 0.9f;
// Redrawn areas up to this share of the canvas are compared with their pixels before, so that
// a change too small to move a pixel (a ring's edge) shows nothing.
constexpr double kComparedShare = 0.1;

struct Size {
  int w = 0, h = 0;
  friend bool operator==(Size, Size) = default;
};

PlatformEvent event(PlatformEvent::Type type, Vec2 at = {}) {
  PlatformEvent e;
  e.type = type;
  e.position = at;
  return e;
}

Rect rectOf(const SDL_Rect& r) {
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

// Rounds to the nearest pixel and holds each side to at least 1, so 719.6 gives 720 and 0.3 gives
// 1. SDL makes no texture with a side of 0.
Size pixels(Vec2 canvas) {
  return {std::max(1, static_cast<int>(std::lround(canvas.x))), std::max(1, static_cast<int>(std::lround(canvas.y)))};
}

}  // namespace

// A null `frame` stands for the renderer's own output, so one drawing path serves both modes:
// offscreen that output is `surface`, and presenting is skipped.
struct Renderer::Impl {
  bool headless;
  bool video = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless: the frame itself
  SDL_Texture* frame = nullptr;    // window: the canvas, scaled into the window after each draw
  Size size;
  Vec2 canvas{};
  // False until the current surface or frame has been drawn once; it forces a full redraw, and
  // save refuses until then.
  bool drawn = false;
  TextCache texts;
  SpriteCache sprites{TEZRO_RESOURCES};
  Painter painter;
  BackdropCache backdrops;
  Damage damage;
  std::uint64_t textureDeaths = 0;  // as of the last draw
  Renderer::Areas areas;
  std::vector<SDL_Rect> changed, shown;
  std::vector<Uint32> before, after;  // a compared area's pixels
  std::vector<PlatformEvent> events;  // reused from poll to poll

  // When the window fails, whatever openWindow had made by then stays in the members for the
  // destructor to free.
  explicit Impl(bool offscreen) : headless(offscreen) {
    if (!headless && !openWindow()) {
      LogError("no window, drawing offscreen instead");
      headless = true;
    }
  }

  // Goes from the dependent to what it depends on: textures before their renderer, the renderer
  // before the surface or window it draws to.
  ~Impl() {
    dropTextures();
    if (frame) SDL_DestroyTexture(frame);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Passing null also matters when a new renderer follows: one made at the old address would look
  // unchanged to BackdropCache::SetRenderer, which would then keep a dead texture.
  void dropTextures() {
    texts.SetRenderer(nullptr);
    sprites.SetRenderer(nullptr);
    backdrops.SetRenderer(nullptr);
  }
  void useRenderer() {
    texts.SetRenderer(renderer);
    sprites.SetRenderer(renderer);
    backdrops.SetRenderer(renderer);
  }

  bool openWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      LogError(std::string("video unavailable: ") + SDL_GetError());
      return false;
    }
    // Set only after SDL_InitSubSystem worked, so that the destructor's quit matches it.
    video = true;
    Size fit = windowSize(Screen::canvasSize());
    window = SDL_CreateWindow("Tezro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fit.w, fit.h, SDL_WINDOW_RESIZABLE);
    if (window) renderer = createRenderer();
    if (!renderer) {
      LogError(std::string("window could not be opened: ") + SDL_GetError());
      return false;
    }
    // SDL reads this hint when a texture is created, so it comes before the caches and makeFrame
    // create theirs.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Typed characters arrive as SDL_TEXTINPUT events, which poll passes on.
    SDL_StartTextInput();
    useRenderer();
    return true;
  }

  // The frame is drawn on the CPU, as offscreen, straight onto the window's own surface: no GPU
  // driver to load (with its shader compiler that held the first frame back by over 100 ms),
  // frames cost nothing while nothing changes, and a window shows a screenshot's very pixels.
  // SDL_RENDER_DRIVER, when set, picks a GPU renderer instead, presenting with vsync.
  SDL_Renderer* createRenderer() {
    // When the chosen driver gives no renderer, control falls through to the software one.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER))
      if (auto* chosen = SDL_CreateRenderer(
              window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC))
        return chosen;
    // Has to be set before the software renderer asks for the window's surface, as it decides how
    // that surface reaches the screen.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }

  // Makes the frame match the canvas: a new offscreen surface, or a new canvas texture and a
  // window turned to the canvas's orientation.
  bool fit(Vec2 c) {
    Size want = pixels(c);
    // Stored even when the pixel size stays the same, since a fractional canvas can change without
    // changing its rounded size.
    canvas = c;
    // Asking for a surface or frame as well makes the next call try again after neither could be
    // made.
    if (want == size && (surface || frame)) return true;
    size = want;
    drawn = false;
    return headless ? makeSurface() : makeFrame();
  }

  bool makeSurface() {
    // The caches let go first, while the old renderer still exists to destroy their textures; the
    // renderer then goes before the surface under it.
    dropTextures();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, kFormat);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
      LogError(std::string("offscreen surface could not be made: ") + SDL_GetError());
      return false;
    }
    useRenderer();
    return true;
  }

  // The renderer stays, so the caches keep their textures here; BackdropCache remakes its own when
  // it sees the new size.
  bool makeFrame() {
    if (frame) SDL_DestroyTexture(frame);
    frame = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, size.w, size.h);
    if (!frame) {
      LogError(std::string("canvas texture could not be made: ") + SDL_GetError());
      return false;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // Compares orientation only: a 1280 by 720 canvas in a 720 by 1280 window resizes it, while a
    // window already turned the right way keeps the size the user gave it. A square counts as
    // upright.
    if ((size.w > size.h) != (w > h)) {
      // Turned: fitted to the display again and centred, so that no part of it is off screen.
      Size fit = windowSize(canvas);
      SDL_SetWindowSize(window, fit.w, fit.h);
      SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    return true;
  }

  // The canvas's size in the window, at most a share of the display's usable area.
  static Size windowSize(Vec2 c) {
    // Never enlarges. With 2000 by 1000 usable, a 1000 by 1800 canvas could take 1.8 by width but
    // 0.5 by height, so it opens at 500 by 900. If the bounds cannot be read, the scale stays 1.
    float scale = 1;
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0)
      scale = std::min({1.0f, kWindowShare * usable.w / c.x, kWindowShare * usable.h / c.y});
    return {static_cast<int>(c.x * scale), static_cast<int>(c.y * scale)};
  }

  // Records the frame, finds what changed since the last one, and redraws and shows only that.
  void draw(const std::vector<GameObject*>& roots, bool everything) {
    painter.Begin();
    TreeDrawer drawer(painter, sprites, texts);
    for (auto* root : roots)
      if (root && !root->destroyed()) drawer.Draw(*root, canvas);
    // Read after the trees are recorded, since recording uses both caches and may change the
    // counts.
    std::uint64_t deaths = texts.dropped() + sprites.dropped();
    // Commands are hashed by texture address, and a new texture may take a freed one's address and
    // look unchanged. Any destroyed texture therefore makes the whole canvas count as changed.
    everything = everything || !drawn || deaths != textureDeaths;
    textureDeaths = deaths;
    const DrawList& list = painter.list();
    // The order is fixed: Compare finds the steady prefix, Choose turns it into a count to keep,
    // and Rects needs that count to know which commands it may cut.
    damage.Compare(list, size.w, size.h, everything);
    std::size_t still = backdrops.Choose(list, size.w, size.h, damage.steady());
    const auto& rects = damage.Rects(list, still);
    bool compared = !damage.whole() && share(rects) <= kComparedShare;
    // Must read the old pixels before Play draws over them.
    if (compared) keep(rects, before);
    if (!rects.empty())
      backdrops.Play(list, frame, size.w, size.h, kBackground, deaths, still, damage.whole() ? nullptr : &rects);
    drawn = true;
    // Starts as every redrawn area, in the same order, so that dropUnchanged can match the two
    // pixel buffers by position.
    changed = rects;
    if (compared) dropUnchanged();
    areas.redrawn.clear(), areas.changed.clear();
    for (const auto& r : rects) areas.redrawn.push_back(rectOf(r));
    for (const auto& r : changed) areas.changed.push_back(rectOf(r));
    // Offscreen there is no frame and nothing to present. With a window, an empty `changed` leaves
    // the screen as it is.
    if (frame && !changed.empty()) present(damage.whole());
  }

  // On a 720 by 1280 canvas a single 300 by 300 area is 90000 of 921600 pixels, just under 0.1,
  // and so is still compared.
  double share(const std::vector<SDL_Rect>& rects) const {
    double sum = 0;
    for (const auto& r : rects) sum += static_cast<double>(r.w) * r.h;
    return sum / (static_cast<double>(size.w) * size.h);
  }

  // The canvas pixels of the areas, one after the other.
  void keep(const std::vector<SDL_Rect>& rects, std::vector<Uint32>& out) {
    // With a null frame this selects the offscreen surface, so the same read serves both modes.
    SDL_SetRenderTarget(renderer, frame);
    out.clear();
    for (const auto& r : rects) {
      std::size_t at = out.size();
      out.resize(at + static_cast<std::size_t>(r.w) * r.h);
      // A failed read still fills its span, so the areas after it keep their places in the buffer.
      if (SDL_RenderReadPixels(renderer, &r, kFormat, out.data() + at, r.w * 4) != 0)
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(at), out.end(), 0);
    }
  }

  // Leaves in `changed` only the areas whose pixels differ from before the draw.
  void dropUnchanged() {
    keep(changed, after);
    // `at` walks the pixel buffers and `left` counts the areas kept. `left` never passes the area
    // being read, so the list can be compacted in place.
    std::size_t at = 0, left = 0;
    for (const auto& r : changed) {
      std::size_t n = static_cast<std::size_t>(r.w) * r.h;
      if (!std::equal(before.begin() + static_cast<std::ptrdiff_t>(at),
                      before.begin() + static_cast<std::ptrdiff_t>(at + n), after.begin() + static_cast<std::ptrdiff_t>(at)))
        changed[left++] = r;
      // Advances for dropped areas too: after a 10 by 10 area the next one starts at pixel 100,
      // whether or not the first was kept.
      at += n;
    }
    changed.resize(left);
  }

  // A software window is shown only where it changed; a GPU renderer presents whole frames.
  void present(bool whole) {
    // From here on drawing goes to the window's output, whose size may differ from both the canvas
    // and the window's size in screen units.
    SDL_SetRenderTarget(renderer, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    Screen::SetDisplaySize({static_cast<float>(w), static_cast<float>(h)});
    Letterbox box = Letterbox::Fit(canvas, {static_cast<float>(w), static_cast<float>(h)});
    Screen::SetPixelsPerUnit(box.scale);
    SDL_RendererInfo info;
    bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // A partial update leaves the bars and everything outside the areas as last shown, so a whole
    // redraw goes through presentWhole, which paints them all.
    if (whole || !software) {
      presentWhole(box);
      return;
    }
    shown.clear();
    for (const auto& r : changed) shown.push_back(copyToWindow(box, r, w, h));
    SDL_RenderSetClipRect(renderer, nullptr);
    // SDL may still hold the copies in a batch; they must reach the window surface before its
    // rectangles are shown.
    SDL_RenderFlush(renderer);
    SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size()));
  }

  // Clearing to black paints the bars around the canvas. The clip is lifted first, since an
  // earlier draw may have left one that would cut the copy.
  void presentWhole(const Letterbox& box) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    Rect r = box.target(canvas);
    SDL_FRect target{r.x, r.y, r.w, r.h};
    SDL_RenderCopyF(renderer, frame, nullptr, &target);
    SDL_RenderPresent(renderer);
  }

  // Scales the canvas area into the window, clipped to the window pixels it covers (with one to
  // spare for the filter), and returns those.
  SDL_Rect copyToWindow(const Letterbox& box, const SDL_Rect& area, int w, int h) {
    auto out = [](double v, int lo, int hi) { return std::clamp(static_cast<int>(v), lo, hi); };
    double s = box.scale;
    // With scale 0.5 and offset 10, an area over canvas x 100 to 150 maps to 60 to 85 and is
    // widened to 59 to 86, then held to the window.
    int x0 = out(std::floor(box.offset.x + area.x * s) - 1, 0, w);
    int y0 = out(std::floor(box.offset.y + area.y * s) - 1, 0, h);
    int x1 = out(std::ceil(box.offset.x + (area.x + area.w) * s) + 1, 0, w);
    int y1 = out(std::ceil(box.offset.y + (area.y + area.h) * s) + 1, 0, h);
    SDL_Rect win{x0, y0, x1 - x0, y1 - y0};
    // Maps the widened window box back and widens again, so the filter has real neighbours at the
    // edges. In the same example 59 to 86 gives canvas x 97 to 153.
    int sx0 = out(std::floor((x0 - box.offset.x) / s) - 1, 0, size.w);
    int sy0 = out(std::floor((y0 - box.offset.y) / s) - 1, 0, size.h);
    int sx1 = out(std::ceil((x1 - box.offset.x) / s) + 1, 0, size.w);
    int sy1 = out(std::ceil((y1 - box.offset.y) / s) + 1, 0, size.h);
    SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
    // Computed from the source box, not from `win`, so each canvas pixel lands where a whole copy
    // would put it. Here that is 58.5 to 86.5, and the clip cuts the excess.
    SDL_FRect target{static_cast<float>(box.offset.x + sx0 * s), static_cast<float>(box.offset.y + sy0 * s),
                     static_cast<float>(src.w * s), static_cast<float>(src.h * s)};
    SDL_RenderSetClipRect(renderer, &win);
    SDL_RenderCopyF(renderer, frame, &src, &target);
    return win;
  }

  // Reads the canvas itself, so the picture has canvas size and no bars whatever the window's
  // size. The file is written only if the pixels could be read.
  bool save(const std::string& path) {
    if (!drawn || !renderer) {
      LogError("screenshot before anything was drawn");
      return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, kFormat);
    if (!shot) return false;
    if (frame) SDL_SetRenderTarget(renderer, frame);
    bool ok = SDL_RenderReadPixels(renderer, nullptr, kFormat, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (frame) SDL_SetRenderTarget(renderer, nullptr);
    if (!ok) LogError(std::string("PNG not written: ") + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
  }

  // Mouse positions come in window units, not output pixels, so the letterbox is fitted to the
  // window size here. With a 720 by 1280 canvas in a 360 by 640 window, (180, 320) becomes (360,
  // 640).
  Vec2 toCanvas(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return Letterbox::Fit(canvas, {static_cast<float>(w), static_cast<float>(h)}).ToCanvas({x, y});
  }

  // SDL gives finger positions as fractions of the window, so 0.5 in a window 360 wide is x 180
  // before the letterbox is undone.
  Vec2 fingerToCanvas(float nx, float ny) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return toCanvas(nx * static_cast<float>(w), ny * static_cast<float>(h));
  }

  // Drains SDL's queue into a reused vector; the returned reference shows other events after the
  // next poll. Without a window it is empty.
  const std::vector<PlatformEvent>& poll() {
    auto& out = events;
    out.clear();
    if (!window) return out;
    using T = PlatformEvent::Type;
    for (SDL_Event e; SDL_PollEvent(&e);) {
      switch (e.type) {
        case SDL_QUIT: out.push_back(event(T::Quit)); break;
        case SDL_WINDOWEVENT:
          // The window's content may be lost or no longer fit, though nothing in the trees
          // changed, so a redraw has to be asked for. Restoring or showing also sends Resume
          // below.
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
              e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
            Redraw::Request();
          if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
            out.push_back(event(T::Pause));
          if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
            out.push_back(event(T::Resume));
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          // SDL can also report a touch as a mouse event. Those are skipped, since the finger
          // cases below already handle it and one tap would otherwise press twice.
          if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            out.push_back(event(e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                                toCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
          break;
        case SDL_MOUSEMOTION:
          // Sent whether or not a button is held.
          if (e.motion.which != SDL_TOUCH_MOUSEID)
            out.push_back(event(T::PointerMove, toCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
          break;
        case SDL_FINGERDOWN: out.push_back(event(T::PointerDown, fingerToCanvas(e.tfinger.x, e.tfinger.y))); break;
        case SDL_FINGERMOTION: out.push_back(event(T::PointerMove, fingerToCanvas(e.tfinger.x, e.tfinger.y))); break;
        case SDL_FINGERUP: out.push_back(event(T::PointerUp, fingerToCanvas(e.tfinger.x, e.tfinger.y))); break;
        case SDL_MOUSEWHEEL: {
          int x = 0, y = 0;
          SDL_GetMouseState(&x, &y);
          // A flipped wheel reports the opposite sign; undoing that gives one direction for all:
          // 1.5 flipped becomes -1.5. The precise value keeps the part notches of touchpads.
          float notches = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
          PlatformEvent wheel = event(T::Wheel, toCanvas(static_cast<float>(x), static_cast<float>(y)));
          wheel.wheel = notches;
          out.push_back(wheel);
          break;
        }
        case SDL_TEXTINPUT: {
          PlatformEvent typed = event(T::TextInput);
          // One event may carry several characters, in UTF-8.
          typed.text = e.text.text;
          out.push_back(typed);
          break;
        }
        case SDL_KEYDOWN: keyDown(e.key, out); break;
        default: break;
      }
    }
    return out;
  }

  // Backspace repeats while held, so it can delete a run of text; Enter and Back ignore repeats,
  // so that holding the key acts once.
  static void keyDown(const SDL_KeyboardEvent& key, std::vector<PlatformEvent>& out) {
    using T = PlatformEvent::Type;
    switch (key.keysym.sym) {
      case SDLK_BACKSPACE: out.push_back(event(T::Backspace)); break;
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
        if (!key.repeat) out.push_back(event(T::Enter));
        break;
      case SDLK_ESCAPE:
      case SDLK_AC_BACK:
        if (!key.repeat) out.push_back(event(T::Back));
        break;
      default: break;
    }
  }
};

Renderer::Renderer(bool headless) : impl_(std::make_unique<Impl>(headless)) {}
// Defined here, where Impl is complete, as the unique_ptr needs that to delete it.
Renderer::~Renderer() = default;

// When the surface or frame cannot be made, nothing is recorded or drawn, and lastAreas still
// tells of the draw before.
void Renderer::Draw(const std::vector<GameObject*>& roots, Vec2 canvas, bool everything) {
  if (impl_->fit(canvas)) impl_->draw(roots, everything);
}

const Renderer::Areas& Renderer::lastAreas() const { return impl_->areas; }

bool Renderer::presentWaitsForVsync() const {
  SDL_RendererInfo info;
  // The frame is tested first, which gives false offscreen, where nothing is presented.
  return impl_->frame && SDL_GetRendererInfo(impl_->renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

bool Renderer::SavePNG(const std::string& path) { return impl_->save(path); }

const std::vector<PlatformEvent>& Renderer::Poll() { return impl_->poll(); }

void Renderer::SetResourceRoot(std::string root) { impl_->sprites.SetRoot(std::move(root)); }

}  // namespace eng
