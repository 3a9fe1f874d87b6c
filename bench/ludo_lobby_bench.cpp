// The Ludo lobby: how long loading its scene takes (every screen built, woken and started), and
// the headless draw time of the menu and of the online set-up open over it.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/SceneNames.h"
#include "engine/render/Renderer.h"
#include "ludo/LudoGame.h"
#include "tests/support/ShellHarness.h"

namespace {

constexpr eng::Vec2 kCanvas{720, 1280};

std::unique_ptr<ShellHarness> Lobby() {
  auto app = std::make_unique<ShellHarness>();
  ludo::Install(app->engine.scenes());
  app->Load(SceneNames::LudoDashBoard);
  return app;
}

void LobbyLoad(benchmark::State& state) {
  auto app = Lobby();
  for (auto _ : state) app->Load(SceneNames::LudoDashBoard);
}
BENCHMARK(LobbyLoad)->Unit(benchmark::kMillisecond);

void LobbyDraw(benchmark::State& state) {
  auto app = Lobby();
  if (state.range(0) != 0) {
    app->Tap("OnlineMultiplayer");
    app->link.InjectResponse(
        MakeEnvelope("GMDS", {{"tables_category", {{{"_id", "f1"}, {"fee", 100}}, {{"_id", "f2"}, {"fee", 500}}}}}));
  }
  app->Advance(1);  // opening animations over
  auto& renderer = app->engine.renderer();
  auto roots = app->engine.roots();
  renderer.Draw(roots, kCanvas);  // sprites and labels loaded once
  for (auto _ : state) renderer.Draw(roots, kCanvas, true);  // the whole canvas each time
}
BENCHMARK(LobbyDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
