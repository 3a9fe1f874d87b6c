#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Redraw.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/support/ScratchDir.h"

namespace {

using eng::GameObject;

// A sprite whose every pixel differs from its neighbours, so that a copy sampled a pixel off
// shows; every fifth pixel is translucent.
void writeSpeckled(const std::string& path, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int i = 0; i < w * h; ++i) px[i] = (i % 5 ? 0xff000000u : 0x80000000u) | ((i * 2654435761u) >> 8);
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);
}

std::vector<Uint32> pixelsOf(const std::string& path) {
  std::vector<Uint32> out;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return out;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  for (int y = 0; y < argb->h; ++y)
    for (int x = 0; x < argb->w; ++x)
      out.push_back(static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x]);
  SDL_FreeSurface(argb);
  return out;
}

double areaOf(const std::vector<eng::Rect>& rects) {
  double sum = 0;
  for (const auto& r : rects) sum += static_cast<double>(r.w) * r.h;
  return sum;
}

bool inside(const eng::Rect& outer, const eng::Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// A headless engine that draws each frame as a window would, on a screen of the things a table
// shows: a backdrop, scaled and turned sprites, labels, a ring drained by a radial fill, a
// stand-in for missing art and a scroll view clipping its rows.
class DamageTest : public ::testing::Test {
 protected:
  DamageTest() : engine(options()) {
    writeSpeckled(dir.file("speckled.png"), 37, 23);
    writeSpeckled(dir.file("other.png"), 19, 29);
    engine.renderer().SetResourceRoot(dir.path());
    auto* root = engine.scenes().sceneRoot();
    auto* backdrop = root->AddChild("Backdrop");
    backdrop->rect().Fill();
    backdrop->AddComponent<eng::Image>(eng::Color{30, 60, 40, 255});
    sprite(root, "Under", 80, 190, 160, 90);  // cut by the token's rectangle
    token = sprite(root, "Token", 101.3f, 205.7f, 53.4f, 47.9f);
    card = sprite(root, "Card", 300, 400, 90, 130);
    card->rect().rotation = 17;
    label = place(root, "Label", 40, 600, 300, 40)->AddComponent<eng::Text>("Chips 2500", 28, eng::Color::White);
    auto* ringObject = sprite(root, "Ring", 500, 150, 60, 60);
    ring = ringObject->GetComponent<eng::Image>();
    ring->fill = eng::FillMethod::Radial360;
    ring->fillAmount = 0.6f;
    place(root, "StandIn", 420, 700, 120, 60)->AddComponent<eng::Image>("missing/art");
    auto* list = place(root, "List", 100, 800, 300, 200);
    list->AddComponent<eng::ScrollView>();
    auto* content = list->AddChild("Content");
    content->rect().Place({0, 1}, {150, -200}, {300, 400});
    for (int i = 0; i < 6; ++i) sprite(content, "Row" + std::to_string(i), 10, 10 + 65.0f * i, 280, 55);
    rows = content;
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60);
  }

  static eng::EngineOptions options() {
    eng::EngineOptions o;
    o.draw = true;
    return o;
  }

  // An object at a place given y down from the parent's top-left.
  static GameObject* place(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    auto* o = parent->AddChild(name);
    o->rect().Place({0, 1}, {x + w / 2, -(y + h / 2)}, {w, h});
    return o;
  }
  static GameObject* sprite(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    auto* o = place(parent, name, x, y, w, h);
    o->AddComponent<eng::Image>("speckled");
    return o;
  }

  // The canvas as the frames left it, and as a whole draw makes it.
  std::pair<std::vector<Uint32>, std::vector<Uint32>> keptAndWhole() {
    auto& renderer = engine.renderer();
    EXPECT_TRUE(renderer.SavePNG(dir.file("kept.png")));
    renderer.Draw(engine.roots(), engine.scenes().canvasSize(), true);
    EXPECT_TRUE(renderer.SavePNG(dir.file("whole.png")));
    return {pixelsOf(dir.file("kept.png")), pixelsOf(dir.file("whole.png"))};
  }

  double canvasArea() {
    eng::Vec2 c = engine.scenes().canvasSize();
    return static_cast<double>(c.x) * c.y;
  }

  ScratchDir dir;
  eng::Engine engine;
  GameObject* token;
  GameObject* card;
  GameObject* rows;
  eng::Text* label;
  eng::Image* ring;
};

