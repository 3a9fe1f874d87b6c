// Walks every screen of the app and checks what a player would notice: buttons and labels on
// the canvas, fingers' worth of size, legible text, one button per name.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/Install.h"
#include "engine/Engine.h"
#include "engine/platform/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kMinTouch = 44;
constexpr int kMinFont = 16;

bool onCanvas(const eng::Rect& r, eng::Vec2 canvas) {
  return r.x >= -1 && r.y >= -1 && r.x + r.w <= canvas.x + 1 && r.y + r.h <= canvas.y + 1;
}

// A bar slid wholly off an edge (a table's closed action bar) is put away, not cut off.
bool offCanvas(const eng::Rect& r, eng::Vec2 canvas) {
  return r.x >= canvas.x || r.y >= canvas.y || r.x + r.w <= 0 || r.y + r.h <= 0;
}

void checkScreen(eng::Engine& engine, const std::string& scene) {
  eng::Vec2 canvas = engine.scenes().canvasSize();
  std::vector<eng::Button*> buttons;
  std::vector<eng::Text*> texts;
  engine.scenes().sceneRoot()->GetComponentsInChildren(buttons);
  engine.scenes().sceneRoot()->GetComponentsInChildren(texts);
  std::set<std::string> names;
  for (auto* b : buttons) {
    auto& obj = b->gameObject();
    eng::Rect r = eng::ScreenRect(obj);
    if (!obj.visibleInHierarchy() || offCanvas(r, canvas)) continue;
    EXPECT_TRUE(onCanvas(r, canvas)) << scene << ": button " << obj.path() << " leaves the screen";
    EXPECT_GE(std::min(r.w, r.h), kMinTouch) << scene << ": button " << obj.path() << " is too small to tap";
    // A script reaches a button by its name, or by its parent and name ("P1/Dice").
    const std::string reach = obj.parent() ? obj.parent()->name() + "/" + obj.name() : obj.name();
    EXPECT_TRUE(names.insert(reach).second) << scene << ": two visible buttons reached as " << reach;
  }
  for (auto* t : texts) {
    auto& obj = t->gameObject();
    if (!obj.visibleInHierarchy() || t->text.empty() || offCanvas(eng::ScreenRect(obj), canvas)) continue;
    EXPECT_GE(t->fontSize, kMinFont) << scene << ": text " << obj.path() << " is too small to read";
    EXPECT_TRUE(onCanvas(eng::ScreenRect(obj), canvas)) << scene << ": text " << obj.path() << " leaves the screen";
  }
}

TEST(ScreenLayout, EveryScreenKeepsItsControlsOnScreenAndLegible) {
  eng::Reachability::SetMode(eng::ReachabilityMode::Offline);
  eng::Engine engine;
  InstallAll(engine.scenes());
  auto scenes = engine.scenes().names();
  ASSERT_FALSE(scenes.empty());
  // The first scene sets up the app-wide objects the others reach, as at a real start.
  std::stable_partition(scenes.begin(), scenes.end(), [](const std::string& s) { return s == "Splace"; });
  for (const auto& scene : scenes) {
    engine.scenes().LoadScene(scene);
    for (int i = 0; i < 90; ++i) engine.Step(1.0 / 60);  // let opening animations settle
    ASSERT_EQ(engine.scenes().activeSceneName(), scene);
    checkScreen(engine, scene);
  }
  eng::Reachability::SetMode(eng::ReachabilityMode::Auto);
}

}  // namespace
