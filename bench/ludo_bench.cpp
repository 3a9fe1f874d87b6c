// One frame of the Ludo table: four seated panels, eight tokens walking, a ringed token, the
// dice rolling and a turn timer running; its update and its headless draw.
#include <benchmark/benchmark.h>

#include "bench/SeatedTables.h"
#include "bench/TableFrames.h"
#include "core/GS.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoDice.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoPlayScene.h"
#include "ludo/table/LudoPlayer.h"
#include "ludo/table/Players.h"

namespace {

class BusyTable {
 public:
  BusyTable() {
    OpenLudoTable(engine);
    auto& gm = *GameManager::Inst;
    auto& mc = *LudoMatchController::Inst;
    mc.WhenTimerStarted(0, 0);
    for (int k = 0; k < 8; ++k) walkers.push_back(gm.ALLKUKARIS[static_cast<std::size_t>(k * 2)].get());
    ringed = gm.ALLKUKARIS[1].get();
    dice = gm.GetPlayerSetIndex(0)->dice();
    mc.dicenumber = 4;
  }
  // Keeps eight walks, the ring and the roll going.
  void keepBusy() {
    auto& mc = *LudoMatchController::Inst;
    for (auto* t : walkers)
      if (t->walks() == 0) {
        if (t->MovementStep > 40) t->SetPlayerPosition(1);
        mc.LastDiceNumber = 6;
        t->StartMoveAnim();
      }
    ringed->movement_able = true;
    ringed->SetPlayerRingAnimation(true);
    if (!dice->rolling()) dice->ReceiveRollDice(false);
    if (mc.cancelTimer == 0) mc.WhenTimerStarted(0, 0);
  }

  // Public because the loops in TableFrames.h step and draw through it. The pointers below are
  // borrowed from the loaded scene and are not deleted here.
  eng::Engine engine;
  std::vector<LudoPlayer*> walkers;
  LudoPlayer* ringed = nullptr;
  LudoDice* dice = nullptr;
};

void LudoTableUpdate(benchmark::State& state) { UpdateFrames<BusyTable>(state); }
BENCHMARK(LudoTableUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The timed part holds the update as well as the draw; take off the LudoTableUpdate figure to get
// the draw alone.
void LudoTableDraw(benchmark::State& state) { DrawFrames<BusyTable>(state); }
BENCHMARK(LudoTableDraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
