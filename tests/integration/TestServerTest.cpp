// The scripted test server itself, seen from the wire: the chooser and ping over HTTPS, and its
// Engine.IO link played by scenarios, with the engine's own HTTP and WebSocket clients.
#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/HttpGet.h"
#include "engine/net/TlsConfig.h"
#include "engine/net/WebSocketClient.h"
#include "tests/support/TestServer.h"

using namespace std::chrono_literals;
using nlohmann::json;

namespace {

// The longest wait for a single answer or log line. It is a limit and not a delay: the waits
// return as soon as their condition holds.
constexpr auto kWait = 10s;

eng::HttpResult fetch(const std::string& url) {
  // The promise is shared with the callback, so an answer that comes after the wait has given up
  // still finds a live promise to set. The pointer also keeps the lambda copyable, which a promise
  // held by value would not.
  auto done = std::make_shared<std::promise<eng::HttpResult>>();
  auto result = done->get_future();
  eng::HttpGet::Fetch(url, [done](const eng::HttpResult& r) { done->set_value(r); });
  if (result.wait_for(kWait) == std::future_status::ready) return result.get();
  eng::HttpResult late;
  late.error = "no answer in time";
  return late;
}

// A bare Engine.IO client: records every text frame it gets.
class Probe {
 public:
  // Both callbacks run on the socket's I/O thread while the test waits on its own, so they change
  // the shared fields under the mutex and then wake the waiters.
  Probe() {
    ws_.onMessage = [this](std::string text) {
      std::lock_guard lock(mutex_);
      frames_.push_back(std::move(text));
      changed_.notify_all();
    };
    ws_.onClose = [this] {
      std::lock_guard lock(mutex_);
      closed_ = true;
      changed_.notify_all();
    };
  }

  bool Connect(const TestServer& server) {
    {
      // The old link's frames and its closed flag are cleared before the new link opens, since its
      // first frame can arrive before Connect returns. The block ends first so that the lock is
      // free by then: the callbacks need the same mutex.
      std::lock_guard lock(mutex_);
      frames_.clear();
      closed_ = false;
    }
    // The certificate authority must be set before the link opens, or the TLS handshake has
    // nothing to check the test server's certificate against.
    eng::TlsConfig::SetCaFile(server.caFile());
    return ws_.Connect(server.socketUrl(), 5s);
  }
  void Send(const std::string& frame) { ws_.Send(frame); }
  void Close() { ws_.Close(); }

