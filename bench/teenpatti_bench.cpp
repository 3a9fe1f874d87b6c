// One frame of the Teen Patti table during the deal: five seated players, the cards flying from
// the deck, the boots' amount chips flying to the pot and the pot's chips flying to a seat; its
// update and its headless draw.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/SeatedTables.h"
#include "bench/TableFrames.h"
#include "core/GS.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "teenpatti/TeenPattiGame.h"
#include "teenpatti/table/TeenPattiMatchController.h"
#include "teenpatti/table/TeenPattiPlayerController.h"

namespace {

class DealingTable {
 public:
  DealingTable() {
    OpenTeenPattiTable(engine);
    auto& table = *TeenPattiMatchController::Inst;
    pot = &table.centerChipsText.get()->gameObject();
  }

  // Keeps a deal, five amount chips and the pot's chips in the air.
  void keepBusy() {
    auto& table = *TeenPattiMatchController::Inst;
    if (!TeenPattiAnimationController::Running(deal)) {
      table.resetPopup();
      deal = table.dealingCardAnimation();
    }
    if (!TeenPattiAnimationController::Running(bets))
      for (auto& seat : table.player_list) bets = table.chipsBGAnimation(pot, seat.get()->gameObject().position(), 1.5f, "100");
    if (!TeenPattiAnimationController::Running(payout))
      payout = table.chipsAnimation(&table.player_list[2].get()->gameObject(), pot->position(), 0.8f);
  }

  eng::Engine engine;
  eng::GameObject* pot = nullptr;
  eng::RoutineId deal = 0, bets = 0, payout = 0;
};

void TeenPattiDealUpdate(benchmark::State& state) { UpdateFrames<DealingTable>(state); }
BENCHMARK(TeenPattiDealUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void TeenPattiDealDraw(benchmark::State& state) { DrawFrames<DealingTable>(state); }
BENCHMARK(TeenPattiDealDraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
