// The tables in a real window, one state each held for a few seconds of frames paced at 60 a
// second as the frame loop paces them: the share of one core the whole process used (core_pct:
// process CPU time over wall time). Needs a display: bench/window_figures.sh runs it under Xvfb.
//   DISPLAY=:99 build/bin/window_tables_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/SeatedTables.h"
#include "core/EventEnvelope.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoPlayScene.h"
#include "ludo/table/LudoPlayer.h"
#include "ludo/table/Players.h"
#include "tambola/TambolaGame.h"
#include "tambola/table/TambolaMatchController.h"
#include "teenpatti/TeenPattiGame.h"
#include "teenpatti/table/TeenPattiAnimationController.h"
#include "teenpatti/table/TeenPattiMatchController.h"
#include "teenpatti/table/TeenPattiPlayerController.h"
#include "tests/support/ShellHarness.h"

namespace {

using Json = EventEnvelope;

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmFrames = 60;       // the first second: sprites and labels loaded, the state set
constexpr int kMeasuredFrames = 360;  // six seconds

eng::EngineOptions window() {
  eng::EngineOptions o;
  o.headless = false;
  return o;
}

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Frames at 60 a second: `keep` before each holds the state; the measured ones give core_pct.
template <class Keep>
void Paced(benchmark::State& state, eng::Engine& engine, Keep keep) {
  using clock = std::chrono::steady_clock;
  auto next = clock::now();
  auto frame = [&] {
    keep();
    engine.Step(kFrame);
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
  };
  for (int i = 0; i < kWarmFrames; ++i) frame();
  double cpu = processSeconds();
  auto start = clock::now();
  for (auto _ : state) frame();
  double wall = std::chrono::duration<double>(clock::now() - start).count();
  state.counters["core_pct"] = 100 * (processSeconds() - cpu) / wall;
}

// The Ludo table with four seats, as a server table opens it.
class LudoTable {
 public:
  LudoTable() : engine(window()) { OpenLudoTable(engine); }
  eng::Engine engine;
};

void LudoOwnTurnRing(benchmark::State& state) {
  LudoTable table;
  Paced(state, table.engine, [] {
    auto& mc = *LudoMatchController::Inst;
    if (mc.cancelTimer == 0) mc.WhenTimerStarted(0, 0);
  });
}

void LudoTokenWalk(benchmark::State& state) {
  LudoTable table;
  LudoPlayer* token = GameManager::Inst->ALLKUKARIS[0].get();
  Paced(state, table.engine, [token] {
    if (token->walks() != 0) return;
    if (token->MovementStep > 40) token->SetPlayerPosition(1);
    LudoMatchController::Inst->LastDiceNumber = 6;
    token->StartMoveAnim();
  });
}

// The Teen Patti table with five players seated, the own seat the second.
class TeenPattiTable {
 public:
  TeenPattiTable() : engine(window()) { OpenTeenPattiTable(engine); }
  eng::Engine engine;
};

void TeenPattiOwnTurn(benchmark::State& state) {
  TeenPattiTable table;
  auto& mc = *TeenPattiMatchController::Inst;
  mc.SetActivePlayer(1);
  mc.WhenTimerStarted(0, {{"data", {{"uid", "me"}, {"sideshow", "0"}, {"show", "0"}, {"chal", "1"}, {"my_next_chal", "200"}}}});
  Paced(state, table.engine, [] {});
}

void TeenPattiDeal(benchmark::State& state) {
  TeenPattiTable table;
  eng::RoutineId deal = 0;
  Paced(state, table.engine, [&] {
    auto& mc = *TeenPattiMatchController::Inst;
    if (TeenPattiAnimationController::Running(deal)) return;
    mc.resetPopup();
    deal = mc.dealingCardAnimation();
  });
}

// A normal Tambola table with three tickets, a number called a second before the measure: its
// ball has landed and its ring drains.
void TambolaBetweenCalls(benchmark::State& state) {
  ShellHarness app(window());
  tambola::Install(app.engine.scenes());
  app.gs->modename = "normal";
  app.gs->ticketNumber = 3;
  app.Load(SceneNames::TambolaPlay);
  app.Frame();
  TambolaMatchController::Inst->OnReceiveCN({{"no", 7}, {"open_seq", Json::array({7})}});
  Paced(state, app.engine, [] {});
}

#define WINDOW_BENCH(name) \
  BENCHMARK(name)->Iterations(kMeasuredFrames)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)

WINDOW_BENCH(TambolaBetweenCalls);
WINDOW_BENCH(LudoOwnTurnRing);
WINDOW_BENCH(TeenPattiOwnTurn);
WINDOW_BENCH(LudoTokenWalk);
WINDOW_BENCH(TeenPattiDeal);

}  // namespace

BENCHMARK_MAIN();
