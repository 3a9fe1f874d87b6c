#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "tests/support/ScratchDir.h"

namespace {

// Sets its scene's orientation as it wakes, as every screen controller does.
class Oriented : public eng::Component {
 public:
  explicit Oriented(eng::Orientation o) : orientation_(o) {}
  void Awake() override { eng::Screen::SetOrientation(orientation_); }

 private:
  eng::Orientation orientation_;
};

eng::Vec2 PngSize(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return {};
  eng::Vec2 size{static_cast<float>(s->w), static_cast<float>(s->h)};
  SDL_FreeSurface(s);
  return size;
}

TEST(Orientation, TheFirstFrameOfALandscapeSceneIsDrawnLandscape) {
  eng::EngineOptions options;
  options.draw = true;  // headless, but drawing every changed frame as a window would
  eng::Engine engine(options);
  auto scene = [](eng::Orientation o) {
    return [o](eng::GameObject& root) {
      root.AddComponent<Oriented>(o);
      root.AddChild("Backdrop")->rect().Fill();
      root.Find("Backdrop")->AddComponent<eng::Image>(eng::Color::Green);
    };
  };
  engine.scenes().Register("Lobby", scene(eng::Orientation::Portrait));
  engine.scenes().Register("TeenPattiPlay", scene(eng::Orientation::Landscape));
  ScratchDir dir;
  const std::pair<const char*, eng::Vec2> loads[] = {
      {"Lobby", {720, 1280}}, {"TeenPattiPlay", {1280, 720}}, {"Lobby", {720, 1280}}};
  for (const auto& [name, size] : loads) {
    engine.scenes().LoadScene(name);
    engine.Step(0.016);  // the frame that loads it is also the first drawn of it
    std::string file = dir.file(std::string(name) + ".png");
    ASSERT_TRUE(engine.renderer().SavePNG(file));
    EXPECT_EQ(PngSize(file), size) << name;
    EXPECT_EQ(engine.scenes().canvasSize(), size) << name;
  }
}

}  // namespace
