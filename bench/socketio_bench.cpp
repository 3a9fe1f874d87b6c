// Server frames of about 200 bytes (42["res",{...}]) through the Socket.IO layer: decoding
// alone, and decode, queue and delivery to a handler as the link does it.
// bench/socketio_bench.sh runs this beside the Node socket.io-parser on the same frames.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <atomic>
#include <boost/json.hpp>
#include <boost/json/src.hpp>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/SocketIOComponent.h"
#include "core/PayloadJson.h"
#include "core/SocketIOPacket.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

// Every allocation in this program is counted, for the allocations a frame costs. (GCC takes the
// replaced operators, once inlined, for a mismatched pair.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// Atomic because any thread may allocate. The count only rises and frees never lower it, so a cost
// is the difference between two readings.
std::atomic<std::size_t> allocations{0};
}  // namespace

// The library's default array and nothrow forms of new call this one, so they are counted as well;
// over-aligned allocations are not.
void* operator new(std::size_t n) {
  ++allocations;
  // malloc(0) may return null, which would read as out of memory here, so a request for zero bytes
  // asks for one.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Allocations per frame over a benchmark's run.
void CountAllocations(benchmark::State& state, std::size_t before, std::size_t frames) {
  // Call this after the timed loop, since iterations() is 0 until the loop has run. A rise of
  // 60,000 allocations over 1,000 iterations of 20 frames gives 3 per frame.
  double runs = static_cast<double>(state.iterations()) * static_cast<double>(frames);
  if (runs > 0) state.counters["allocs/frame"] = static_cast<double>(allocations - before) / runs;
}

const std::vector<std::string>& Frames() {
  // Read once, on the first call, and shared by every later benchmark. Callers fetch the list
  // before their timed loop, so the file reading is never measured.
  static const std::vector<std::string> frames = [] {
    std::vector<std::string> lines;
    std::ifstream in(TEZRO_BENCH_FRAMES);
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) lines.push_back(line);
    // A file that cannot be opened also ends up here, as getline fails at once. Stopping keeps the
    // benchmarks from timing empty loops.
    if (lines.empty()) {
      std::fprintf(stderr, "no frames in %s\n", TEZRO_BENCH_FRAMES);
      std::exit(1);
    }
    return lines;
  }();
  return frames;
}

// Hands frames to the component as the WebSocket's receiving thread would.
class BenchTransport : public SocketIO::Transport {
 public:
  void SetHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
  bool Connect() override { return true; }
  void Send(const std::string&) override {}
  void Close() override {}
  bool IsConnected() const override { return true; }
  // Runs the handler on the calling thread, so the benchmark needs no second thread. SetHandlers
  // must have come first.
  void Receive(const std::string& frame) { handlers_.onMessage(frame); }

 private:
  Handlers handlers_;
};

void BM_Decode(benchmark::State& state) {
  const auto& frames = Frames();
  SocketIO::Decoder decoder;
  SocketIO::Parser parser;
  // Read after the frames are loaded and the decoder is built, so that only the loop's own
  // allocations count.
  std::size_t before = allocations;
  for (auto _ : state)
    for (const auto& frame : frames) {
      auto event = parser.ToEvent(decoder.Decode(frame));
      benchmark::DoNotOptimize(event);
    }
  CountAllocations(state, before, frames.size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
}
BENCHMARK(BM_Decode);

// One iteration: a frame's worth of events (all the frames) received, then the frame update.
void BM_DecodeQueueDeliver(benchmark::State& state) {
  const auto& frames = Frames();
  auto transport = std::make_shared<BenchTransport>();
  eng::Engine engine;  // the delivery looks at the scene manager for a pending load
  // The factory is static and outlives this function, so it is set before SetUpWS and cleared at
  // the end. It ignores its argument and hands out the one transport that the loop feeds.
  SocketIO::SocketIOComponent::SetTransportFactory([transport](const std::string&) { return transport; });
  auto app = eng::GameObject::Create("SocketHandler");
  auto* socket = app->AddComponent<SocketIO::SocketIOComponent>();
  socket->SetUpWS();
  std::size_t delivered = 0;
  // Reading a member proves that the payload arrived parsed, and the reference avoids a string
  // copy that would add to the count. Every "res" frame must carry a string "en", or nlohmann
  // throws.
  socket->On("res", [&](const SocketIO::SocketIOEvent& e) { delivered += e.data->at("en").get_ref<const std::string&>().size(); });
  std::size_t before = allocations;
  for (auto _ : state) {
    for (const auto& frame : frames) transport->Receive(frame);
    socket->FrameUpdate();
  }
  CountAllocations(state, before, frames.size());
  benchmark::DoNotOptimize(delivered);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
  SocketIO::SocketIOComponent::SetTransportFactory(nullptr);
}
BENCHMARK(BM_DecodeQueueDeliver);

// The JSON parsers side by side on the same payloads (the frames without their "42"): parse
// alone, and parse into the ordered JSON the handlers read. nlohmann's SAX run with a handler
// that keeps nothing is the floor for any way of building with nlohmann.
const std::vector<std::string>& Payloads() {
  static const std::vector<std::string> payloads = [] {
    std::vector<std::string> out;
    // Turns 42["res",{}] into ["res",{}]. The two characters are cut whatever they are, so the
    // frames file should hold event frames only.
    for (const auto& frame : Frames()) out.push_back(frame.substr(2));
    return out;
  }();
  return payloads;
}

// The parser is a template parameter, so its call can be inlined. Each one passes its result to
// DoNotOptimize itself, because the loop drops what it returns.
template <class Parse>
void RunParser(benchmark::State& state, Parse parse) {
  const auto& payloads = Payloads();
  for (auto _ : state)
    for (const auto& p : payloads) parse(p);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(payloads.size()));
}

