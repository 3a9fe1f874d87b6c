// The client binary at the test server's Tambola table, as a player: from the dashboard to the
// lobby, two tickets bought, numbers called, cells marked, a right claim won and a wrong one
// refused, and the result; and a blitz game.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ClientRun.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestServer.h"

namespace {

using json = nlohmann::json;
using Lines = std::vector<std::string>;

json Scenario(const json& options) { return {{"table", {{"module", "tambola"}, {"options", options}, {"seed", 7}}}}; }

const Lines kToLobby = {
    "when visible GUEST within 20",
    "at 0.2 type UserName asha",
    "at 0.4 type Password s3cret",
    "at 0.6 tap GUEST",
    "when scene GameSelection within 10",
    "at 0.3 tap tambola",
    "when scene TambolaDashBoard within 10",
};

// The "data" of each request `en` the client sent, as its exact text on the wire.
Lines RequestData(const TestServer& server, const std::string& en) {
  Lines out;
  for (const auto& r : server.Requests(en)) {
    const std::string frame = r["frame"];
    auto packet = nlohmann::ordered_json::parse(frame.substr(2), nullptr, false);
    if (packet.is_array() && packet.size() == 2) out.push_back(packet[1]["data"].dump());
  }
  return out;
}

Lines With(Lines lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

std::vector<json> TableLines(const TestServer& server, const std::string& what) {
  std::vector<json> out;
  for (const auto& l : server.Lines())
    if (l["type"] == "table" && l["what"] == what) out.push_back(l);
  return out;
}

// The data of every frame the server sent with event `en` (the "res" envelopes).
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

TEST(TambolaTableRun, BuysTwoTicketsMarksNumbersWinsAClaimHasOneRefusedAndSeesTheResult) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(
      Scenario({{"every", 0.5}, {"firstCall", 1.5}, {"favour", true}, {"botDelay", 4}, {"endAfter", 16}}));
  ScratchDir dir;
  const Lines play = {
      "at 0.5 tap Play",
      "when visible BuyPlay within 10",
      "at 0.6 tap Ticket2/BuyPlay",
      "when scene TambolaPlay within 10",
      "when visible Ball1 within 10",
      "at 0.2 tap Ticket1Object/Top/C1", "at 0.3 tap Ticket1Object/Top/C2", "at 0.4 tap Ticket1Object/Top/C3",
      "at 0.5 tap Ticket1Object/Top/C4", "at 0.6 tap Ticket1Object/Top/C5", "at 0.7 tap Ticket1Object/Top/C6",
      "at 0.8 tap Ticket1Object/Top/C7", "at 0.9 tap Ticket1Object/Top/C8", "at 1.0 tap Ticket1Object/Top/C9",
      "at 3.5 tap TopLine1",
      "at 4.0 tap FullHouse2",
      "when visible WinnerScreen/BG within 20",
  };
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "TambolaTableRun", "normal", 30,
                                         With(kToLobby, play));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"Splace", "Login", "GameSelection", "TambolaDashBoard", "TambolaPlay"}));

  EXPECT_EQ(RequestData(*server, "FTAJT"), (Lines{R"({"ticket":2,"bv":200,"mode":"normal"})"}));

  const auto seated = Sent(*server, "GTIT");
  ASSERT_EQ(seated.size(), 1u);
  std::set<int> top;
  for (const auto& n : seated[0]["pi"][0]["ticketsNo"][0][0])
    if (n != 0) top.insert(n.get<int>());
  std::set<int> marked;
  for (const auto& text : RequestData(*server, "UCN")) {
    const int no = json::parse(text)["no"];
    EXPECT_EQ(text, R"({"no":)" + std::to_string(no) + R"(,"state":true})");
    marked.insert(no);
  }
  EXPECT_EQ(marked, top) << "each numbered cell of the top line, once";

  const auto claims = Sent(*server, "CLAIM");
  const auto won = std::find_if(claims.begin(), claims.end(), [](const json& c) {
    return c["status"] == true && c["claim"] == "top" && c["ticketNo"] == 1;
  });
  EXPECT_NE(won, claims.end()) << "the top line was not won";
  EXPECT_FALSE(TableLines(*server, "refused").empty()) << "the full house on ticket 2 was not refused";
  const auto result = Sent(*server, "WINT");
  ASSERT_EQ(result.size(), 1u);
  EXPECT_GT(result[0]["chips"].get<int>(), 0);
}

TEST(TambolaTableRun, ABlitzGameCallsOnlyTheFirstFiftyNumbers) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(Scenario({{"every", 0.3}, {"firstCall", 1}, {"endAfter", 12}}));
  ScratchDir dir;
  const Lines play = {
      "at 0.5 tap PlayBlitz",
      "when visible BuyPlay within 10",
      "at 0.6 tap Ticket1/BuyPlay",
      "when scene TambolaPlay within 10",
      "when visible Ball1 within 10",
      "when visible LoseScreen/BG within 15",
  };
  const ClientRun run = ClientRun::Start(*server, dir.file("data"), dir.path(), "TambolaTableRun", "blitz", 24,
                                         With(kToLobby, play));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(RequestData(*server, "FTAJT"), (Lines{R"({"ticket":1,"bv":100,"mode":"blitz"})"}));
  const auto calls = Sent(*server, "CN");
  EXPECT_EQ(calls.size(), 12u);
  for (const auto& c : calls) EXPECT_LE(c["no"].get<int>(), 50);
}

}  // namespace
