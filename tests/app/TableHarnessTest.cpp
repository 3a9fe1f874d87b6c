/*
 * Runs a small fake game through TableHarness to check the harness itself, then checks LogCapture.
 * The harness takes the install function, Load builds the scene, and FakeTable rolls and sends its
 * request as it starts. An answer given to Send travels back through the bound slot into the live
 * table. Tests reach that table through FakeTable::Inst, which is set only after Load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SocketHandler.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ludo/protocol/LudoHandlers.h"
#include "ludo/protocol/LudoProtocol.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableHarness.h"

namespace {

// A table controller as a game would install it: rolls three dice when it starts, asks the
// server for the chat, and keeps what the chat answer says.
class FakeTable : public eng::Component {
 public:
  static inline FakeTable* Inst = nullptr;
  std::vector<int> rolls;
  std::string said;

  void Awake() override { Inst = this; }
  void Start() override {
    // The upper bound is exclusive, so Range(1, 7) gives the faces 1 to 6.
    for (int i = 0; i < 3; ++i) rolls.push_back(eng::Random::Range(1, 7));
    // Both singletons must exist before the scene starts, so the harness has to set them up before
    // Load.
    SocketHandler::Inst->SendData(MakeEnvelope("GACM", {{"uid", GS::Inst->userinfo.ID}}));
  }
  void OnDestroy() override {
    // A table destroyed after a newer one has woken must not clear the newer one's pointer.
    if (Inst == this) Inst = nullptr;
  }
  void OnReceive_MsgCell(const EventEnvelope& data) { said = data.value("msg", ""); }
};

void InstallFakeGame(eng::SceneManager& scenes) {
  // Only the builder is stored here; the table itself is made when the scene loads.
  scenes.Register(SceneNames::LudoPlay, [](eng::GameObject& root) { root.AddChild("Table")->AddComponent<FakeTable>(); });
  LudoProtocol::Install();
  LudoHandlers::screens.ChatScreenController.OnReceive_MsgCell.BindInst(&FakeTable::OnReceive_MsgCell);
}

std::vector<int> RollsWithSeed(std::uint32_t seed) {
  TableHarness table(InstallFakeGame, seed);
  table.Load(SceneNames::LudoPlay);
  // The rolls are copied out before the harness goes. Without a table the result is empty, which
  // the caller's size check catches.
  return FakeTable::Inst ? FakeTable::Inst->rolls : std::vector<int>();
}

TEST(TableHarness, LoadsTheInstalledSceneWithThePlayerSignedInAndTheLinkBothWays) {
  TableHarness table(InstallFakeGame, 7, {"u-9", "Ravi", 500});
  EXPECT_EQ(table.gs->userinfo.Name, "Ravi");
  table.Load(SceneNames::LudoPlay);
  ASSERT_NE(FakeTable::Inst, nullptr) << "the game's scene did not replace the empty stand-in";
  EXPECT_EQ(table.Sent("GACM"), (std::vector<EventEnvelope>{{{"uid", "u-9"}}}));
  table.Send("GACM", {{"msg", "hello"}});
  EXPECT_EQ(FakeTable::Inst->said, "hello");
}

TEST(TableHarness, ASeedPlaysTheSameRollsInEveryRunAndTheSlotsEndWithTheHarness) {
  const auto first = RollsWithSeed(3);
  ASSERT_EQ(first.size(), 3u);
  for (int roll : first) EXPECT_TRUE(roll >= 1 && roll <= 6) << roll;
  // Each call makes a new harness, so equal rolls show that the seed restarts the sequence instead
  // of continuing it.
  EXPECT_EQ(RollsWithSeed(3), first);
  EXPECT_FALSE(LudoHandlers::screens.ChatScreenController.OnReceive_MsgCell.bound());
}

TEST(LogCapture, CountsWhatWasLoggedAndStopsCapturingWhenItGoes) {
  {
    // The inner block ends the capture before the last warning is logged.
    LogCapture log;
    eng::LogWarning("seat 9 is not at this table");
    eng::LogWarning("seat 9 is not at this table");
    EXPECT_EQ(log.Count("seat 9"), 2);
    log.Clear();
    EXPECT_FALSE(log.Has("seat 9"));
  }
  eng::LogWarning("after the capture");
  EXPECT_EQ(eng::Log::Captured(), "");
}

}  // namespace