  // Waits until `count` frames have come, then gives them all.
  std::vector<std::string> WaitForFrames(std::size_t count) {
    // Gives a copy taken under the lock. The list may be longer than `count`, and it is shorter
    // when the wait runs out, so callers check the size before they index it.
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, kWait, [&] { return frames_.size() >= count; });
    return frames_;
  }
  bool WaitForClose() {
    std::unique_lock lock(mutex_);
    // A close that has already happened is found through the flag, so it is not missed when it
    // comes before the wait.
    return changed_.wait_for(lock, kWait, [&] { return closed_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> frames_;
  bool closed_ = false;
  // Last, so it goes first: its I/O thread may still deliver into the members above.
  eng::WebSocketClient ws_;
};

std::string request(const std::string& en, const json& data) {
  // In the prefix, 4 is Engine.IO's message packet and 2 is Socket.IO's event. json sorts its
  // keys, so a BYE with empty data becomes 42["req",{"data":{},"en":"BYE"}].
  return "42" + json::array({"req", {{"en", en}, {"data", data}}}).dump();
}

// The envelope of a 42["res",{...}] frame, or null.
json envelopeOf(const std::string& frame) {
  if (!frame.starts_with("42")) return nullptr;
  // Parsing runs with exceptions off: text that is not JSON gives a discarded value, which is no
  // array and so ends as null. A frame such as 42["hb"] parses but has one element, and gives null
  // too.
  const json args = json::parse(frame.substr(2), nullptr, false);
  if (!args.is_array() || args.size() != 2 || args[0] != "res") return nullptr;
  return args[1];
}

// The server's events so far, once `count` of them have come (or the wait is over).
std::vector<std::pair<std::string, json>> Events(Probe& probe, std::size_t count) {
  std::vector<std::pair<std::string, json>> out;
  // Frames that are no events, such as the handshake, count as frames but not as events, so the
  // loop asks for one frame more until enough events are there. For 5 events behind a handshake, 5
  // frames give 4 events and the sixth completes them. It makes at most 8 passes, and the result
  // can hold more than `count`.
  for (std::size_t frames = count; out.size() < count && frames < count + 8; ++frames) {
    out.clear();
    for (const auto& f : probe.WaitForFrames(frames))
      if (auto e = envelopeOf(f); !e.is_null()) out.emplace_back(e["en"], e["data"]);
  }
  return out;
}

}  // namespace

TEST(TestServer, ServesPingAndTheChooserAnswerAfterItsFailures) {
  SKIP_WITHOUT_TEST_SERVER();
  // One failure is set, so of two identical requests the first gets a 503 and the second the real
  // answer.
  auto server = TestServer::WithScenario({{"chooserFailures", 1}});
  eng::TlsConfig::SetCaFile(server->caFile());

  const auto ping = fetch(server->baseUrl() + "ping");
  ASSERT_TRUE(ping.ok) << ping.error;
  EXPECT_EQ(ping.body, "true");

  const std::string chooserUrl = server->baseUrl() + "chooseServer?det=android&version=1.2";
  const auto failed = fetch(chooserUrl);
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.status, 503);

  const auto answered = fetch(chooserUrl);
  ASSERT_TRUE(answered.ok) << answered.error;
  const json answer = json::parse(answered.body);
  EXPECT_EQ(answer["host"], "127.0.0.1");
  EXPECT_EQ(answer["port"], server->port());
  EXPECT_TRUE(answer["config"]["REGISTER_LINK"].get<std::string>().starts_with("https://"));
  EXPECT_TRUE(answer["config"]["ANDROID_STORE_LINK"].get<std::string>().starts_with("https://"));
  EXPECT_EQ(answer["updateVersion"], false);
  EXPECT_EQ(answer["versionUpdate"], false);

  std::vector<json> chooserHits;
  server->WaitFor(
      [&](const std::vector<json>& lines) {
        // The predicate can run many times, each time over the whole log, so the list starts
        // afresh or earlier hits would be counted twice. What it found last stays in `chooserHits`
        // for the checks below, even if the wait runs out.
        chooserHits.clear();
        for (const auto& line : lines) {
          if (line["type"] == "http" && line["path"] == "/chooseServer") chooserHits.push_back(line);
        }
        return chooserHits.size() >= 2;
      },
      kWait);
  ASSERT_EQ(chooserHits.size(), 2u);
  // The logged query holds text values: the version is "1.2" and not a number.
  EXPECT_EQ(chooserHits[1]["query"], json({{"det", "android"}, {"version", "1.2"}}));
}

TEST(TestServer, DemoSignsInOverEngineIoAndAnswersTheHeartbeat) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenarioFile(TestServer::ScenarioDir() / "demo.json");
  Probe probe;
  ASSERT_TRUE(probe.Connect(*server));

  // The first frame on a link is Engine.IO's open packet, a 0 followed by JSON. It takes index 0
  // in the list, so the first answer is at index 1.
  const auto open = probe.WaitForFrames(1);
  ASSERT_EQ(open.size(), 1u);
  ASSERT_EQ(open[0].front(), '0');
  const json handshake = json::parse(open[0].substr(1));
  EXPECT_TRUE(handshake["sid"].is_string());
  // The interval is in milliseconds, so this is an hour. A ping frame during the test would shift
  // the frame counts that the checks below rely on.
  EXPECT_GE(handshake["pingInterval"].get<double>(), 3'600'000.0) << "a ping would come within a test";

