#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/Event.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/Tweens.h"

namespace eng {

class Renderer;
class EventSystem;
class Audio;

struct EngineOptions {
  bool headless = true;       // offscreen drawing, recording audio
  bool draw = false;          // headless: draw offscreen as a window would (tests, benchmarks)
  std::string screenshotDir;  // a PNG each time a scene has settled after its load
};

// Owns the frame loop and the engine's services. One engine exists at a time.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static bool Exists();

  SceneManager& scenes() { return scenes_; }
  Prefabs& prefabs() { return prefabs_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  EventSystem& events() { return *events_; }
  Audio& audio() { return *audio_; }
  Renderer& renderer();
  const EngineOptions& options() const { return options_; }
  // The scene's root and the persistent root; refreshed by each call.
  const std::vector<GameObject*>& roots() const;

  // Replaces the real clock (tests step it by hand).
  void SetRealClock(const Clock* clock);
  // One frame of `dt` seconds of game time.
  void Step(double dt);
  // Real-time loop at the screen's target frame rate until Quit or the limits; a scene
  // screenshot still due is taken as it ends.
  void Run(long maxFrames = -1, double maxSeconds = -1);
  void Quit() { quit_ = true; }
  bool quitting() const { return quit_; }

  // The app going to the background and back: game time stops, components are told.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  Event<bool> applicationPause;

  // Frames drawn so far: a frame is drawn only when its picture differs from the last one.
  long framesDrawn() const { return framesDrawn_; }

  // Draws the current tree and writes it as PNG.
  bool Screenshot(const std::string& path);

  // Runs before the frame's Update of components, after the network queue (test hooks, input scripts).
  Event<> beforeUpdate;

 private:
  void pollPlatform();
  void drawIfChanged();
  void firstFrameDone();
  void maybeScreenshotScene(bool leaving);

  EngineOptions options_;
  SceneManager scenes_;
  Prefabs prefabs_;
  Scheduler scheduler_;
  Tweens tweens_;
  MainThreadQueue mainThread_;
  Lifecycle lifecycle_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Clock> steady_;
  std::uint64_t drawnLook_ = 0;
  long framesDrawn_ = 0;
  bool presented_ = false;  // the last frame was presented to a window that waits for vsync
  bool started_ = false;
  bool quit_ = false;
  bool paused_ = false;
  double sceneShotDue_ = -1;
  std::string sceneShotName_;
  mutable std::vector<GameObject*> roots_;
};

}  // namespace eng
