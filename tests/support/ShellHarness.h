#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Config_Server.h"
#include "engine/Engine.h"
#include "engine/time/Clock.h"
#include "tests/support/FakeLink.h"
#include "tests/support/FrameStepper.h"

class GS;
class SocketEventManager;
class SocketEventReceiver;
class SocketHandler;

// The app-wide objects of a running client for shell tests: state, link (on a FakeLink, already
// connected), requests, dispatcher, sounds and the loading overlay, on the persistent root, with
// every scene of the app registered as an empty scene unless a test registers its own. Game
// time and the real clock advance together, one frame at a time.
class ShellHarness {
 public:
  static constexpr double kFrame = 0.02;

  // Headless unless the options say otherwise (a benchmark's window).
  explicit ShellHarness(eng::EngineOptions options = {});
  ~ShellHarness();
  ShellHarness(const ShellHarness&) = delete;
  ShellHarness& operator=(const ShellHarness&) = delete;

  void Frame() { step.Frame(); }
  void Advance(double seconds) { step.Advance(seconds); }
  // Loads a scene and runs the frame that applies it and the one that starts its objects.
  void Load(const std::string& scene);
  const std::string& Scene();
  // Taps an object by name or path as a finger would (eng::FindTarget: the visible one first);
  // true when a button or field took it.
  bool Tap(const std::string& target);
  // Every request's envelope, as exact wire JSON, since the last ClearSent.
  std::vector<std::string> Requests() const { return link.Requests(); }

  FakeLink link;
  eng::FakeClock clock;
  eng::Engine engine;
  FrameStepper step{engine, clock, kFrame};
  Config_Server config{DeploymentConfig{}};
  eng::GameObject* app = nullptr;
  GS* gs = nullptr;
  SocketHandler* handler = nullptr;
  SocketEventManager* requests = nullptr;
  SocketEventReceiver* receiver = nullptr;
};
