// The Tambola rows of the dispatcher, through the receiver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "core/SocketEventReceiver.h"
#include "tambola/protocol/TambolaHandlers.h"
#include "tambola/protocol/TambolaProtocol.h"
#include "tambola/protocol/TambolaTableState.h"
#include "tests/support/DispatchFixture.h"

namespace {

using Json = EventEnvelope;

class TambolaDispatchTest : public DispatchFixture {
 protected:
  // Only the Tambola rows are installed for these tests.
  void InstallGames() override { TambolaProtocol::Install(); }
};

TEST_F(TambolaDispatchTest, TambolaNumbersWaitForTheSnapshotAfterARejoin) {
  Record(TambolaHandlers::screens.TambolaMatchController.OnReceiveCN);
  // Takes the place of the snapshot reader and clears the flag itself, which is what lets the next
  // number through.
  TambolaHandlers::screens.Readers.set_RJTT_GTI_Data.Bind([this](const Json&) {
    calls.push_back("snapshot");
    TambolaTableState::Get().isCN = false;
  });
  // With the flag up, a called number is dropped rather than queued: 7 never appears in the final
  // list, and 8, sent after the snapshot, does.
  TambolaTableState::Get().isCN = true;
  Send("CN", Json::parse(R"({"n":7})"));
  EXPECT_TRUE(calls.empty());
  Send("RJTT", Json::parse(R"({"tbid":"tb-5"})"));
  Send("CN", Json::parse(R"({"n":8})"));
  EXPECT_EQ(calls, (std::vector<std::string>{"snapshot", R"(TambolaMatchController::OnReceiveCN {"n":8})", "overlay close"}));
}

}  // namespace