  // The text is kept in a variable because the server's record is later compared with it character
  // by character.
  const std::string lgn = request("LGN", {{"username", "Asha"}, {"password", "pw"}, {"ult", "guest"}});
  probe.Send(lgn);
  const auto afterLgn = probe.WaitForFrames(2);
  ASSERT_EQ(afterLgn.size(), 2u);
  const json sp = envelopeOf(afterLgn[1]);
  ASSERT_TRUE(sp.is_object()) << afterLgn[1];
  EXPECT_EQ(sp["en"], "SP");
  EXPECT_EQ(sp["data"]["un"], "Asha");
  EXPECT_EQ(sp["data"]["ult"], "guest");
  EXPECT_EQ(sp["data"]["tbid"], "");
  for (const auto& game : sp["data"]["activeGames"]) EXPECT_EQ(game["status"], true) << game;
  EXPECT_EQ(sp["data"]["activeGames"].size(), 3u);

  probe.Send(R"(42["hb",null])");
  const auto afterHb = probe.WaitForFrames(3);
  ASSERT_EQ(afterHb.size(), 3u);
  EXPECT_EQ(afterHb[2], R"(42["hb"])");

  // The server's record of the request is the frame exactly as it was sent. Its log may lag
  // behind the wire, so wait for the last answer to show there before looking.
  ASSERT_TRUE(server->WaitForLine([](const json& l) { return l["type"] == "sent" && l["frame"] == R"(42["hb"])"; },
                                  kWait));
  const auto requests = server->Requests("LGN");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["frame"], lgn);
  EXPECT_EQ(requests[0]["link"], 1);

  // The mark is taken before the last frames are sent, so that both the wait for the close and the
  // list of frames start behind everything logged so far.
  const auto mark = server->Mark();
  // 41 is Socket.IO's disconnect inside an Engine.IO message, and 1 is Engine.IO's own close
  // packet: the order in which a client leaves properly.
  probe.Send("41");
  probe.Send("1");
  probe.Close();
  ASSERT_TRUE(server->WaitForType("close", kWait, mark));
  std::vector<std::string> tail;
  for (const auto& frame : server->Frames(mark)) tail.push_back(frame["frame"]);
  EXPECT_EQ(tail, (std::vector<std::string>{"41", "1"}));
}

TEST(TestServer, SendsScenarioFramesInOrderWithValuesFilledIn) {
  SKIP_WITHOUT_TEST_SERVER();
  // Parsed as ordered_json so that keys stay as written. Plain json would sort them and put "port"
  // before "url", and the frame would no longer match the expected text. LATE is listed before
  // EARLY but has the longer delay, 0.3 against 0.1, so it must arrive last.
  auto server = TestServer::WithScenario(nlohmann::ordered_json::parse(R"({
    "onConnect": [
      {"raw": "2"},
      {"raw": "40"},
      {"event": "hb"},
      {"event": "x", "data": {"link": "$LINK", "url": "https://h:${PORT}/", "port": "$PORT"}},
      {"res": "RTS"},
      {"raw": "not a packet"},
      {"res": "LATE", "data": {"n": 2}, "after": 0.3},
      {"res": "EARLY", "data": {"n": 1}, "after": 0.1}
    ]})"));
  Probe probe;
  ASSERT_TRUE(probe.Connect(*server));
  // Nine frames are the handshake and the eight entries of the scenario.
  const auto frames = probe.WaitForFrames(9);
  ASSERT_EQ(frames.size(), 9u);
  const std::string port = std::to_string(server->port());
  // Inside a longer text ${PORT} is filled in as text, while a value that is just $PORT or $LINK
  // becomes a number. An entry without data is sent with an empty object.
  const std::vector<std::string> expected = {
      "2",
      "40",
      R"(42["hb"])",
      R"(42["x",{"link":1,"url":"https://h:)" + port + R"(/","port":)" + port + "}]",
      R"(42["res",{"en":"RTS","data":{}}])",
      "not a packet",
      R"(42["res",{"en":"EARLY","data":{"n":1}}])",
      R"(42["res",{"en":"LATE","data":{"n":2}}])",
  };
  EXPECT_EQ(std::vector<std::string>(frames.begin() + 1, frames.end()), expected);
}

