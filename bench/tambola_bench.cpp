// Costs at the Tambola table with three tickets: building and starting the table scene, one
// called number (the board lookups, a new ball, the slides and the rings of the whole sequence),
// the return snapshot with ninety numbers called, drawing the table mid-game (headless), and a
// flood of 50,000 called numbers in real time (--benchmark_filter=TambolaFlood).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "core/EventEnvelope.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SocketHandler.h"
#include "core/SocketIOComponent.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/time/Clock.h"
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
  for (auto _ : state) renderer.Draw(roots, {1280, 720}, true);  // the whole canvas each time
}

// A flood of ordinary events: 50,000 called numbers in 5 s, arriving on the link's receive path
// a thousand at a time (as a loaded link hands over what one read brought) while the main thread
// runs paced frames of 60 a second in real time, as a headless client does. Reported: frames a
// second while the flood lasts and the longest frame, seconds until every number was handled,
// and resident memory before, at its peak and 10 s after.
using Clock = std::chrono::steady_clock;

constexpr int kCalls = 50000, kBurst = 1000;
constexpr double kFloodSeconds = 5, kAfterSeconds = 10, kFrame = 1.0 / 60;

double ResidentMb() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Number k of the flood, with the sequence of its round of ninety so far.
Json Call(int k) {
  Json seq = Json::array();
  for (int n = 0; n <= k % 90; ++n) seq.push_back(1 + n);
  return MakeEnvelope("CN", {{"no", 1 + k % 90}, {"open_seq", seq}});
}

void TambolaFlood(benchmark::State& state) {
  for (auto _ : state) {
    auto app = Table();
    eng::SteadyClock real;
    app->engine.SetRealClock(&real);
    std::atomic<int> handled{0};
    app->handler->socket.get()->On("res", [&](const SocketIO::SocketIOEvent& e) {
      if (e.data && e.data->value("en", "") == "CN") ++handled;
    });
    auto frame = [&, last = Clock::now()]() mutable {
      const auto start = Clock::now();
      app->engine.Step(std::chrono::duration<double>(start - last).count());
      last = start;
      const auto took = Clock::now() - start;
      std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrame));
      return std::chrono::duration<double>(took).count();
    };
    for (int i = 0; i < 30; ++i) frame();
    const double before = ResidentMb();
    double peak = before, longest = 0;
    std::thread server([&] {
      const auto start = Clock::now();
      for (int k = 0; k < kCalls; ++k) {
        if (k % kBurst == 0)
          std::this_thread::sleep_until(start + std::chrono::duration<double>(kFloodSeconds * k / kCalls));
        app->link.InjectResponse(Call(k));
      }
    });
    const auto floodStart = Clock::now();
    long frames = 0;
    while (handled < kCalls) {
      longest = std::max(longest, frame());
      ++frames;
      peak = std::max(peak, ResidentMb());
    }
    const double handledAfter = std::chrono::duration<double>(Clock::now() - floodStart).count();
    server.join();
    const auto quietStart = Clock::now();
    while (Clock::now() - quietStart < std::chrono::duration<double>(kAfterSeconds)) {
      frame();
      peak = std::max(peak, ResidentMb());
    }
    state.counters["fps_during"] = static_cast<double>(frames) / handledAfter;
    state.counters["longest_frame_ms"] = longest * 1000;
    state.counters["handled_all_s"] = handledAfter;
    state.counters["rss_before_mb"] = before;
    state.counters["rss_peak_mb"] = peak;
    state.counters["rss_10s_after_mb"] = ResidentMb();
    app->engine.SetRealClock(&app->clock);
  }
}
BENCHMARK(BuildTable)->Unit(benchmark::kMillisecond);
BENCHMARK(CalledNumber)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReturnSnapshot)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawTable)->Unit(benchmark::kMillisecond);
BENCHMARK(TambolaFlood)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