void BM_Parse_Nlohmann_Ordered(benchmark::State& state) {
  RunParser(state, [](const std::string& p) { benchmark::DoNotOptimize(SocketIO::Json::parse(p)); });
}
BENCHMARK(BM_Parse_Nlohmann_Ordered);

void BM_Parse_Nlohmann_SaxNothingKept(benchmark::State& state) {
  RunParser(state, [](const std::string& p) {
    // Returning true tells nlohmann to go on; false from parse_error ends the run, and sax_parse
    // then returns false.
    struct Nothing : nlohmann::json_sax<nlohmann::json> {
      bool null() override { return true; }
      bool boolean(bool) override { return true; }
      bool number_integer(number_integer_t) override { return true; }
      bool number_unsigned(number_unsigned_t) override { return true; }
      bool number_float(number_float_t, const string_t&) override { return true; }
      bool string(string_t&) override { return true; }
      bool binary(binary_t&) override { return true; }
      bool start_object(std::size_t) override { return true; }
      bool key(string_t&) override { return true; }
      bool end_object() override { return true; }
      bool start_array(std::size_t) override { return true; }
      bool end_array() override { return true; }
      bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
    } nothing;
    benchmark::DoNotOptimize(nlohmann::json::sax_parse(p, &nothing));
  });
}
BENCHMARK(BM_Parse_Nlohmann_SaxNothingKept);

void BM_Parse_BoostJson(benchmark::State& state) {
  unsigned char buffer[8192];
  RunParser(state, [&](const std::string& p) {
    // A new arena for each payload starts again at the head of the stack buffer, and goes to the
    // heap only when a document outgrows 8192 bytes. The parsed value is a temporary that dies
    // before its arena.
    boost::json::monotonic_resource arena(buffer, sizeof buffer);
    benchmark::DoNotOptimize(boost::json::parse(p, &arena));
  });
}
BENCHMARK(BM_Parse_BoostJson);

// Copies a Boost value recursively into JSON that owns its strings, so the result does not depend
// on the arena.
SocketIO::Json FromBoost(const boost::json::value& v) {
  switch (v.kind()) {
    case boost::json::kind::object: {
      SocketIO::Json out = SocketIO::Json::object();
      auto& members = out.get_ref<SocketIO::Json::object_t&>();
      members.reserve(v.get_object().size());
      // Appends straight to the underlying vector, which keeps the member order and skips the key
      // search of a normal insert. That is sound because a Boost object holds no key twice.
      for (const auto& m : v.get_object()) members.emplace_back(std::string(m.key()), FromBoost(m.value()));
      return out;
    }
    case boost::json::kind::array: {
      SocketIO::Json out = SocketIO::Json::array();
      auto& items = out.get_ref<SocketIO::Json::array_t&>();
      items.reserve(v.get_array().size());
      for (const auto& e : v.get_array()) items.push_back(FromBoost(e));
      return out;
    }
    case boost::json::kind::string: return std::string(v.get_string());
    // Boost gives 5 as int64 while nlohmann's parser stores it as unsigned. The cast makes both
    // trees alike: 5 becomes unsigned, -5 stays signed.
    case boost::json::kind::int64: return v.get_int64() >= 0 ? SocketIO::Json(static_cast<std::uint64_t>(v.get_int64())) : SocketIO::Json(v.get_int64());
    case boost::json::kind::uint64: return v.get_uint64();
    case boost::json::kind::double_: return v.get_double();
    case boost::json::kind::bool_: return v.get_bool();
    case boost::json::kind::null: break;
  }
  // Reached for JSON null, which nlohmann builds from nullptr.
  return nullptr;
}

void BM_Parse_BoostJson_ToOrdered(benchmark::State& state) {
  unsigned char buffer[8192];
  RunParser(state, [&](const std::string& p) {
    boost::json::monotonic_resource arena(buffer, sizeof buffer);
    benchmark::DoNotOptimize(FromBoost(boost::json::parse(p, &arena)));
  });
}
BENCHMARK(BM_Parse_BoostJson_ToOrdered);

void BM_Parse_Simdjson(benchmark::State& state) {
  simdjson::dom::parser parser;
  // simdjson reads past the end of its input and needs padding there. The padded copies are made
  // before the loop, so their cost is left out, which is why RunParser is not used.
  std::vector<simdjson::padded_string> padded(Payloads().begin(), Payloads().end());
  for (auto _ : state)
    for (const auto& p : padded) benchmark::DoNotOptimize(parser.parse(p).error());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(padded.size()));
}
BENCHMARK(BM_Parse_Simdjson);

void BM_Parse_Simdjson_ToOrdered(benchmark::State& state) {
  // Starts from the plain string as the nlohmann and Boost runs do, so whatever preparation Parse
  // makes is part of the time.
  RunParser(state, [](const std::string& p) { benchmark::DoNotOptimize(SocketIO::PayloadJson::Parse(p)); });
}
BENCHMARK(BM_Parse_Simdjson_ToOrdered);

}  // namespace

BENCHMARK_MAIN();