TEST(TestServer, PlaysTheFirstMatchingRuleWithinItsTimes) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(json::parse(R"({"rules": [
    {"on": "LGN", "match": {"ult": "guest"}, "times": 1, "then": [{"res": "SP", "data": {"msg": "first guest"}}]},
    {"on": "LGN", "then": [{"res": "SP", "data": {"msg": "$req.un", "echo": "$req"}}]}
  ]})"));
  Probe probe;
  ASSERT_TRUE(probe.Connect(*server));

  struct Case {
    json data;
    json answer;
  };
  // The google sign-in fails the first rule's match and gets the second rule's echo. The first
  // guest uses up the rule's single time. The next guest therefore falls through to the second
  // rule, where the missing "un" is filled in as null.
  const std::vector<Case> cases = {
      {{{"ult", "google"}, {"un", "g"}}, {{"msg", "g"}, {"echo", {{"ult", "google"}, {"un", "g"}}}}},
      {{{"ult", "guest"}}, {{"msg", "first guest"}}},
      {{{"ult", "guest"}}, {{"msg", nullptr}, {"echo", {{"ult", "guest"}}}}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    probe.Send(request("LGN", cases[i].data));
    // Each request brings one answer after the handshake, so request i is answered in frame i + 1
    // and i + 2 frames must be there.
    const auto frames = probe.WaitForFrames(i + 2);
    ASSERT_EQ(frames.size(), i + 2);
    EXPECT_EQ(envelopeOf(frames[i + 1])["data"], cases[i].answer) << "request " << i;
  }
}

TEST(TestServer, MutesTheHeartbeatAfterItsAnswers) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario({{"heartbeat", {{"muteAfterAnswers", 2}}}});
  Probe probe;
  ASSERT_TRUE(probe.Connect(*server));
  for (int i = 0; i < 3; ++i) probe.Send(R"(42["hb",null])");

  // The server logs this line when it stops answering. Waiting for it makes sure the third
  // heartbeat has been handled before the answers are counted.
  ASSERT_TRUE(server->WaitForType("silent", kWait));
  std::vector<std::string> sent;
  for (const auto& line : server->Lines()) {
    if (line["type"] == "sent") sent.push_back(line["frame"]);
  }
  EXPECT_EQ(sent, (std::vector<std::string>{R"(42["hb"])", R"(42["hb"])"}));
  // All three heartbeats were received and recorded, so it is the answer that is missing and not
  // the request.
  EXPECT_EQ(server->Frames().size(), 3u);
}

TEST(TestServer, DropsTheLinkAndRefusesNewOnesForAWhile) {
  SKIP_WITHOUT_TEST_SERVER();
  // The refusal is put in force first and the drop follows 0.1 s later, so no new link can slip in
  // between the two.
  auto server = TestServer::WithScenario(json::parse(R"({"rules": [
    {"on": "BYE", "then": [{"refuse": 3}, {"drop": "terminate", "after": 0.1}]}
  ]})"));
  Probe probe;
  ASSERT_TRUE(probe.Connect(*server));
  probe.Send(request("BYE", json::object()));
  ASSERT_TRUE(probe.WaitForClose());

  EXPECT_FALSE(probe.Connect(*server)) << "a new link within the refusal";
  EXPECT_TRUE(server->WaitForType("refused", kWait));

  bool back = false;
  // The refusal lasts 3 s and the loop tries for up to 10 s, so there is room for it to end. Each
  // failed try is followed by a pause of 200 ms.
  for (auto until = std::chrono::steady_clock::now() + kWait; !back && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(200ms);
    back = probe.Connect(*server);
  }
  EXPECT_TRUE(back) << "links are taken again once the refusal is over";
}

