/*
 * Draws small object trees offscreen, saves each frame as a PNG and checks the pixels read back
 * from it. Boxes are placed in canvas pixels from the top left, so the points tested follow
 * directly from the box coordinates. Colours are compared with a tolerance, and empty places
 * against the renderer's own background. Tests that draw several cases remove their objects
 * between shots, because everything hangs from one root.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/support/ScratchDir.h"

namespace {

using eng::Color;
using eng::GameObject;

// A PNG read back into RGBA pixels.
struct Picture {
  int w = 0, h = 0;
  std::vector<Color> pixels;
  // Pixels are stored row by row from the top left. There is no bounds check, so x and y must lie
  // inside the picture.
  Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y * w + x)]; }
  bool operator==(const Picture&) const = default;
};

// A file that can't be loaded gives a 0×0 picture without pixels.
Picture readPng(const std::string& path) {
  Picture p;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return p;
  // RGBA32 fixes the byte order in memory as red, green, blue, alpha, whatever format the file
  // had, so the bytes can be read by index.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  p.w = rgba->w, p.h = rgba->h;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      // Rows may be padded, so the step from one to the next is the pitch and not w * 4.
      auto* px = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
      p.pixels.push_back({px[0], px[1], px[2], px[3]});
    }
  SDL_FreeSurface(rgba);
  return p;
}

void writePng(const std::string& path, Color c, int w = 8, int h = 8) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  // ASSERT_EQ returns from the function it is in, which must therefore be void; a failed save ends
  // this helper, not the test that called it.
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);
}

// Each channel may differ by up to the tolerance. Alpha is ignored.
bool near(Color a, Color b, int tolerance = 3) {
  auto d = [](int x, int y) { return x > y ? x - y : y - x; };
  return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

std::string show(Color c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

class RenderTest : public ::testing::Test {
 protected:
  // The root spans the canvas, so the boxes anchored to its corner land on canvas pixels.
  RenderTest() { root->rect().Fill(); }

  // Each call draws the tree as it stands now and writes to a new numbered file, so one test can
  // take and compare several shots.
  Picture shot(eng::Vec2 size = {200, 100}) {
    renderer.Draw({root.get()}, size);
    std::string file = dir.file("shot" + std::to_string(shots++) + ".png");
    EXPECT_TRUE(renderer.SavePNG(file));
    return readPng(file);
  }
  // A child of the root at a fixed place, y down from the canvas's top-left.
  GameObject* box(GameObject* parent, float x, float y, float w, float h) {
    auto* o = parent->AddChild("Box");
    // The anchor {0, 1} is the parent's top-left corner and y points up from there, so the
    // centre's y is negated. A box at 120, 10 of size 60×30 gets the position (150, -25).
    o->rect().Place({0, 1}, {x + w / 2, -(y + h / 2)}, {w, h});
    return o;
  }
  Color background() {
    // Read once from an empty scene drawn by a separate renderer, then kept for the whole run. The
    // tests thus follow the real clear colour instead of repeating it.
    static const Color bg = [] {
      eng::Renderer r(true);
      auto empty = GameObject::Create("root");
      r.Draw({empty.get()}, {4, 4});
      ScratchDir d;
      r.SavePNG(d.file("bg.png"));
      return readPng(d.file("bg.png")).at(0, 0);
    }();
    return bg;
  }

  ScratchDir dir;
  eng::Renderer renderer{true};
  std::shared_ptr<GameObject> root = GameObject::Create("root");
  int shots = 0;
};

TEST_F(RenderTest, OffscreenDrawOfASmallTreeWritesAPictureWithItsColours) {
  box(root.get(), 0, 0, 100, 100)->AddComponent<eng::Image>(Color::Red);
  box(root.get(), 120, 10, 60, 30)->AddComponent<eng::Image>(Color::Blue)->cornerRadius = 8;
  auto* label = box(root.get(), 100, 50, 100, 50);
  label->AddComponent<eng::Text>("Ludo", 24, Color::White)->bold = true;
  Picture p = shot();
  ASSERT_EQ(p.w, 200);
  ASSERT_EQ(p.h, 100);
  EXPECT_TRUE(near(p.at(50, 50), Color::Red)) << show(p.at(50, 50));
  EXPECT_TRUE(near(p.at(150, 25), Color::Blue)) << show(p.at(150, 25));
  // The blue box starts at (120, 10) and its corner arc is centred on (128, 18). This pixel is
  // about 9 away from that centre, beyond the radius of 8.
  EXPECT_TRUE(near(p.at(121, 11), background())) << "rounded corner left open";
  int lit = 0;
  // Counts nearly white pixels inside the label's box; the wide tolerance also takes in softened
  // glyph edges.
  for (int y = 50; y < 100; ++y)
    for (int x = 100; x < 200; ++x) lit += near(p.at(x, y), Color::White, 40) ? 1 : 0;
  EXPECT_GT(lit, 50) << "the label's glyphs";
  std::set<std::tuple<int, int, int>> kinds;
  for (Color c : p.pixels) kinds.insert({c.r, c.g, c.b});
  // Red, blue, white and the background make four colours, so a fifth must come from blended
  // edges.
  EXPECT_GE(kinds.size(), 5u);
}

TEST_F(RenderTest, HiddenInactiveAndDisabledThingsAreNotDrawnAndAlphaMultipliesDown) {
  struct Case {
    const char* name;
    void (*setUp)(GameObject* parent, GameObject* child);
    Color expected;  // at the child, over a white parent; Clear: the parent shows through
  };
  // The lambdas capture nothing, so they convert to the plain function pointer in Case.
  const Case cases[] = {
      {"drawn", [](GameObject*, GameObject*) {}, Color::Black},
      {"child scale 0", [](GameObject*, GameObject* c) { c->rect().SetScale(0); }, Color::Clear},
      {"child inactive", [](GameObject*, GameObject* c) { c->SetActive(false); }, Color::Clear},
      {"image disabled", [](GameObject*, GameObject* c) { c->GetComponent<eng::Image>()->SetEnabled(false); },
       Color::Clear},
      {"alphas multiply", [](GameObject* p, GameObject* c) { p->alpha = 0.5f, c->alpha = 0.5f; }, Color::Clear},
  };
  for (const auto& k : cases) {
    auto* parent = box(root.get(), 0, 0, 200, 100);
    parent->AddComponent<eng::Image>(Color::White);
    auto* child = box(parent, 50, 25, 100, 50);
    child->AddComponent<eng::Image>(Color::Black);
    k.setUp(parent, child);
    Picture p = shot();
    if (k.expected == Color::Black) {
      // The alpha case also expects Clear, so it is told apart by the parent's alpha having been
      // lowered.
      EXPECT_TRUE(near(p.at(100, 50), Color::Black)) << k.name;
    } else if (parent->alpha < 1) {
      // The parent at half over the background, then the child at a quarter over that.
      Color bg = background();
      // Blends one channel and rounds to nearest. Over a background of 0, white at a half gives
      // 127.5, stored as 128; black at a quarter over that gives 96.
      auto mix = [](int under, int over, float a) { return static_cast<std::uint8_t>(under + (over - under) * a + 0.5f); };
      Color half{mix(bg.r, 255, 0.5f), mix(bg.g, 255, 0.5f), mix(bg.b, 255, 0.5f), 255};
      // The child's own 0.5 times its parent's 0.5 gives the 0.25 used here.
      Color quarter{mix(half.r, 0, 0.25f), mix(half.g, 0, 0.25f), mix(half.b, 0, 0.25f), 255};
      EXPECT_TRUE(near(p.at(10, 10), half)) << k.name << show(p.at(10, 10));
      EXPECT_TRUE(near(p.at(100, 50), quarter)) << k.name << show(p.at(100, 50));
    } else {
      EXPECT_TRUE(near(p.at(100, 50), Color::White)) << k.name;
    }
    // Takes this case's boxes out of the tree, or they would still be drawn in the next case's
    // shot.
    parent->Destroy();
    root->Sweep();
  }
}

TEST_F(RenderTest, MissingSpriteDrawsAStandInAndIsLoggedOnce) {
  // Capture spans two images with the same missing sprite and two frames, so a message per image
  // or per frame would show up as a repeat.
  eng::Log::Capture(true);
  auto* a = box(root.get(), 0, 0, 100, 100);
  a->AddComponent<eng::Image>("Nowhere/none", Color::Green);
  box(root.get(), 100, 0, 100, 100)->AddComponent<eng::Image>("Nowhere/none", Color::Green);
  shot();
  Picture p = shot();
  std::string log = eng::Log::Captured();
  eng::Log::Capture(false);
  EXPECT_TRUE(near(p.at(50, 50), Color::Green)) << show(p.at(50, 50));
  // (50, 0) is the middle of the top edge: it must differ from both the fill and the background.
  EXPECT_FALSE(near(p.at(50, 0), Color::Green)) << "a border, not a flat block";
  EXPECT_FALSE(near(p.at(50, 0), background())) << "a border, not a flat block";
  EXPECT_TRUE(near(p.at(0, 0), background())) << "rounded corners";
  auto first = log.find("Nowhere/none");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find("Nowhere/none", first + 1), std::string::npos) << log;
}

TEST_F(RenderTest, SpritesComeFromTheResourceRootAndPathsLeavingItAreRefused) {
  std::filesystem::create_directories(dir.file("res/Play"));
  writePng(dir.file("res/Play/dot.png"), Color{255, 0, 255, 255});
  // The outside file is a real, loadable image, so a refused path shows by its colour and not
  // merely because nothing was there.
  writePng(dir.file("outside.png"), Color{255, 0, 255, 255});
  std::filesystem::create_symlink(dir.file("outside.png"), dir.file("res/Play/link.png"));
  renderer.SetResourceRoot(dir.file("res"));
  // After the good path come a plain climb, a climb through a folder, a link leading out and an
  // absolute path.
  const std::string sprites[] = {"Play/dot", "../outside", "Play/../../outside", "Play/link", dir.path() + "/outside"};
  for (int i = 0; i < 5; ++i) box(root.get(), 40.0f * i, 0, 40, 100)->AddComponent<eng::Image>(sprites[i], Color::Yellow);
  Picture p = shot();
  Color tinted = Color::Yellow * Color{255, 0, 255, 255};
  EXPECT_TRUE(near(p.at(20, 50), tinted)) << "loaded sprite " << show(p.at(20, 50));
  for (int i = 1; i < 5; ++i) EXPECT_TRUE(near(p.at(40 * i + 20, 50), Color::Yellow)) << sprites[i];
}

TEST_F(RenderTest, SpriteIsTintedByItsColourAndKeepsItsProportionsWhenAsked) {
  std::filesystem::create_directories(dir.file("res"));
  // A 40×10 sprite in a 100×100 box scales by 2.5 to 100×25 and sits between y 37.5 and 62.5, so y
  // 50 hits it and y 20 misses. Being white, it takes on the tint unchanged.
  writePng(dir.file("res/wide.png"), Color::White, 40, 10);
  renderer.SetResourceRoot(dir.file("res"));
  auto* image = box(root.get(), 0, 0, 100, 100)->AddComponent<eng::Image>("wide", Color{0, 200, 0, 255});
  image->preserveAspect = true;
  Picture p = shot();
  EXPECT_TRUE(near(p.at(50, 50), Color{0, 200, 0, 255})) << show(p.at(50, 50));
  EXPECT_TRUE(near(p.at(50, 20), background())) << "above the 100×25 fitted sprite";
}

TEST_F(RenderTest, HorizontalAndRadialFillsShowTheirShare) {
  struct Case {
    eng::FillMethod fill;
    float amount;
    std::vector<std::pair<int, int>> filled, empty;  // points in a 100×100 image
  };
  // Horizontal fills from the left, so a half ends at x 50. Radial starts at the top and runs
  // clockwise: a quarter covers the top right, and three quarters leave only the top left open.
  const Case cases[] = {
      {eng::FillMethod::Horizontal, 0.5f, {{10, 50}, {45, 90}}, {{55, 50}, {90, 10}}},
      {eng::FillMethod::Radial360, 0.25f, {{75, 25}, {55, 45}}, {{25, 25}, {75, 75}, {25, 75}}},
      {eng::FillMethod::Radial360, 0.75f, {{75, 25}, {75, 75}, {25, 75}}, {{25, 25}}},
      {eng::FillMethod::Radial360, 0.0f, {}, {{75, 25}, {25, 75}}},
  };
  for (const auto& k : cases) {
    auto* o = box(root.get(), 0, 0, 100, 100);
    auto* image = o->AddComponent<eng::Image>(Color::Orange);
    image->fill = k.fill;
    image->fillAmount = k.amount;
    Picture p = shot();
    for (auto [x, y] : k.filled) EXPECT_TRUE(near(p.at(x, y), Color::Orange)) << k.amount << " at " << x << "," << y;
    for (auto [x, y] : k.empty) EXPECT_TRUE(near(p.at(x, y), background())) << k.amount << " at " << x << "," << y;
    o->Destroy();
    root->Sweep();
  }
}

TEST_F(RenderTest, RotationTurnsPanelsAndSprites) {
  std::filesystem::create_directories(dir.file("res"));
  writePng(dir.file("res/bar.png"), Color::White);
  renderer.SetResourceRoot(dir.file("res"));
  for (const char* sprite : {"", "bar"}) {
    auto* o = box(root.get(), 50, 40, 100, 20);  // a flat bar centred at (100, 50)
    o->AddComponent<eng::Image>(sprite, Color::Red);
    // Turning about its centre makes the 100×20 bar span x 90 to 110 and y 0 to 100, which covers
    // (100, 10) and uncovers (60, 50).
    o->rect().rotation = 90;
    Picture p = shot();
    EXPECT_TRUE(near(p.at(100, 10), Color::Red)) << "upright now, sprite '" << sprite << "'";
    EXPECT_TRUE(near(p.at(60, 50), background())) << "no longer across, sprite '" << sprite << "'";
    o->Destroy();
    root->Sweep();
  }
}

TEST_F(RenderTest, SortingOrderDrawsLayersAboveOrBeneathTreeOrder) {
  auto painted = [&](GameObject* parent, Color c, std::optional<int> order) {
    auto* o = box(parent, 40, 20, 60, 60);
    o->AddComponent<eng::Image>(c);
    o->sortingOrder = order;
    return o;
  };
  // The board reaches x 110. At x 85 red and green overlap on it, at 105 it covers blue, and at
  // 120 blue is alone, so each point tests one layering rule.
  auto* board = box(root.get(), 0, 0, 110, 100);
  board->AddComponent<eng::Image>(Color::White);
  painted(board, Color::Red, 2);
  painted(board, Color::Green, 1);  // later in the tree, drawn beneath red
  auto* behind = painted(root.get(), Color::Blue, -1);  // after the board in the tree, beneath all
  behind->rect().Place({0, 1}, {100, -50}, {60, 60});   // x 70 to 130: half under the board
  Picture p = shot();
  EXPECT_TRUE(near(p.at(85, 50), Color::Red)) << show(p.at(85, 50));
  EXPECT_TRUE(near(p.at(105, 50), Color::White)) << show(p.at(105, 50));
  EXPECT_TRUE(near(p.at(120, 50), Color::Blue)) << show(p.at(120, 50));
}

TEST_F(RenderTest, CardTurnedPastAQuarterIsDrawnMirrored) {
  auto* card = box(root.get(), 50, 20, 100, 60);
  box(card, 0, 0, 50, 60)->AddComponent<eng::Image>(Color::Red);
  box(card, 50, 0, 50, 60)->AddComponent<eng::Image>(Color::Blue);
  // The cosine of 135° is about -0.707: its size narrows the card from 100 to 71 and its sign
  // swaps left and right, so red, built on the left, ends up on the right.
  card->rect().rotationY = 135;  // 71 wide, from x 64.6 to 135.4
  Picture p = shot();
  EXPECT_TRUE(near(p.at(80, 50), Color::Blue)) << show(p.at(80, 50));
  EXPECT_TRUE(near(p.at(120, 50), Color::Red)) << show(p.at(120, 50));
  EXPECT_TRUE(near(p.at(60, 50), background())) << show(p.at(60, 50));
}

TEST_F(RenderTest, ScrollViewClipsItsContent) {
  auto* view = box(root.get(), 50, 25, 100, 50);
  view->AddComponent<eng::ScrollView>();
  auto* content = view->AddChild("Content");
  // The content is far larger than the 100×50 view, so without clipping it would cover both
  // outside points tested below.
  content->rect().Place({0.5f, 0.5f}, {0, 0}, {300, 300});
  content->AddComponent<eng::Image>(Color::Blue);
  Picture p = shot();
  EXPECT_TRUE(near(p.at(100, 50), Color::Blue));
  EXPECT_TRUE(near(p.at(20, 50), background())) << "left of the viewport";
  EXPECT_TRUE(near(p.at(100, 10), background())) << "above the viewport";
}

TEST_F(RenderTest, PasswordFieldDrawsDotsNotItsText) {
  auto drawField = [&](const std::string& text, bool password) {
    auto* o = box(root.get(), 0, 0, 200, 100);
    auto* field = o->AddComponent<eng::InputField>();
    field->text = text;
    field->password = password;
    Picture p = shot();
    o->Destroy();
    root->Sweep();
    return p;
  };
  Picture masked = drawField("WWWW", true);
  // The mask must match four typed bullets pixel for pixel. The next check shows that unmasked
  // text looks different, so this match can't come from text not being drawn at all.
  EXPECT_EQ(masked, drawField("\u2022\u2022\u2022\u2022", false));
  EXPECT_FALSE(masked == drawField("WWWW", false));
}

TEST_F(RenderTest, FieldTooNarrowForItsTextShowsTheEnd) {
  // Counts nearly white pixels from x 160 to 187. Short text leaves that band empty, while text
  // too long for the field must be shifted until its end shows there.
  auto litNearRightEdge = [&](const std::string& text) {
    auto* o = box(root.get(), 0, 0, 200, 100);
    auto* field = o->AddComponent<eng::InputField>();
    field->text = text;
    field->textColor = Color::White;
    Picture p = shot();
    o->Destroy();
    root->Sweep();
    int lit = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 160; x < 188; ++x) lit += near(p.at(x, y), Color::White, 60) ? 1 : 0;
    return lit;
  };
  EXPECT_EQ(litNearRightEdge("ab"), 0);
  EXPECT_GT(litNearRightEdge("a much longer name than fits"), 20);
}

TEST_F(RenderTest, FrameFollowsTheCanvasWhenItTurns) {
  Picture portrait = shot({30, 60});
  // The same renderer draws both shots, so its target must change size between them.
  Picture landscape = shot({60, 30});
  EXPECT_EQ(portrait.w, 30);
  EXPECT_EQ(portrait.h, 60);
  EXPECT_EQ(landscape.w, 60);
  EXPECT_EQ(landscape.h, 30);
}

TEST(RenderTextCache, KeepsOnlyTheMostRecentLabels) {
  // A software renderer on a small surface lets the cache build labels without a window.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner block ends the cache's life before the renderer it was given is destroyed.
    eng::TextCache cache;
    cache.SetRenderer(sdl);
    const eng::TextCache::Label* first = cache.Get("0", 12, false, 0, eng::Align::Left);
    ASSERT_NE(first, nullptr);
    // With "0" this asks for kCapacity + 20 different labels, so 20 of them have to be dropped.
    for (std::size_t i = 1; i < eng::TextCache::kCapacity + 20; ++i)
      ASSERT_NE(cache.Get(std::to_string(i), 12, false, 0, eng::Align::Left), nullptr);
    EXPECT_EQ(cache.size(), eng::TextCache::kCapacity);
    // This label was added last, so it is still held and asking again must not change the count.
    cache.Get(std::to_string(eng::TextCache::kCapacity + 19), 12, false, 0, eng::Align::Left);  // a hit
    EXPECT_EQ(cache.size(), eng::TextCache::kCapacity);
    EXPECT_EQ(cache.Get("", 12, false, 0, eng::Align::Left), nullptr);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
