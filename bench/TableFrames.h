#pragma once
// The two loops of a busy table's benchmarks. `Table` owns an `engine` and keeps its scene busy
// with `keepBusy()` before each frame.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"

// One frame's update.
template <class Table>
void UpdateFrames(benchmark::State& state) {
  Table table;
  for (auto _ : state) {
    table.keepBusy();
    table.engine.Step(1.0 / 60);
  }
}

// One frame's update and its headless draw (of what changed since the frame before).
template <class Table>
void DrawFrames(benchmark::State& state) {
  Table table;
  auto& renderer = table.engine.renderer();
  const auto roots = table.engine.roots();
  const auto canvas = table.engine.scenes().canvasSize();
  renderer.Draw(roots, canvas);  // loads the sprites and labels once
  for (auto _ : state) {
    table.keepBusy();
    table.engine.Step(1.0 / 60);
    renderer.Draw(roots, canvas);
  }
}
