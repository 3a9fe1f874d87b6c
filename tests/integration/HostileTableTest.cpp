// The client binary at each game's table of the test server while the server turns hostile:
// frames whose size, not their validity, would freeze the table (a seat listed thirty thousand
// times or more, a chat list of a hundred thousand lines, a flood of fifty thousand calls). Each scenario ends
// with the player leaving the table, which must take a few seconds at most.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ClientRun.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestServer.h"

namespace {

using json = nlohmann::json;
using Lines = std::vector<std::string>;

// A game's table as a player reaches it, the event the server sends once the table is up, and
// the way out.
struct Table {
  // What the test server is started with: the table module with its options and seed, and for Ludo
  // also the rules that answer the sign-in.
  json scenario;
  // Script lines from the sign-in to the table. They end with a wait for something on the table,
  // so the lines for leaving, which are appended, start from there.
  Lines toTable;
  std::string ready;  // the hostile frames follow the first of these the server sends
  std::string exitButton;
  // The scene the exit must lead to; it is both waited for in the script and compared with the
  // last scene of the run.
  std::string lobby;
  std::string leaveRequest;
};

Table Ludo() {
  json sp = {{"tbid", ""}, {"_id", "u-asha"}, {"ult", "$req.ult"}, {"chips", 25000}, {"un", "asha"}, {"pp", ""},
             {"winChips", "0"},
             {"activeGames", json::array({{{"name", "Ludo"}, {"status", true}}})}};
  json scenario = {{"rules", json::array()},
                   {"table", {{"module", "ludo"}, {"options", {{"think", 5}}}, {"seed", 3}}}};
  // Both requests get the same "SP" answer, so the player is signed in whichever of the two the
  // client sends.
  for (const char* en : {"LGN", "SP"})
    scenario["rules"].push_back({{"on", en}, {"then", {{{"res", "SP"}, {"after", 0.2}, {"data", sp}}}}});
  return {scenario,
          With(ClientRun::GuestSignIn(),
               {"at 0.3 tap Ludo", "when scene LudoDashBoard within 10", "at 0.6 tap OnlineMultiplayer",
                "when visible PlayOnlineScreen/BG/PlayButton within 10", "at 1.0 tap PlayOnlineScreen/BG/PlayButton",
                "when scene LudoPlay within 10", "when visible P1 within 10"}),
          "RTS", "exit", "LudoDashBoard", "LT"};
}

Table Tambola() {
  return {{{"table", {{"module", "tambola"}, {"options", {{"every", 1}, {"firstCall", 1}}}, {"seed", 7}}}},
          With(ClientRun::GuestSignIn(),
               {"at 0.3 tap tambola", "when scene TambolaDashBoard within 10", "at 0.5 tap Play",
                "when visible BuyPlay within 10", "at 0.6 tap Ticket2/BuyPlay", "when scene TambolaPlay within 10",
                "when visible Ball1 within 10"}),
          "CN", "BackToLobby", "TambolaDashBoard", "LTT"};
}

Table TeenPatti() {
  return {{{"table", {{"module", "teenpatti"}, {"options", {{"countdown", 2}, {"think", 3}, {"rest", 30}}}, {"seed", 5}}}},
          With(ClientRun::GuestSignIn(),
               {"at 0.3 tap teenpatti", "when scene TeenpattiDashBoard within 10", "at 0.3 tap PlayNow",
                "when visible PlaynowCell1/PlayNowBtn within 10", "at 0.3 tap PlaynowCell1/PlayNowBtn",
                "when scene TeenPattiPlay within 10", "when visible See within 20"}),
          "turn", "exit", "TeenPattiDashBoard", "BL"};
}

json Res(const std::string& en, const json& data) { return {{"res", en}, {"data", data}}; }

// The parentheses matter: they pick the constructor that makes an array of `times` copies, while
// braces would make a two-element array of the number and the entry.
json Repeated(int times, const json& entry) { return json(static_cast<std::size_t>(times), entry); }

// One scenario. `table` and `frames` are plain function pointers, which lambdas without captures
// convert to, so the huge documents are built only by the test that runs and not when the list is
// set up.
struct Hostile {
  const char* name;
  Table (*table)();
  json (*frames)();
  // What the client's log says of the frames, at least `times` times: they reached the table.
  // (A flood is still arriving when the player leaves; how much of it came first depends on
  // the machine.)
  const char* told;
  int times;
};

// GoogleTest finds this by argument lookup and prints the name for the parameter instead of the
// bytes of the struct.
void PrintTo(const Hostile& h, std::ostream* out) { *out << h.name; }

// The `told` texts quote sizes from the frames beside them, such as 150000 entries, so a changed
// count has to be changed in both places.
const Hostile kHostile[] = {
    {"LudoTadRepeatingOneSeatDuringTheMatch", Ludo,
     [] {
       json pi = Repeated(30000, {{"si", 0}, {"ui", {{"un", "asha"}, {"pp", ""}, {"token", "blue"}}}});
       return json::array({Res("TAD", {{"ap", 2}, {"is_teamup", false}, {"bv", 100}, {"_id", "t"}, {"gt", "normal"}, {"pi", pi}})});
     },
     "TAD not applied: a match is already set up", 1},
    {"LudoUnaskedChatOfAHundredThousandLines", Ludo,
     [] {
       json lines = json::array();
       for (int i = 0; i < 100000; ++i) lines.push_back("line " + std::to_string(i));
       return json::array({Res("GACM", lines)});
     },
     "GACM: 100000 messages, the first 50 listed", 1},
    {"TambolaMatchDataOfAHundredAndFiftyThousandPlayers", Tambola,
     [] {
       json pi = Repeated(150000, {{"si", 1}, {"ui", {{"un", "bot"}, {"pp", ""}, {"ult", "guest"}}}});
       return json::array({Res("TADT", {{"pi", pi}, {"tticket", 3}, {"ef", "1"}, {"tl", "1"}, {"bl", "1"},
                                        {"ml", "1"}, {"fc", "1"}, {"fh", "1"}, {"totalc", 6}})});
     },
     "TADT: 150000 entries for 4 seats", 1},
    {"TambolaSnapshotWithHugeFields", Tambola,
     [] {
       json seq = json::array();
       // The numbers run from 1 to 90 and start over: i = 89 gives 90 and i = 90 gives 1. The
       // first 90 entries hold every number once, and the other 1000000 - 90 = 999910 are repeats,
       // the count the log is expected to name.
       for (int i = 0; i < 1000000; ++i) seq.push_back(1 + i % 90);
       json tickets = Repeated(20000, json::array({json::array({1, 0, 3, 0, 5, 0, 7, 0, 9}),
                                                  json::array({0, 12, 0, 14, 0, 16, 0, 18, 0}),
                                                  json::array({21, 0, 23, 0, 25, 0, 27, 0, 29})}));
       // The same million numbers go into the player's own `check_no` and the table's `open_seq`;
       // the expected log line speaks of the second only.
       json own = {{"si", 0}, {"ui", {{"un", "asha"}, {"pp", ""}}}, {"ticket", 2}, {"check_no", seq}, {"ticketsNo", tickets}};
       json snapshot = {{"si", 0}, {"uid", "u"}, {"_id", "t"}, {"pi", json::array({own})}, {"tticket", 3},
                        {"ef", "1"}, {"tl", "1"}, {"bl", "1"}, {"ml", "1"}, {"fc", "1"}, {"fh", "1"}, {"totalc", 6},
                        {"early_five", false}, {"top", false}, {"bottom", false}, {"middle", false},
                        {"four_cor", false}, {"full_house", false}, {"mode", "normal"}, {"gt", "normal"},
                        {"open_seq", seq}};
       return json::array({Res("RJTT", snapshot)});
     },
     "RJTT open_seq: 999910 of 1000000 entries ignored", 1},
    {"TambolaFloodOfFiftyThousandCalls", Tambola,
     [] {
       json calls = json::array();
       // Here the load is the number of frames, not the size of one: each call is a small frame of
       // its own, with only its own number in `open_seq`.
       for (int i = 0; i < 50000; ++i) calls.push_back(Res("CN", {{"no", 1 + i % 90}, {"open_seq", json::array({1 + i % 90})}}));
       return calls;
     },
     "get_____CNN", 1},
    {"TeenPattiDealOfAHundredAndFiftyThousandUsers", TeenPatti,
     [] {
       // Three strings in braces become a JSON array, not an object, since an object needs every
       // element to be a pair that starts with a string.
       json user = {{"index", 2}, {"isRobot", 1}, {"cards", {"heart-2", "club-3", "spade-4"}}, {"chips", 100}};
       return json::array({Res("SC", {{"myarr", {{"max_chal", 800}, {"chal_bc", 50}, {"d", 2}, {"table_chips", 100}}},
                                      {"users", Repeated(150000, user)}, {"joker", json::array()}})});
     },
     "SC: 150000 entries for 5 seats", 1},
    {"TeenPattiShowOfAHundredAndFiftyThousandHands", TeenPatti,
     [] {
       json hand = {{"index", 2}, {"card", {"heart-2", "club-3", "spade-4"}}};
       return json::array({Res("SHOW", {{"list", Repeated(150000, hand)}})});
     },
     "SHOW: 150000 entries for 5 seats", 1},
};

class HostileTable : public ::testing::TestWithParam<Hostile> {};

// Two things run side by side: the client plays its script to the table and out again, while a
// second thread watches the server's record and has the frames sent. The time limit lies in the
// script's waits, and the checks afterwards tell a player who left in time from one whom the
// frames never reached.
TEST_P(HostileTable, ThePlayerLeavesTheTableWithinAFewSeconds) {
  SKIP_WITHOUT_TEST_SERVER();
  const Hostile& h = GetParam();
  const Table table = h.table();
  auto server = TestServer::WithScenario(table.scenario);
  // Built before the client starts, so that the time this takes does not fall into the run. The
  // thread uses it by reference, as it does `table` and `server`, so all three must outlive the
  // join.
  const json frames = h.frames();
  // The frames go out a second after the table is up, while the player sits at it.
  std::thread attacker([&] {
    // The search is in the frame's text, for Ludo "en":"RTS" with its quotes and no space after
    // the colon. Lines of the record without a frame count as empty text and do not match.
    const std::string marker = "\"en\":\"" + table.ready + "\"";
    const auto up = server->WaitForLine(
        [&](const TestServer::Line& l) { return l["type"] == "sent" && l.value("frame", "").find(marker) != std::string::npos; },
        std::chrono::seconds(60));
    // If the table does not come up within the minute, nothing is sent, and the log check at the
    // end has no frames to find.
    if (up) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      EXPECT_TRUE(server->Command(frames));
    }
  });
  ScratchDir dir;
  // The exit is tapped three seconds after the table shows, leaving the frames, sent about one
  // second in, some two seconds to arrive. The two waits of four seconds are the real test: a
  // frozen table misses one, and a missed wait ends the client with a status other than 0.
  const Lines leave = {"at 3 tap " + table.exitButton, "when visible exitYes within 4", "at 0.3 tap exitYes",
                       "when scene " + table.lobby + " within 4", "at 0.5 quit"};
  const ClientRun run =
      ClientRun::Start(*server, dir.file("data"), dir.path(), "HostileTable", h.name, 60, With(table.toTable, leave));
  // Must come before the first ASSERT, which returns from the test: destroying a thread that is
  // still joinable ends the whole program.
  attacker.join();
  // Shows the last 4000 characters of the log at most. The comparison keeps the unsigned
  // subtraction from wrapping when the log is shorter.
  EXPECT_EQ(run.status, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
  // Fatal, since `back()` on an empty list is undefined.
  ASSERT_FALSE(run.scenes.empty());
  EXPECT_EQ(run.scenes.back(), table.lobby);
  // The lobby scene shows only what the client did; the request shows that the server was told as
  // well.
  EXPECT_FALSE(server->Requests(table.leaveRequest).empty()) << "the table was left";
  std::size_t told = 0;
  // Each search starts one character after the last find, and the loop ends when nothing more is
  // found.
  for (auto at = run.log.find(h.told); at != std::string::npos; at = run.log.find(h.told, at + 1)) ++told;
  EXPECT_GE(told, static_cast<std::size_t>(h.times)) << "the hostile frames never reached the table";
}

// The names become part of the test names, so each must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Scenarios, HostileTable, ::testing::ValuesIn(kHostile),
                         [](const ::testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

}  // namespace
