#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "engine/scene/GameObject.h"
#include "ludo/LudoGame.h"
#include "tests/support/ShellHarness.h"

// The Ludo lobby (with the whole Ludo layer installed) loaded on a signed-in client over the fake link, its pop-in animations done
// and the requests of loading cleared.
class LobbyFixture : public ::testing::Test {
 protected:
  using Json = EventEnvelope;
  using Requests = std::vector<std::string>;
  static constexpr double kSettle = 0.6;  // longer than every popup animation

  void SetUp() override {
    ludo::Install(app.engine.scenes());
    app.gs->userinfo.ID = "u-17";
    app.gs->userinfo.Name = "Meera";
    app.gs->userinfo.Chips = 12500;
    app.gs->winAmount = "900";
    app.Load(SceneNames::LudoDashBoard);
    app.Advance(kSettle);
    app.link.ClearSent();
  }

  // Taps as a finger would, then lets the screen settle.
  void Tap(const std::string& target) {
    EXPECT_TRUE(app.Tap(target)) << "could not tap " << target;
    app.Advance(kSettle);
  }
  // A server event through the real receive path.
  void Inject(const std::string& en, Json data) {
    app.link.InjectResponse(Json{{"en", en}, {"data", std::move(data)}});
    app.Frame();
  }
  eng::GameObject* Find(const std::string& path) { return app.engine.scenes().Find(path); }
  bool Visible(const std::string& path) {
    auto* object = Find(path);
    return object && object->visibleInHierarchy();
  }
  Requests TakeRequests() {
    Requests sent = app.Requests();
    app.link.ClearSent();
    return sent;
  }
  // A fee list answer with these fees, ids "f0", "f1", ...
  static Json Fees(const std::vector<int>& fees) {
    Json list = Json::array();
    for (size_t i = 0; i < fees.size(); ++i) list.push_back({{"_id", "f" + std::to_string(i)}, {"fee", fees[i]}});
    return {{"tables_category", list}};
  }

  ShellHarness app;
};
