// One frame's update of a busy screen: 2,000 objects, a behaviour on every tenth, 200 tweens.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

class Spinner : public eng::Component {
 public:
  void Update() override { gameObject().rect().rotation += 1; }
};

// The count is of cells, not objects: 2,000 cells come in 100 rows of 20, and cells 0, 10, 20 and
// so on get a Spinner, 200 in all.
void BuildTree(eng::GameObject& root, int count) {
  eng::GameObject* row = nullptr;
  for (int i = 0; i < count; ++i) {
    if (i % 20 == 0) row = root.AddChild("row" + std::to_string(i));
    auto* cell = row->AddChild("cell" + std::to_string(i));
    if (i % 10 == 0) cell->AddComponent<Spinner>();
  }
}

void FrameUpdate(benchmark::State& state) {
  eng::Engine engine;
  BuildTree(*engine.scenes().sceneRoot(), 2000);
  std::vector<eng::GameObject*> cells;
  for (auto& row : engine.scenes().sceneRoot()->children())
    for (auto& cell : row->children()) cells.push_back(cell.get());
  auto restart = [&](eng::GameObject* cell) {
    // The length of 1e6 is far beyond what steps of 1/60 cover in a run, so the tweens stay active
    // while the frames are timed.
    engine.tweens().Scale(cell, cell->rect().scale.x > 0.5f ? 0.0f : 1.0f, 1e6f).ease(eng::Ease::Spring);
  };
  for (int i = 0; i < 200; ++i) restart(cells[static_cast<std::size_t>(i) * 10]);
  for (auto _ : state) engine.Step(1.0 / 60);
  // Read after the loop, so the report shows how many tweens were still there at the end.
  state.counters["tweens"] = static_cast<double>(engine.tweens().count());
}
BENCHMARK(FrameUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
