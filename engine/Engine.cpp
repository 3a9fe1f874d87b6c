#include "engine/Engine.h"

#include <thread>

#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawSignature.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Redraw.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace eng {

namespace {
Engine* current = nullptr;
// A scene's screenshot waits until its opening animations have settled.
constexpr double kSceneShotDelay = 1.0;
// Close to the process start: set while the program's statics are made, before main().
const auto processStart = std::chrono::steady_clock::now();
}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      events_(std::make_unique<EventSystem>()),
      audio_(std::make_unique<Audio>()),
      steady_(std::make_unique<SteadyClock>()) {
  current = this;
  Time::Reset();
  Time::SetRealClock(steady_.get());
  Screen::Reset();
  if (!options_.headless) renderer_ = std::make_unique<Renderer>(false);
}

Engine::~Engine() {
  scenes_.Clear();
  scheduler_.Clear();
  tweens_.Clear();
  Time::SetRealClock(nullptr);
  if (current == this) current = nullptr;
}

Engine& Engine::Get() { return *current; }

bool Engine::Exists() { return current != nullptr; }

Renderer& Engine::renderer() {
  if (!renderer_) renderer_ = std::make_unique<Renderer>(true);
  return *renderer_;
}

const std::vector<GameObject*>& Engine::roots() const {
  roots_.assign({scenes_.sceneRoot(), scenes_.persistentRoot()});  // in place: no allocation a frame
  return roots_;
}

void Engine::SetRealClock(const Clock* clock) { Time::SetRealClock(clock ? clock : steady_.get()); }

void Engine::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Time::SetPaused(paused);
  audio_->SetPaused(paused);
  lifecycle_.BroadcastPause(roots(), paused);
  applicationPause.Raise(paused);
}

void Engine::pollPlatform() {
  if (!renderer_) return;
  for (const auto& event : renderer_->Poll()) {
    switch (event.type) {
      case PlatformEvent::Type::Quit: quit_ = true; break;
      case PlatformEvent::Type::Pause: SetPaused(true); break;
      case PlatformEvent::Type::Resume: SetPaused(false); break;
      default: events_->Handle(event, roots()); break;
    }
  }
}

// The frame, in this order: window and input events; Start of the components a scene load made
// (a screen is set up before it is told anything); the main-thread queue and the network events
// (beforeUpdate); Update; routines and delayed calls; tweens; a requested scene load; draw.
void Engine::Step(double dt) {
  Time::BeginFrame(dt);
  pollPlatform();
  lifecycle_.Start(roots());
  mainThread_.Drain();
  beforeUpdate.Raise();
  lifecycle_.Update(roots());
  scheduler_.Tick();
  tweens_.Tick(Time::deltaTime());
  scenes_.SetCanvasSize(Screen::canvasSize());
  if (scenes_.loadPending()) maybeScreenshotScene(true);
  if (scenes_.ApplyPending()) {
    Redraw::Request();  // a new screen is drawn whole
    sceneShotName_ = scenes_.activeSceneName();
    sceneShotDue_ = Time::time() + kSceneShotDelay;
    scenes_.SetCanvasSize(Screen::canvasSize());  // the new scene's own orientation, set as it woke
  }
  if (GameObject::TakeDestroyedFlag())
    for (auto* root : roots()) root->Sweep();
  maybeScreenshotScene(false);
  presented_ = false;
  if ((renderer_ && !options_.headless) || options_.draw) drawIfChanged();
  if (!started_) firstFrameDone();
}

// The audio device opens once the first frame shows, so a slow or failing probe of it never
// holds the window blank.
void Engine::firstFrameDone() {
  started_ = true;
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
  LogInfo("first frame after " + std::to_string(static_cast<long>(ms)) + " ms");
  if (!options_.headless) audio_->OpenDevice();
}

// A frame that would show what the last one showed is neither drawn nor presented; otherwise
// only what changed is redrawn, and shown where its pixels did change.
void Engine::drawIfChanged() {
  auto look = DrawSignature::Of(roots(), scenes_.canvasSize());
  bool asked = Redraw::Take();
  if (!asked && look == drawnLook_ && framesDrawn_ > 0) return;
  renderer().Draw(roots(), scenes_.canvasSize(), asked);
  ++framesDrawn_;
  presented_ = !renderer_->lastAreas().changed.empty() && renderer_->presentWaitsForVsync();
  // Drawing lays out groups, which may move what was hashed before it.
  drawnLook_ = DrawSignature::Of(roots(), scenes_.canvasSize());
}

void Engine::maybeScreenshotScene(bool leaving) {
  if (options_.screenshotDir.empty() || sceneShotDue_ < 0) return;
  if (Time::time() < sceneShotDue_ && !leaving) return;
  sceneShotDue_ = -1;
  Screenshot(options_.screenshotDir + "/" + sceneShotName_ + ".png");
}

bool Engine::Screenshot(const std::string& path) {
  renderer().Draw(roots(), scenes_.canvasSize(), Redraw::Take());
  bool ok = renderer().SavePNG(path);
  if (ok)
    LogInfo("screenshot " + path);
  else
    LogError("could not write screenshot " + path);
  return ok;
}

void Engine::Run(long maxFrames, double maxSeconds) {
  using clock = std::chrono::steady_clock;
  auto start = clock::now();
  auto last = start;
  auto next = start;
  for (long frame = 0; !quit_; ++frame) {
    if (maxFrames >= 0 && frame >= maxFrames) break;
    auto now = clock::now();
    if (maxSeconds >= 0 && std::chrono::duration<double>(now - start).count() >= maxSeconds) break;
    Step(std::chrono::duration<double>(now - last).count());
    last = now;
    auto period = std::chrono::nanoseconds(1'000'000'000 / Screen::targetFrameRate());
    next += period;
    auto done = clock::now();
    // A present that waited for the display paced the frame; a quick one (no real vsync) did not.
    if (presented_ && done + period / 4 >= next) next = done;
    if (next < done) next = done;  // behind: do not try to catch up
    std::this_thread::sleep_until(next);
  }
  maybeScreenshotScene(true);  // a run that ends leaves its scene: the shot it owes is taken
}

}  // namespace eng
