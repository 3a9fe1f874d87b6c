// The client binary at the test server's Ludo table, as a player: from the dashboard through the
// online set-up to a seat against the computer, turns rolled and moved both ways, a canned chat
// message and an emoji sent and shown, and the way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ClientRun.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestServer.h"

namespace {

using json = nlohmann::json;
using Lines = std::vector<std::string>;

// The player's sign-in, answered by the scenario, and the Ludo table with the computer.
json Scenario(const json& dice) {
  json demo = json::parse(R"({"rules": []})");
  json answer = {{"tbid", ""}, {"_id", "u-asha"}, {"ult", "$req.ult"}, {"chips", 25000}, {"un", "asha"}, {"pp", ""},
                 {"winChips", "0"},
                 {"activeGames", json::array({{{"name", "Ludo"}, {"status", true}},
                                              {{"name", "Tambola"}, {"status", true}},
                                              {{"name", "Teenpatti"}, {"status", true}}})}};
  for (const char* en : {"LGN", "SP"}) demo["rules"].push_back({{"on", en}, {"then", {{{"res", "SP"}, {"after", 0.2}, {"data", answer}}}}});
  demo["table"] = {{"module", "ludo"}, {"options", {{"think", 0.6}, {"dice", dice}}}, {"seed", 3}};
  return demo;
}

std::vector<json> Sent(const TestServer& server, const std::string& en) {
  std::vector<json> out;
  for (const auto& l : server.Lines()) {
    if (l["type"] != "sent") continue;
    const std::string frame = l["frame"];
    if (frame.rfind("42[\"res\",", 0) != 0) continue;
    auto packet = json::parse(frame.substr(2), nullptr, false);
    if (packet.is_array() && packet.size() == 2 && packet[1].value("en", "") == en) out.push_back(packet[1]["data"]);
  }
  return out;
}

TEST(LudoTableRun, SeatedAgainstTheComputerPlaysTurnsBothWaysChatsAndLeaves) {
  SKIP_WITHOUT_TEST_SERVER();
  // Own six (token 1 out by itself), own four (the same token on), the computer's two (nothing
  // to move), own three, the computer's six (out) and its five.
  auto server = TestServer::WithScenario(Scenario({6, 4, 2, 3, 6, 5, 1, 1}));
  ScratchDir dir;
  const Lines script = {
      "when visible GUEST within 20",
      "at 0.2 type UserName asha",
      "at 0.4 type Password s3cret",
      "at 0.6 tap GUEST",
      "when scene GameSelection within 10",
      "at 0.3 tap Ludo",
      "when scene LudoDashBoard within 10",
      "at 0.6 tap OnlineMultiplayer",
      "when visible PlayOnlineScreen/BG/PlayButton within 10",
      "at 1.0 tap PlayOnlineScreen/BG/PlayButton",
      "when scene LudoPlay within 10",
      "when visible P1/Arrow within 10",
      "at 0.5 tap P1/Dice",
      "when visible P1/Arrow within 10",
      "at 0.5 tap P1/Dice",
      "when visible P1/Arrow within 15",
      "at 0.5 tap P1/Dice",
      "at 2.0 tap P1/BG/ChatOption",
      "when visible ChatScreen/BG/Messages/Viewport/Content/Message1 within 10",
      "at 0.5 tap ChatScreen/BG/Messages/Viewport/Content/Message1",
      "when visible P1/ChatBubble/Box within 10",
      "at 0.5 tap P1/Emoji",
      "when visible EmojiPicker/Scroll/Viewport/Content/Emoji_4 within 10",
      "at 0.5 tap EmojiPicker/Scroll/Viewport/Content/Emoji_4",
      "at 4.0 tap exit",
      "when visible ExitToLobby/BG/exitYes within 10",
      "at 0.6 tap ExitToLobby/BG/exitYes",
      "when scene LudoDashBoard within 10",
  };
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "LudoTableRun", "computer", 40, script);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"Splace", "Login", "GameSelection", "LudoDashBoard", "LudoPlay",
                                                  "LudoDashBoard"}));
  // Three own rolls asked for and three moves reported; the computer's two shown from the server.
  EXPECT_EQ(server->Requests("RC").size(), 3u);
  EXPECT_EQ(server->Requests("MUK").size(), 3u);
  const auto moves = Sent(*server, "MUK");
  ASSERT_GE(moves.size(), 4u);
  EXPECT_EQ(moves[0], json::parse(R"({"si":0,"kukari":0,"dv":6})"));
  EXPECT_EQ(moves[3]["si"], 2);  // the computer's own move
  EXPECT_EQ(Sent(*server, "SMIT").size(), 1u);
  EXPECT_EQ(Sent(*server, "SEMOJI"), (std::vector<json>{json::parse(R"({"eid":"Emoji_4","si":0})")}));
  EXPECT_EQ(server->Requests("LT").size(), 1u);
}

}  // namespace
