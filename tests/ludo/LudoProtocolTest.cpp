// The Ludo rows of the dispatcher, through the receiver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BasicStuff.h"
#include "core/SceneNames.h"
#include "core/SocketEventReceiver.h"
#include "engine/platform/Log.h"
#include "ludo/protocol/LudoHandlers.h"
#include "ludo/protocol/LudoProtocol.h"
#include "tests/support/DispatchFixture.h"

namespace {

using Json = EventEnvelope;

class LudoDispatchTest : public DispatchFixture {
 protected:
  void InstallGames() override { LudoProtocol::Install(); }
};

TEST_F(LudoDispatchTest, AHandlerThatOpenedTheOverlayClosesItWhenItFails) {
  engine.scenes().LoadScene(SceneNames::LudoPlay);
  step.Frame();
  LudoHandlers::screens.Readers.TAD_DATA_SET.Bind([](const Json& d) { (void)BasicStuff::Read(d, "si"); });
  calls.clear();
  Send("TAD", Json::object());
  EXPECT_EQ(calls, (std::vector<std::string>{"overlay open Please wait..", "overlay close"}));
  // Elsewhere nothing reads it, so the overlay is not opened at all.
  engine.scenes().LoadScene(SceneNames::GameSelection);
  step.Frame();
  calls.clear();
  Send("TAD", Json::parse(R"({"si":1})"));
  EXPECT_TRUE(calls.empty());
}
TEST_F(LudoDispatchTest, EventForAScreenThatIsNotLoadedIsDropped) {
  LudoHandlers::screens.LudoGameManager.OnRecieve_GMDS_Data.BindInst(&FakeLobby::OnRecieve_GMDS_Data);
  eng::Log::Capture(true);
  Send("GMDS", Json::parse(R"({"bv":[10,20]})"));
  EXPECT_NE(eng::Log::Captured().find("LudoGameManager::OnRecieve_GMDS_Data: screen not loaded"), std::string::npos);

  Load(SceneNames::LudoDashBoard);
  ASSERT_NE(FakeLobby::Inst, nullptr);
  Send("GMDS", Json::parse(R"({"bv":[10,20]})"));
  EXPECT_EQ(FakeLobby::Inst->received, (std::vector<std::string>{R"({"bv":[10,20]})"}));

  // Leaving the lobby and its event arriving in the same frame: dropped, never a dangling call.
  engine.scenes().LoadScene(SceneNames::GameSelection);
  step.Frame();
  EXPECT_EQ(FakeLobby::Inst, nullptr);
  Send("GMDS", Json::object());
  EXPECT_EQ(Scene(), SceneNames::GameSelection);
}

}  // namespace
