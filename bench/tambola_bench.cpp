// Costs at the Tambola table with three tickets: building and starting the table scene, one
// called number (the board lookups, a new ball, the slides and the rings of the whole sequence),
// the return snapshot with ninety numbers called, and drawing the table mid-game (headless).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/EventEnvelope.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "tambola/TambolaGame.h"
#include "tambola/snapshot/TableSnapshots.h"
#include "tambola/table/TambolaMatchController.h"
#include "tests/support/ShellHarness.h"

namespace {

using Json = EventEnvelope;

Json Ticket(int first) {
  Json rows = Json::array();
  for (int r = 0; r < 3; ++r) {
    Json row = Json::array();
    for (int c = 0; c < 9; ++c) row.push_back((c + r) % 2 == 0 ? first + r * 9 + c : 0);
    rows.push_back(row);
  }
  return rows;
}

Json Own() {
  return {{"si", 0}, {"ui", {{"un", "Me"}, {"pp", ""}, {"ult", "guest"}}}, {"ticket", 3},
          {"ticketsNo", Json::array({Ticket(1), Ticket(31), Ticket(61)})}, {"check_no", Json::array({1, 3, 5})}};
}

// A client seated with three tickets at a normal table, the match data in.
std::unique_ptr<ShellHarness> Table() {
  auto app = std::make_unique<ShellHarness>();
  tambola::Install(app->engine.scenes());
  app->gs->modename = "normal";
  app->gs->ticketNumber = 3;
  app->link.InjectResponse(MakeEnvelope(
      "GTIT", {{"si", 0}, {"uid", "u-1"}, {"mode", "normal"}, {"_id", "t"}, {"pi", Json::array({Own()})}}));
  app->Frame();
  app->Load(SceneNames::TambolaPlay);
  app->Frame();
  return app;
}

Json Snapshot(int called) {
  Json seq = Json::array();
  for (int n = 1; n <= called; ++n) seq.push_back(n);
  return {{"si", 0},          {"uid", "u-1"},        {"_id", "t"},      {"pi", Json::array({Own()})},
          {"tticket", 3},     {"ef", "10"},          {"tl", "20"},      {"bl", "30"},
          {"ml", "40"},       {"fc", "50"},          {"fh", "90"},      {"totalc", 6},
          {"early_five", true}, {"top", false},      {"bottom", false}, {"middle", false},
          {"four_cor", false}, {"full_house", false}, {"mode", "normal"}, {"gt", "tambola"},
          {"open_seq", seq}};
}

void BuildTable(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<ShellHarness>();
    tambola::Install(app->engine.scenes());
    app->gs->modeValue = "normal";
    app->gs->ticketNumber = 3;
    state.ResumeTiming();
    app->Load(SceneNames::TambolaPlay);
    app->Frame();
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
}

void CalledNumber(benchmark::State& state) {
  auto app = Table();
  auto* table = TambolaMatchController::Inst;
  Json seq = Json::array();
  int no = 0;
  for (auto _ : state) {
    no = no % 90 + 1;
    if (no == 1) seq = Json::array();
    seq.push_back(no);
    table->OnReceiveCN({{"no", no}, {"open_seq", seq}});
  }
}

// Each snapshot on a freshly opened table, as a return opens one.
void ReturnSnapshot(benchmark::State& state) {
  auto app = Table();
  const Json snapshot = Snapshot(90);
  for (auto _ : state) {
    state.PauseTiming();
    app->Load(SceneNames::TambolaPlay);
    state.ResumeTiming();
    TableSnapshots::set_RJTT_GTI_Data(snapshot);
  }
}

void DrawTable(benchmark::State& state) {
  auto app = Table();
  for (int n = 1; n <= 40; ++n) TambolaMatchController::Inst->OnReceiveCN({{"no", n}, {"open_seq", Json::array({n})}});
  app->Advance(1);
  auto roots = app->engine.roots();
  auto& renderer = app->engine.renderer();
  renderer.Draw(roots, {1280, 720});
  for (auto _ : state) renderer.Draw(roots, {1280, 720});
}

BENCHMARK(BuildTable)->Unit(benchmark::kMillisecond);
BENCHMARK(CalledNumber)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReturnSnapshot)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
