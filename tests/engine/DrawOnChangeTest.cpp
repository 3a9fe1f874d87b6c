/*
 * Checks that the engine draws a frame only when something on the screen has changed, and then
 * only once. The fixture builds a small screen with drawing on and steps it until it is quiet. A
 * test then makes a change and compares the count of drawn frames before and after a few steps.
 * Two cases stand apart: a running tween needs every frame, and a screenshot must show changes
 * that no step has drawn yet.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Redraw.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/support/ScratchDir.h"

namespace {

using eng::GameObject;

// A headless engine that draws as a window would, on a small screen of a panel, a label, a
// field, a button and a column.
class DrawOnChangeTest : public ::testing::Test {
 protected:
  DrawOnChangeTest() : engine(options()) {
    auto* root = engine.scenes().sceneRoot();
    panel = root->AddChild("Panel");
    image = panel->AddComponent<eng::Image>(eng::Color::Blue);
    label = root->AddChild("Label")->AddComponent<eng::Text>("Hello");
    field = root->AddChild("Field")->AddComponent<eng::InputField>("Name");
    button = root->AddChild("Button")->AddComponent<eng::Button>();
    auto* column = root->AddChild("Column");
    group = column->AddComponent<eng::LayoutGroup>(eng::LayoutGroup::Kind::Vertical);
    column->AddChild("Row")->AddComponent<eng::Image>(eng::Color::Red);
    // Uses up the first draws, so that each test counts only the frames caused by its own changes.
    Settle();
  }

  static eng::EngineOptions options() {
    eng::EngineOptions o;
    o.draw = true;
    return o;
  }

  // Frames drawn by a few more frames in which nothing changes.
  long Settle() {
    // The result is the difference over three steps: 0 means the screen stayed still, 1 that a
    // change was drawn once and the other two steps drew nothing.
    long before = engine.framesDrawn();
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60);
    return engine.framesDrawn() - before;
  }

  // Declared first, so it is built before the constructor body fills the pointers below. Those
  // only refer to objects in its tree.
  eng::Engine engine;
  GameObject* panel;
  eng::Image* image;
  eng::Text* label;
  eng::InputField* field;
  eng::Button* button;
  eng::LayoutGroup* group;
};

TEST_F(DrawOnChangeTest, AnUnchangedScreenIsNotDrawnAgain) { EXPECT_EQ(Settle(), 0); }

TEST_F(DrawOnChangeTest, EachChangeToWhatIsDrawnDrawsTheNextFrame) {
  // The cases share one screen and depend on their order: the sorting order is set before it is
  // removed, the panel is hidden before it is shown, and the destroyed child is the one added just
  // before. Each must differ from the state left by the earlier ones, or no frame would be due.
  // The last changes nothing in the tree, so the request alone must cause the frame.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"text", [&] { label->text = "World"; }},
      {"font size", [&] { label->fontSize = 40; }},
      {"text colour", [&] { label->color = eng::Color::Red; }},
      {"sprite", [&] { image->sprite = "Dashboard/none"; }},
      {"image colour", [&] { image->color = eng::Color::Green; }},
      {"corner radius", [&] { image->cornerRadius = 8; }},
      {"fill", [&] { image->fill = eng::FillMethod::Horizontal, image->fillAmount = 0.5f; }},
      {"position", [&] { panel->rect().anchoredPosition.x += 1; }},
      {"size", [&] { panel->rect().sizeDelta.y += 1; }},
      {"rotation", [&] { panel->rect().rotation = 10; }},
      {"turn about y", [&] { panel->rect().rotationY = 45; }},
      {"sorting order", [&] { panel->sortingOrder = 2; }},
      {"sorting order removed", [&] { panel->sortingOrder.reset(); }},
      {"hidden by scale", [&] { panel->rect().SetScale(0); }},
      {"shown again", [&] { panel->rect().SetScale(1); }},
      {"opacity", [&] { panel->alpha = 0.5f; }},
      {"inactive", [&] { panel->SetActive(false); }},
      {"active", [&] { panel->SetActive(true); }},
      {"component disabled", [&] { image->SetEnabled(false); }},
      {"new child", [&] { panel->AddChild("Child")->AddComponent<eng::Image>(); }},
      {"destroyed child", [&] { panel->GetChild(0)->Destroy(); }},
      {"typed text", [&] { field->SetText("Ravi"); }},
      {"password dots", [&] { field->password = true; }},
      {"button dimmed", [&] { button->interactable = false; }},
      {"layout spacing", [&] { group->spacing = 20; }},
      {"redraw asked", [] { eng::Redraw::Request(); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    // A result of 0 would be a missed change, while 2 or 3 would be a change that keeps the screen
    // drawing.
    EXPECT_EQ(Settle(), 1) << what;
  }
}

TEST_F(DrawOnChangeTest, ARunningTweenDrawsEveryFrameUntilItEnds) {
  // At 1/60 second a step, the tween lasts exactly ten steps, and the Settle after them must find
  // nothing left to draw.
  engine.tweens().Move(panel, {100, 0}, 10.0f / 60);
  long before = engine.framesDrawn();
  for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);
  EXPECT_EQ(engine.framesDrawn() - before, 10);
  EXPECT_EQ(Settle(), 0);
}

TEST_F(DrawOnChangeTest, AScreenshotShowsTheTreeAsItIsNow) {
  ScratchDir dir;
  // No step runs between these changes and the screenshot, so the screenshot has to take them in
  // itself. The panel is placed over pixel 60, 60, which is read below.
  panel->rect().Place({0, 1}, {60, -60}, {100, 100});
  image->color = eng::Color::Green;
  ASSERT_TRUE(engine.Screenshot(dir.file("now.png")));
  SDL_Surface* shot = IMG_Load(dir.file("now.png").c_str());
  ASSERT_NE(shot, nullptr);
  // RGBA32 keeps its bytes in the order red, green, blue, alpha on every platform, so px[0] to
  // px[3] fit a Color directly.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  // Row 60 starts 60 * pitch bytes in, and column 60 lies 240 bytes further.
  auto* px = static_cast<const Uint8*>(rgba->pixels) + 60 * rgba->pitch + 60 * 4;
  EXPECT_EQ((eng::Color{px[0], px[1], px[2], px[3]}), eng::Color::Green);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
}

}  // namespace