TEST(TestServer, RestartsOnTheSamePort) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenarioFile(TestServer::ScenarioDir() / "demo.json");
  const int port = server->port();
  Probe probe;
  ASSERT_TRUE(probe.Connect(*server));
  ASSERT_EQ(probe.WaitForFrames(1).size(), 1u);

  server->Stop();
  EXPECT_FALSE(server->running());
  EXPECT_TRUE(probe.WaitForClose());
  EXPECT_FALSE(probe.Connect(*server));

  // Marked before the restart, so the wait below finds the open line of the new run and not the
  // one logged for the first link.
  const auto mark = server->Mark();
  server->Restart();
  EXPECT_TRUE(server->running());
  EXPECT_EQ(server->port(), port);
  ASSERT_TRUE(probe.Connect(*server));
  const auto open = server->WaitForType("open", kWait, mark);
  // The result is empty when the wait runs out, so it is checked before it is dereferenced.
  ASSERT_TRUE(open);
  EXPECT_EQ((*open)["link"], 1) << "links count from 1 again in the new run";
}

TEST(TestServer, TakesControlLinesForTheOpenLinks) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(json::object());
  Probe probe;
  ASSERT_TRUE(probe.Connect(*server));
  // A control line goes to the links open at that moment, so the server must have logged this one
  // before the command is sent.
  ASSERT_TRUE(server->WaitForType("open", kWait));

  ASSERT_TRUE(server->Command({{"event", "hello"}, {"data", {{"n", 1}}}}));
  const auto frames = probe.WaitForFrames(2);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1], R"(42["hello",{"n":1}])");

  // Command reports that the line was handed over, not that it was accepted: a bad key still gives
  // true, and the refusal shows up as a control line in the log.
  ASSERT_TRUE(server->Command({{"nope", 1}}));
  const auto rejected = server->WaitForLine([](const json& l) { return l["type"] == "control" && !l["ok"]; }, kWait);
  ASSERT_TRUE(rejected);
  EXPECT_NE((*rejected)["error"].get<std::string>().find(R"(unknown key "nope")"), std::string::npos) << *rejected;

  server->Stop();
  EXPECT_FALSE(server->Command({{"event", "hello"}}));
}

TEST(TestServer, RefusesToStartOnABadScenario) {
  SKIP_WITHOUT_TEST_SERVER();
  try {
    // The misspelt key sits deep in a rule's answer, so the scenario must be checked all the way
    // down at the start. The server's message reaches the test in the text of the exception.
    auto server = TestServer::WithScenario({{"rules", {{{"on", "LGN"}, {"then", {{{"res", "SP"}, {"dat", 1}}}}}}}});
    FAIL() << "started on a scenario with a misspelt key";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(R"(unknown key "dat")"), std::string::npos) << e.what();
  }
}

namespace {

// The envelope of the first "res" of name `en` the server sends to link `link` from `from` on.
json WaitForRes(const TestServer& server, int link, const std::string& en, std::size_t from = 0) {
  // Waits on the server's log and not on a probe, so one helper serves several links. Passing a
  // mark as `from` skips answers of the same name sent earlier; without an answer in time the
  // result is null.
  auto line = server.WaitForLine(
      [&](const TestServer::Line& l) {
        return l["type"] == "sent" && l["link"] == link && envelopeOf(l["frame"].get<std::string>()).value("en", "") == en;
      },
      kWait, from);
  return line ? envelopeOf((*line)["frame"].get<std::string>()) : json();
}

}  // namespace

