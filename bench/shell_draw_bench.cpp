// Draw times of the shell's dashboard and of its coin store open with 60 packs (six in view):
// headless (software, offscreen) and, when there is a display, in a window (drawn and
// presented). Also the frames per second a window shows while a tween runs, and while nothing
// changes. bench/window_figures.sh runs it under Xvfb.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "core/EventEnvelope.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "shell/dashboard/GameSelectionScene.h"
#include "tests/support/ShellHarness.h"

namespace {

constexpr int kPacks = 60;
constexpr eng::Vec2 kCanvas{720, 1280};

// The dashboard, with the store opened by an answer of kPacks plans when asked.
std::unique_ptr<ShellHarness> Dashboard(bool store) {
  auto app = std::make_unique<ShellHarness>();
  app->engine.scenes().Register(SceneNames::GameSelection, BuildGameSelection);
  app->Load(SceneNames::GameSelection);
  if (store) {
    EventEnvelope plans = EventEnvelope::array();
    for (int i = 0; i < kPacks; ++i)
      plans.push_back({{"chips", 500 * (i + 1)}, {"amount", 99 + i}, {"_id", "p" + std::to_string(i)}});
    app->link.InjectResponse(MakeEnvelope("PD", {{"plan_details", plans}}));
  }
  app->Advance(3);  // every row made, every opening animation over
  return app;
}

bool HasDisplay() { return std::getenv("DISPLAY") != nullptr; }

void Draw(benchmark::State& state, bool store, bool window) {
  if (window && !HasDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  auto app = Dashboard(store);
  std::unique_ptr<eng::Renderer> own = window ? std::make_unique<eng::Renderer>(false) : nullptr;
  eng::Renderer& renderer = own ? *own : app->engine.renderer();
  auto roots = app->engine.roots();
  renderer.Draw(roots, kCanvas);  // sprites and labels loaded once
  for (auto _ : state) renderer.Draw(roots, kCanvas, true);  // the whole canvas each time
}

void DashboardHeadless(benchmark::State& state) { Draw(state, false, false); }
void StoreHeadless(benchmark::State& state) { Draw(state, true, false); }
void DashboardWindow(benchmark::State& state) { Draw(state, false, true); }
void StoreWindow(benchmark::State& state) { Draw(state, true, true); }
BENCHMARK(DashboardHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(DashboardWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreWindow)->Unit(benchmark::kMillisecond);

// Frames drawn per second of a real-time run in a window, with a panel moving or standing.
void WindowFrameRate(benchmark::State& state) {
  if (!HasDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  bool moving = state.range(0) != 0;
  eng::EngineOptions options;
  options.headless = false;
  eng::Engine engine(options);
  auto* panel = engine.scenes().sceneRoot()->AddChild("Panel");
  panel->AddComponent<eng::Image>(eng::Color::Blue);
  constexpr double kSeconds = 2;
  double fps = 0;
  for (auto _ : state) {
    if (moving) engine.tweens().Move(panel, {300, 300}, 1e6f);
    long before = engine.framesDrawn();
    engine.Run(-1, kSeconds);
    fps = static_cast<double>(engine.framesDrawn() - before) / kSeconds;
  }
  state.counters["fps"] = fps;
}
BENCHMARK(WindowFrameRate)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
