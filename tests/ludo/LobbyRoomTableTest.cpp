// The test server's private Ludo rooms (tests/server/tables/ludo-rooms.js), the side a room's
// creator and friends play against: driven over two bare links as the client would speak.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/TlsConfig.h"
#include "engine/net/WebSocketClient.h"
#include "tests/support/TestServer.h"

namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;

// A link that only sends requests; what the server sends back is read from its log.
struct Player {
  explicit Player(const TestServer& server) {
    // The CA file goes in before Connect, so that the TLS link can check the test server's
    // certificate against it.
    eng::TlsConfig::SetCaFile(server.caFile());
    connected = ws.Connect(server.socketUrl(), 5s);
  }
  void Ask(const std::string& en, const json& data) {
    // "42" is the Socket.IO prefix of an event packet. Asking PLAYL sends
    // 42["req",{"data":...,"en":"PLAYL"}].
    ws.Send("42" + json::array({"req", {{"en", en}, {"data", data}}}).dump());
  }
  bool connected = false;
  eng::WebSocketClient ws;
};

// What the server sent on link `link` as event `en`, waiting up to 5 s for the `n`th one (0: no
// wait).
std::vector<json> Sent(const TestServer& server, int link, const std::string& en, std::size_t n = 1) {
  std::vector<json> out;
  // WaitFor may call this more than once as the log grows, so the result is rebuilt each time and
  // no line is counted twice. If the wait runs out, the matches found so far are returned and the
  // caller's size check fails.
  auto collect = [&](const std::vector<TestServer::Line>& lines) {
    out.clear();
    for (const auto& l : lines) {
      // The tests count links from 1 in the order they connect: the creator is 1, the joiner 2. A
      // line without a link reads as 0 and matches neither.
      if (l["type"] != "sent" || l.value("link", 0) != link) continue;
      const std::string frame = l["frame"];
      // Parsing starts after the two-character prefix and with exceptions off, so a frame that is
      // not JSON gives a value that fails is_array and is passed over.
      const json packet = json::parse(frame.substr(2), nullptr, false);
      if (packet.is_array() && packet.size() == 2 && packet[1].value("en", "") == en) out.push_back(packet[1]["data"]);
    }
    return out.size() >= n;
  };
  server.WaitFor(collect, 5s);
  return out;
}

// The tests declare the server before their players, so the links are destroyed before the server
// they talk to.
std::unique_ptr<TestServer> Rooms(const json& options) {
  return TestServer::WithScenario({{"table", {{"module", "ludo-rooms"}, {"options", options}}}});
}

TEST(LobbyRoomTable, CreateJoinCountdownAndStart) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = Rooms({{"countdown", 30}});
  Player creator(*server);
  ASSERT_TRUE(creator.connected);
  creator.Ask("CPT", {{"uid", "u-1"}, {"bv", 100}, {"ms", 2}, {"rn", "AB12C"}, {"token", "red"}});
  const auto seated = Sent(*server, 1, "GTI");
  ASSERT_EQ(seated.size(), 1u);
  EXPECT_EQ(seated[0]["_id"], "room-AB12C");
  EXPECT_EQ(seated[0]["si"], 0);
  EXPECT_EQ(seated[0]["bv"], 100);
  EXPECT_EQ(seated[0]["adminID"], "u-1");
  ASSERT_EQ(seated[0]["pi"].size(), 1u);
  EXPECT_EQ(seated[0]["pi"][0]["token"], "red");
  EXPECT_TRUE(seated[0]["pi"][0]["ui"].contains("un"));

  creator.Ask("CPT", {{"uid", "u-1"}, {"bv", 100}, {"ms", 2}, {"rn", "AB12C"}, {"token", "red"}});
  // A refusal comes back under the request's own event name with a msg, while the accepted request
  // was answered by GTI, so one CPT is expected here.
  ASSERT_EQ(Sent(*server, 1, "CPT").size(), 1u) << "a code in use is refused";
  EXPECT_TRUE(Sent(*server, 1, "CPT")[0].contains("msg"));

  Player joiner(*server);
  ASSERT_TRUE(joiner.connected);
  joiner.Ask("JFPT", {{"uid", "u-2"}, {"code", "ZZZZZ"}, {"token", "red"}});
  ASSERT_EQ(Sent(*server, 2, "WC").size(), 1u);
  joiner.Ask("JFPT", {{"uid", "u-2"}, {"code", "AB12C"}, {"token", "red"}});
  const auto joined = Sent(*server, 2, "GTI");
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_EQ(joined[0]["si"], 1);
  EXPECT_EQ(joined[0]["pi"].size(), 2u);
  EXPECT_EQ(joined[0]["pi"][1]["token"], "blue") << "the creator's colour is taken";
  const auto jt = Sent(*server, 1, "JT");
  ASSERT_EQ(jt.size(), 1u);
  EXPECT_EQ(jt[0]["si"], 1);
  EXPECT_EQ(jt[0]["ap"], 2);
  const auto ptt = Sent(*server, 1, "PTT");
  ASSERT_EQ(ptt.size(), 1u) << "a full room starts the creator's countdown";
  EXPECT_EQ(ptt[0]["time"], 30);
  // Nothing should come here, so the log is read without a wait; the creator's PTT has already
  // been seen by then.
  EXPECT_TRUE(Sent(*server, 2, "PTT", 0).empty());

  joiner.Ask("PLAYL", {{"tbid", "room-AB12C"}, {"ms", 2}});
  creator.Ask("PLAYL", {{"tbid", "room-AB12C"}, {"ms", 2}});
  EXPECT_EQ(Sent(*server, 1, "PSCO").size(), 1u);
  EXPECT_EQ(Sent(*server, 2, "PSCO").size(), 1u) << "only the creator starts, once";
}

TEST(LobbyRoomTable, AScriptedFriendJoinsAndTheRoomsTimeRunsOut) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = Rooms({{"countdown", 1}, {"expireAfter", 1.5}, {"friend", 0.3}, {"friendName", "Ravi"}});
  Player creator(*server);
  ASSERT_TRUE(creator.connected);
  creator.Ask("CPT", {{"uid", "u-1"}, {"bv", 50}, {"ms", 2}, {"rn", "QQ7KK"}, {"token", "blue"}});
  const auto jt = Sent(*server, 1, "JT");
  ASSERT_EQ(jt.size(), 1u);
  EXPECT_EQ(jt[0]["un"], "Ravi");
  EXPECT_EQ(Sent(*server, 1, "PTT").size(), 1u);
  EXPECT_EQ(Sent(*server, 1, "PVT_T_R").size(), 1u);
  // The room is gone: its code can be used again.
  creator.Ask("CPT", {{"uid", "u-1"}, {"bv", 50}, {"ms", 2}, {"rn", "QQ7KK"}, {"token", "blue"}});
  // The first GTI is still in the log, so the new room shows only as a second one. Waiting for
  // PVT_T_R above matters: until the room has gone, its code would be refused.
  EXPECT_EQ(Sent(*server, 1, "GTI", 2).size(), 2u);
}

}  // namespace
