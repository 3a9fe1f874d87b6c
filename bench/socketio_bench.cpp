// Server frames of about 200 bytes (42["res",{...}]) through the Socket.IO layer: decoding
// alone, and decode, queue and delivery to a handler as the link does it.
// bench/socketio_bench.sh runs this beside the Node socket.io-parser on the same frames.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/SocketIOComponent.h"
#include "core/SocketIOPacket.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace {

const std::vector<std::string>& Frames() {
  static const std::vector<std::string> frames = [] {
    std::vector<std::string> lines;
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "socketio_frames.txt");
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) lines.push_back(line);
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
  void Receive(const std::string& frame) { handlers_.onMessage(frame); }

 private:
  Handlers handlers_;
};

void BM_Decode(benchmark::State& state) {
  const auto& frames = Frames();
  SocketIO::Decoder decoder;
  SocketIO::Parser parser;
  for (auto _ : state)
    for (const auto& frame : frames) {
      auto event = parser.ToEvent(decoder.Decode(frame));
      benchmark::DoNotOptimize(event);
    }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
}
BENCHMARK(BM_Decode);

// One iteration: a frame's worth of events (all the frames) received, then the frame update.
void BM_DecodeQueueDeliver(benchmark::State& state) {
  const auto& frames = Frames();
  auto transport = std::make_shared<BenchTransport>();
  SocketIO::SocketIOComponent::SetTransportFactory([transport](const std::string&) { return transport; });
  auto app = eng::GameObject::Create("SocketHandler");
  auto* socket = app->AddComponent<SocketIO::SocketIOComponent>();
  socket->SetUpWS();
  std::size_t delivered = 0;
  socket->On("res", [&](const SocketIO::SocketIOEvent& e) { delivered += e.data->at("en").get_ref<const std::string&>().size(); });
  for (auto _ : state) {
    for (const auto& frame : frames) transport->Receive(frame);
    socket->FrameUpdate();
  }
  benchmark::DoNotOptimize(delivered);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
  SocketIO::SocketIOComponent::SetTransportFactory(nullptr);
}
BENCHMARK(BM_DecodeQueueDeliver);

}  // namespace

BENCHMARK_MAIN();
