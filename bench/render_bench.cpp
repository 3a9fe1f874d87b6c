// One headless draw of a full 720×1280 screen: a backdrop, 300 sprites and 50 labels.
// The sprites are made by tools/gen_bench_sprites.py.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Fills the scene with a fixed layout, so that each run draws the same picture.
void BuildScreen(eng::GameObject& root) {
  auto* backdrop = root.AddChild("Backdrop");
  backdrop->rect().Fill();
  backdrop->AddComponent<eng::Image>(eng::Color{30, 60, 40, 255});
  for (int i = 0; i < 300; ++i) {
    auto* sprite = root.AddChild("Sprite" + std::to_string(i));
    // Fifteen columns 46 apart and twenty rows 60 apart; sprite 16 is in column 1, row 1, at x 66,
    // y 80. Both sprite sizes are wider than 46, so neighbours in a row overlap.
    float x = 20.0f + static_cast<float>(i % 15) * 46, y = 20.0f + static_cast<float>(i / 15) * 60;
    bool token = i % 2 == 0;
    sprite->rect().Place({0, 1}, {x + 24, -(y + 24)}, token ? eng::Vec2{48, 48} : eng::Vec2{56, 28});
    sprite->AddComponent<eng::Image>(token ? "bench/token" : "bench/chip");
  }
  for (int i = 0; i < 50; ++i) {
    auto* label = root.AddChild("Label" + std::to_string(i));
    // Two columns of 25 labels: the last pair has y 1210, within the canvas height of 1280.
    float y = 10.0f + static_cast<float>(i / 2) * 50;
    label->rect().Place({i % 2 == 0 ? 0.25f : 0.75f, 1}, {0, -(y + 20)}, {340, 40});
    label->AddComponent<eng::Text>("Player " + std::to_string(i) + "  ₹ " + std::to_string(i * 250), 24,
                                   eng::Color::White);
  }
}

// The engine, the screen and the first draw are made outside the timed loop, so their cost stays
// out of the result.
void DrawFullScreen(benchmark::State& state) {
  eng::Engine engine;
  BuildScreen(*engine.scenes().sceneRoot());
  auto& renderer = engine.renderer();
  auto roots = engine.roots();
  eng::Vec2 canvas{720, 1280};
  renderer.Draw(roots, canvas);  // loads the sprites and labels once
  for (auto _ : state) renderer.Draw(roots, canvas, true);  // the whole canvas each time
}
BENCHMARK(DrawFullScreen)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
