#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Config_Server.h"
#include "core/EventEnvelope.h"
#include "core/GS.h"
#include "core/HandlerSlots.h"
#include "core/SocketEventReceiver.h"
#include "core/SocketHandler.h"
#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "tests/support/FakeLink.h"
#include "tests/support/FrameStepper.h"

// A lobby controller of a higher layer, as the screens bind themselves; the fixture's
// "LudoDashBoard" carries one.
class FakeLobby : public eng::Component {
 public:
  static inline FakeLobby* Inst = nullptr;
  std::vector<std::string> received;
  void Awake() override { Inst = this; }
  void OnDestroy() override {
    if (Inst == this) Inst = nullptr;
  }
  void OnRecieve_GMDS_Data(const EventEnvelope& data) { received.push_back(data.dump()); }
};

// The server's events through the link and the receiver on the app-wide object, with an empty
// stand-in for every scene, the overlay and the sign-in process recording into `calls`, and the
// rows of the games that InstallGames registers.
class DispatchFixture : public ::testing::Test {
 protected:
  using Json = EventEnvelope;
  static constexpr double kFrame = 0.05;

  // A sign-in answer that opens Teen Patti and Tambola (and a game no install knows), no table.
  static Json SignInAnswer();

  void SetUp() override;
  void TearDown() override;
  virtual void InstallGames() {}

  void Load(const std::string& scene);
  const std::string& Scene();
  // The server sends `en`; the next frame delivers it.
  void Send(const std::string& en, const Json& data);
  // Binds a slot to a recorder of "<name> <data>" (or "<name>").
  void Record(HandlerSlots::DataSlot& slot);
  void Record(HandlerSlots::CallSlot& slot);

  FakeLink link;
  eng::FakeClock clock;
  eng::Engine engine;
  FrameStepper step{engine, clock, kFrame};
  Config_Server config{DeploymentConfig{}};
  GS* gs = nullptr;
  SocketHandler* handler = nullptr;
  SocketEventReceiver* receiver = nullptr;
  std::vector<std::string> calls;
};