TEST(TestServer, TableKeepsItsStateAcrossLinksAndSendsToEveryLinkInARoom) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario(json::parse(R"({
    "table": {"module": "bank", "options": {"chips": 1000, "bonus": 10, "every": 0.2}},
    "rules": [{"on": "PD", "then": [{"res": "PD", "data": {"from": "rule"}}]}]
  })"));
  Probe asha, ravi;
  // Links are numbered in the order they open, so asha is link 1 and ravi link 2 in the checks
  // below. The new link opened later is 3, although it belongs to the same player as link 1.
  ASSERT_TRUE(asha.Connect(*server));
  ASSERT_TRUE(ravi.Connect(*server));
  asha.Send(request("LGN", {{"ult", "guest"}, {"username", "asha"}}));
  EXPECT_EQ(WaitForRes(*server, 1, "SP")["data"]["chips"], 1000);
  ravi.Send(request("LGN", {{"ult", "guest"}, {"username", "ravi"}}));
  EXPECT_EQ(WaitForRes(*server, 2, "SP")["data"]["_id"], "bank-2");

  // A beat pays both seated links.
  const std::size_t beat = server->Mark();
  const json toAsha = WaitForRes(*server, 1, "UC", beat);
  const json toRavi = WaitForRes(*server, 2, "UC", beat);
  EXPECT_GT(toAsha["data"]["Chips"].get<int>(), 1000);
  EXPECT_GT(toRavi["data"]["Chips"].get<int>(), 1000);

  // A link that closes leaves the room; the same player on a new link keeps the chips won.
  asha.Close();
  // The new link is opened after the table has let the old one go. value() is used because other
  // log lines may lack "what" or "link".
  ASSERT_TRUE(server->WaitForLine([](const TestServer::Line& l) { return l.value("what", "") == "leave" && l.value("link", 0) == 1; },
                                  kWait));
  Probe again;
  ASSERT_TRUE(again.Connect(*server));
  const std::size_t back = server->Mark();
  // The return signs in with SP and "un", where the first sign-in used LGN and "username"; the id
  // bank-1 shows that the table takes both for the same player.
  again.Send(request("SP", {{"ult", "guest"}, {"un", "asha"}}));
  const json signIn = WaitForRes(*server, 3, "SP", back);
  EXPECT_EQ(signIn["data"]["_id"], "bank-1");
  // At least, not exactly, as much: further beats may have paid between the amount read above and
  // the close of the link.
  EXPECT_GE(signIn["data"]["chips"].get<int>(), toAsha["data"]["Chips"].get<int>());

  // The scenario's rules come before the table.
  again.Send(request("PD", json::object()));
  EXPECT_EQ(WaitForRes(*server, 3, "PD", back)["data"], json({{"from", "rule"}}));
}

TEST(TestServer, RefusesToStartOnATableThatIsNotAModuleInTables) {
  SKIP_WITHOUT_TEST_SERVER();
  // One name points outside the tables folder and the other to no module; both must be refused
  // with the same field named.
  for (const char* name : {"../server", "no-such-table"}) {
    try {
      auto server = TestServer::WithScenario({{"table", name}});
      // ADD_FAILURE lets the loop go on to the second name, where FAIL would leave the test at
      // once.
      ADD_FAILURE() << "started on table " << name;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("table.module"), std::string::npos) << e.what();
    }
  }
}

TEST(TestServer, ARequestGoesToTheFirstOfTheTablesThatTakesIt) {
  SKIP_WITHOUT_TEST_SERVER();
  // The list mixes both ways to name a table: a plain string, and an object when a seed or options
  // are needed.
  auto server = TestServer::WithScenario(json::parse(R"({"table": ["bank", {"module": "tambola", "seed": 3}]})"));
  Probe probe;
  ASSERT_TRUE(probe.Connect(*server));
  probe.Send(request("LGN", {{"ult", "guest"}, {"username", "asha"}}));
  EXPECT_EQ(WaitForRes(*server, 1, "SP")["data"]["_id"], "bank-1");  // both sign in: the first answers
  probe.Send(request("GAT", json::object()));                        // the bank does not sell tickets
  EXPECT_TRUE(WaitForRes(*server, 1, "GAT")["data"].contains("tickets"));
  // Counted after the ticket answer has been logged, so a second sign-in answer from the other
  // table would have had time to appear.
  std::size_t signIns = 0;
  for (const auto& l : server->Lines())
    if (l["type"] == "sent" && envelopeOf(l["frame"].get<std::string>()).value("en", "") == "SP") ++signIns;
  EXPECT_EQ(signIns, 1u);
}

