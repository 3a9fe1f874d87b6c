// The Teen Patti rows of the dispatcher, through the receiver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "core/SocketEventReceiver.h"
#include "teenpatti/protocol/TeenPattiHandlers.h"
#include "teenpatti/protocol/TeenPattiProtocol.h"
#include "tests/support/DispatchFixture.h"

namespace {

using Json = EventEnvelope;

// Installs the Teen Patti rows and no other game's, so the calls recorded here come from their
// handlers.
class TeenPattiDispatchTest : public DispatchFixture {
 protected:
  void InstallGames() override { TeenPattiProtocol::Install(); }
};

TEST_F(TeenPattiDispatchTest, ChipUpdateReachesTheTeenPattiTableOnlyThere) {
  Record(TeenPattiHandlers::screens.TeenPattiMatchController.OnReceiveUC);
  // The types are mixed on purpose for the check: Chips is a string that must become the number
  // 2500.25, and winChips a number that must become the text "75".
  const Json data = Json::parse(R"({"Chips":"2500.25","winChips":75})");
  Load(SceneNames::LudoPlay);
  Send("UC", data);
  EXPECT_DOUBLE_EQ(gs->userinfo.Chips, 2500.25);
  EXPECT_EQ(gs->winAmount, "75");
  // In the Ludo scene the user data changes all the same; only the call to the table is held back.
  EXPECT_TRUE(calls.empty());
  Load(SceneNames::TeenPattiPlay);
  Send("UC", data);
  EXPECT_EQ(calls, (std::vector<std::string>{"TeenPattiMatchController::OnReceiveUC " + data.dump()}));
  // The key is "Chips"; a lower-case one is missing and nothing changes.
  Send("UC", Json::parse(R"({"chips":"9","winChips":"1"})"));
  EXPECT_DOUBLE_EQ(gs->userinfo.Chips, 2500.25);
  EXPECT_EQ(calls.size(), 1u);
}
TEST_F(TeenPattiDispatchTest, TeenPattiTableJoinedLoadsItAndHandsTheDataOverLater) {
  Record(TeenPattiHandlers::screens.TeenPattiMatchController.ReceiveGTIEvent);
  // Set beforehand so that the check below can see the event clear it.
  receiver->isERROR = true;
  Send("GTITP", Json::parse(R"({"_id":"tp-3"})"));
  EXPECT_EQ(Scene(), SceneNames::TeenPattiPlay);
  EXPECT_EQ(gs->table_ID, "tp-3");
  EXPECT_FALSE(receiver->isERROR);
  EXPECT_TRUE(calls.empty());
  // The scene loads at once but the data waits for kTableDelay; the extra frame makes sure that
  // the delay has run out.
  step.Advance(TeenPattiProtocol::kTableDelay + kFrame);
  EXPECT_EQ(calls, (std::vector<std::string>{R"(TeenPattiMatchController::ReceiveGTIEvent {"_id":"tp-3"})"}));
}
TEST_F(TeenPattiDispatchTest, TurnAndWatchReadTheirNestedPayloads) {
  auto& table = TeenPattiHandlers::screens.TeenPattiMatchController;
  Record(table.CloseGameStarttxt);
  // Bound by hand because these callbacks take a number. The string "3" must arrive as seat 3,
  // after the start text is closed and before the timer starts.
  table.SetActive_player.Bind([this](int seat) { calls.push_back("active " + std::to_string(seat)); });
  table.WhenTimerStarted.Bind([this](int t, const Json& d) { calls.push_back("timer " + std::to_string(t) + " " + d.dump()); });
  Record(table.onReceiveWatchPLayerEvent);
  const Json turn = Json::parse(R"({"data":{"ct":"3"}})");
  Send("turn", turn);
  Send("WATCH", Json::parse(R"({"data":{"tableInfo":{"seats":5}}})"));
  // The timer gets the whole turn payload, with "data" still around it, while the watch handler
  // gets just the inner tableInfo.
  EXPECT_EQ(calls, (std::vector<std::string>{"TeenPattiMatchController::CloseGameStarttxt", "active 3",
                                             "timer 0 " + turn.dump(),
                                             R"(TeenPattiMatchController::onReceiveWatchPLayerEvent {"seats":5})"}));
}

}  // namespace