TEST_F(DamageTest, AFrameWhereOneSmallThingChangesRedrawsOnlyAroundItAndMatchesAWholeDraw) {
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"token moved a fraction", [&] { token->rect().anchoredPosition.x += 3.3f, token->rect().anchoredPosition.y -= 1.6f; }},
      {"token faded", [&] { token->alpha = 0.4f; }},
      {"token's sprite", [&] { token->GetComponent<eng::Image>()->sprite = "other"; }},
      {"token tinted", [&] { token->GetComponent<eng::Image>()->color = eng::Color{200, 120, 90, 255}; }},
      {"card turned", [&] { card->rect().rotation = 31; }},
      {"card mirrored", [&] { card->rect().rotationY = 120; }},
      {"label text", [&] { label->text = "Chips 12500"; }},
      {"ring drained", [&] { ring->fillAmount = 0.35f; }},
      {"new token", [&] { sprite(engine.scenes().sceneRoot(), "New", 600, 900, 40, 40); }},
      {"token hidden", [&] { token->rect().SetScale(0); }},
      {"rows scrolled", [&] { rows->rect().anchoredPosition.y += 7.5f; }},
      {"stand-in moved", [&] { engine.scenes().sceneRoot()->Find("StandIn")->rect().anchoredPosition.x -= 5; }},
  };
  for (const auto& [what, change] : changes) {
    change();
    engine.Step(1.0 / 60);
    const auto& areas = engine.renderer().lastAreas();
    EXPECT_FALSE(areas.redrawn.empty()) << what;
    EXPECT_LT(areaOf(areas.redrawn), canvasArea() / 8) << what;
    auto [kept, whole] = keptAndWhole();
    ASSERT_FALSE(whole.empty()) << what;
    EXPECT_TRUE(kept == whole) << what;
  }
}

// A scaled sprite cannot be cut without moving its pixels, so the first frames of a move across
// one redraw all of it; once the still part beneath is kept, only the mover's rectangles are.
TEST_F(DamageTest, AThingMovingOverALargeScaledSpriteRedrawsOnlyAroundItOnceTheStillPartIsKept) {
  sprite(engine.scenes().sceneRoot(), "Felt", 20, 300, 660, 420);
  auto* mover = sprite(engine.scenes().sceneRoot(), "Mover", 100, 400, 40, 40);
  for (int frame = 0; frame < 12; ++frame) {
    mover->rect().anchoredPosition.x += 9.7f;
    engine.Step(1.0 / 60);
    if (frame >= 3) {
      EXPECT_LT(areaOf(engine.renderer().lastAreas().redrawn), canvasArea() / 40) << frame;
    }
  }
  auto [kept, whole] = keptAndWhole();
  ASSERT_FALSE(whole.empty());
  EXPECT_TRUE(kept == whole);
}

// A scrolled list of many rows changes a great many commands at once: they come to a few
// rectangles (joining them pair by pair would cost the cube of their number) and the picture is
// still a whole draw's.
TEST_F(DamageTest, AThousandThingsMovingAtOnceComeToAFewRectangles) {
  std::vector<GameObject*> movers;
  for (int i = 0; i < 1600; ++i)
    movers.push_back(sprite(engine.scenes().sceneRoot(), "Many" + std::to_string(i), 10.0f + 17 * (i % 40),
                            100.0f + 13 * (i / 40), 9, 7));
  engine.Step(1.0 / 60);
  for (auto* m : movers) m->rect().anchoredPosition.y += 3;
  engine.Step(1.0 / 60);
  EXPECT_LE(engine.renderer().lastAreas().redrawn.size(), 8u);
  auto [kept, whole] = keptAndWhole();
  ASSERT_FALSE(whole.empty());
  EXPECT_TRUE(kept == whole);
}

TEST_F(DamageTest, ARingWhoseEdgeMovesNoPixelShowsNothing) {
  ring->fillAmount += 1e-6f;
  long drawn = engine.framesDrawn();
  engine.Step(1.0 / 60);
  EXPECT_EQ(engine.framesDrawn(), drawn + 1);  // its look changed
  EXPECT_FALSE(engine.renderer().lastAreas().redrawn.empty());
  EXPECT_TRUE(engine.renderer().lastAreas().changed.empty());

  ring->fillAmount = 0.55f;
  engine.Step(1.0 / 60);
  const auto& changed = engine.renderer().lastAreas().changed;
  ASSERT_FALSE(changed.empty());
  for (const auto& r : changed) EXPECT_TRUE(inside({490, 140, 80, 80}, r));
}

TEST_F(DamageTest, ARedrawAskedForOrASceneLoadRedrawsTheWholeCanvas) {
  eng::Vec2 c = engine.scenes().canvasSize();
  eng::Redraw::Request();
  engine.Step(1.0 / 60);
  ASSERT_EQ(engine.renderer().lastAreas().redrawn.size(), 1u);
  EXPECT_DOUBLE_EQ(areaOf(engine.renderer().lastAreas().redrawn), static_cast<double>(c.x) * c.y);

  engine.scenes().Register("Next", [](GameObject& root) { root.AddChild("Only"); });
  engine.scenes().LoadScene("Next");
  engine.Step(1.0 / 60);
  ASSERT_EQ(engine.renderer().lastAreas().redrawn.size(), 1u);
  EXPECT_DOUBLE_EQ(areaOf(engine.renderer().lastAreas().redrawn), static_cast<double>(c.x) * c.y);
}

TEST_F(DamageTest, AnUnchangedPictureRedrawsNothing) {
  token->rect().anchoredPosition.x += 10;
  engine.Step(1.0 / 60);
  token->rect().anchoredPosition.x -= 10;
  engine.Step(1.0 / 60);
  EXPECT_FALSE(engine.renderer().lastAreas().redrawn.empty());  // moved back
  engine.renderer().Draw(engine.roots(), engine.scenes().canvasSize());
  EXPECT_TRUE(engine.renderer().lastAreas().redrawn.empty());
}

}  // namespace