// The Ludo table seats a player against the computer and plays the computer's turns itself.
TEST(TestServer, LudoTableSeatsThePlayerAndPlaysTheComputer) {
  SKIP_WITHOUT_TEST_SERVER();
  // The dice are used up in order: the 3 goes to the player, the 6 and the 2 to the computer.
  auto server = TestServer::WithScenario(
      json::parse(R"({"table": {"module": "ludo", "options": {"think": 0.2, "dice": [3, 6, 2]}}})"));
  Probe probe;
  ASSERT_TRUE(probe.Connect(*server));
  probe.Send(request("FTAJ", {{"uid", "u-1"}, {"gt", "normal"}, {"is_teamup", false}, {"bv", 100}, {"ms", 2},
                              {"token", "red"}}));
  auto names = [&](std::size_t count) { return Events(probe, count); };
  auto seated = names(5);
  ASSERT_GE(seated.size(), 5u);
  EXPECT_EQ(seated[0].first, "GTI");
  // The computer sits across, in the colour two on in the cycle from red.
  EXPECT_EQ(seated[0].second["pi"][1], json::parse(R"({"uid":"computer-2","si":2,"token":"yellow",
                                                       "ui":{"un":"Ravi","pp":"","ult":"guest"}})"));
  EXPECT_EQ(seated[1].first, "PSCO");
  EXPECT_EQ(seated[2].first, "TAD");
  EXPECT_EQ(seated[3].first, "RTS");
  EXPECT_EQ(seated[4].second, json::parse(R"({"si":0,"IsTtsix":false,"partner_left":false,"uid":"u-1","dv":3,
                                              "is_kill":false})"));
  // A three moves nothing: after the roll the computer plays a six (out) and then its two.
  probe.Send(request("RC", {{"si", 0}, {"tbid", seated[2].second["_id"]}}));
  // Thirteen are the five events of the seating and the eight that follow the roll. The six gives
  // the computer an extra turn, which is why two rolls and two moves of its own appear in a row.
  auto played = names(13);
  std::vector<std::string> order;
  for (std::size_t i = 5; i < played.size(); ++i) order.push_back(played[i].first);
  EXPECT_EQ(order, (std::vector<std::string>{"RC", "UTS", "RC", "MUK", "UTS", "RC", "MUK", "UTS"}));
  EXPECT_EQ(played[8].second, json::parse(R"({"si":2,"kukari":0,"dv":6})"));
  EXPECT_EQ(played[11].second, json::parse(R"({"si":2,"kukari":0,"dv":2})"));
  // Back to the player, with a seeded value now that the list is used up.
  EXPECT_EQ(played[12].second["si"], 0);
}

// Auto-play switched on during the player's turn: the table rolls for the player and moves the
// first movable token when the client does neither, as the game server does for an auto seat.
TEST(TestServer, LudoTablePlaysTheTurnsOfAnAutoPlaySeat) {
  SKIP_WITHOUT_TEST_SERVER();
  // The computer's think time of 5 s is far longer than the 0.3 s of auto-play, so the events
  // awaited here come from the player's seat.
  auto server = TestServer::WithScenario(json::parse(
      R"({"table": {"module": "ludo", "options": {"think": 5, "autoPlay": 0.3, "dice": [6, 3]}}})"));
  Probe probe;
  ASSERT_TRUE(probe.Connect(*server));
  probe.Send(request("FTAJ", {{"uid", "u-1"}, {"gt", "normal"}, {"is_teamup", false}, {"bv", 100}, {"ms", 2},
                              {"token", "blue"}}));
  auto seen = Events(probe, 5);
  ASSERT_GE(seen.size(), 5u);
  ASSERT_EQ(seen[4].first, "UTS");
  // Sent after the turn has already begun, so the table must take over a running turn and not just
  // the next one.
  probe.Send(request("UADR", {{"isAuto", true}}));
  // The six: rolled and the first token moved out for the player, then the extra turn's three.
  auto played = Events(probe, 10);
  std::vector<std::string> order;
  for (std::size_t i = 5; i < played.size(); ++i) order.push_back(played[i].first);
  EXPECT_EQ(order, (std::vector<std::string>{"RC", "MUK", "UTS", "RC", "MUK"}));
  // The checks below index up to 9, so the size is asserted before them.
  ASSERT_EQ(played.size(), 10u);
  EXPECT_EQ(played[6].second, json::parse(R"({"si":0,"kukari":0,"dv":6})"));
  EXPECT_EQ(played[7].second["si"], 0);
  EXPECT_EQ(played[9].second, json::parse(R"({"si":0,"kukari":0,"dv":3})"));
}
