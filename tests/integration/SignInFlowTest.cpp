// Start-up and sign-in end to end: the client binary, headless and scripted, against the test
// server in real time. The screenshots of each run are kept for people to look at, under
// $TEZRO_TEST_ARTIFACTS or the build's test-artifacts folder.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ClientRun.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestServer.h"

namespace {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

// The sign-in answer the scenarios give, opening only Ludo.
ojson SignInAnswer() {
  // The "$req." values are filled in from the request being answered, so a guest sign-in gets its
  // own "ult" and user name back.
  return {{"tbid", ""},         {"_id", "u-1"}, {"ult", "$req.ult"},   {"chips", 500},
          {"un", "$req.username"}, {"pp", ""},   {"winChips", "0"},
          {"activeGames", ojson::array({{{"name", "Ludo"}, {"status", true}},
                                        {{"name", "Tambola"}, {"status", false}},
                                        {{"name", "Teenpatti"}, {"status", false}}})}};
}

// The extra actions follow the answer in the same "then" list. Their delays count from the request
// and not from the action before: with the answer at 0.2, a drop at 2.2 comes two seconds after
// it.
ojson AnswerSignIns(ojson extra = ojson::array()) {
  ojson then = ojson::array({{{"res", "SP"}, {"after", 0.2}, {"data", SignInAnswer()}}});
  for (auto& action : extra) then.push_back(action);
  return {{"on", "LGN"}, {"then", then}};
}

// The two flags make separate cases: update with forced shows a panel that blocks the client,
// update alone shows one that can be put off with Later.
ojson Chooser(bool update, bool forced) {
  return {{"host", "127.0.0.1"},
          {"port", "$PORT"},
          {"config", {{"REGISTER_LINK", "https://127.0.0.1/register"}, {"ANDROID_STORE_LINK", "https://127.0.0.1/store"}}},
          {"updateVersion", update},
          {"versionUpdate", forced}};
}

// Runs the client binary one or more times per test and judges it by exit status, log, scenes,
// pictures and the lines the server recorded. A test must set the server before its first
// RunClient. Server and folder last for the whole test, so a later run meets the settings of the
// earlier one, and the server's lines add up over the runs.
class SignInFlowTest : public ::testing::Test {
 protected:
  void SetUp() override { SKIP_WITHOUT_TEST_SERVER(); }

  // The name picks the artifact folder that shots() looks in, so two runs in one test need
  // different names; the data folder is the same for both.
  ClientRun RunClient(const std::string& name, const std::vector<std::string>& lines,
                      const std::vector<std::string>& extra = {}) {
    return ClientRun::Start(*server, dir.file("data"), dir.path(), "SignInFlow", name, kCeiling, lines, extra);
  }
  static std::string shots(const std::string& name) { return ClientRun::ArtifactDir("SignInFlow", name); }
  bool Shot(const std::string& name, const std::string& scene) const {
    // An empty picture gives false; a missing one makes file_size throw, which also fails the
    // test.
    return std::filesystem::file_size(shots(name) + "/" + scene + ".png") > 0;
  }
  // Server lines of one type, in order.
  std::vector<TestServer::Line> LinesOf(const std::string& type) const {
    std::vector<TestServer::Line> out;
    for (const auto& line : server->Lines())
      if (line["type"] == type) out.push_back(line);
    return out;
  }
  // The keys left in the client's settings store.
  std::set<std::string> StoredKeys() const {
    sqlite3* db = nullptr;
    std::set<std::string> keys;
    // Opened read-only, so a missing store is an error here and is not created empty.
    if (sqlite3_open_v2(dir.file("data/settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "no settings store";
      // SQLite usually hands out a handle even when opening fails, and it has to be closed all the
      // same.
      sqlite3_close(db);
      return keys;
    }
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, "SELECT key FROM settings", -1, &rows, nullptr);
    while (sqlite3_step(rows) == SQLITE_ROW) keys.insert(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
    // The statement goes before the connection: sqlite3_close refuses with SQLITE_BUSY while one
    // is still open.
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return keys;
  }

  static constexpr double kCeiling = 60;
  ScratchDir dir;
  std::unique_ptr<TestServer> server;
};

// The "at" times count from the moment the wait before them held, not from each other: the name at
// 0.3 s, the password at 0.6 s, the tap at 0.9 s. Tests copy the list and append their own waits.
const std::vector<std::string> kGuestSignIn = {"when visible GUEST within 20", "at 0.3 type UserName asha",
                                               "at 0.6 type Password s3cret", "at 0.9 tap GUEST"};

// The second run types and taps nothing, so it can reach the dashboard only with what the first
// run stored in the shared data folder.
TEST_F(SignInFlowTest, FirstRunSignsInAsGuestAndTheNextRunSignsInByItself) {
  server = TestServer::WithScenario({{"rules", ojson::array({AnswerSignIns()})}});
  // Waits for the screens rather than the clock, so a busy machine does not miss a tap.
  // Only Ludo is open: the two closed games ignore the tap, Ludo heads for its lobby.
  const std::vector<std::string> script = {"when scene Login within 20", "at 0.5 type UserName asha",
                                           "at 0.8 type Password s3cret", "at 1.1 tap GUEST",
                                           "when scene GameSelection within 20", "at 0.5 tap tambola",
                                           "at 1 tap teenpatti", "at 1.5 tap Ludo",
                                           "when scene LudoDashBoard within 10", "at 0.2 quit"};
  const ClientRun first = RunClient("first", script);
  ASSERT_EQ(first.status, 0) << first.log;
  EXPECT_EQ(first.scenes, (std::vector<std::string>{"Splace", "Login", "GameSelection", "LudoDashBoard"}));
  for (const char* scene : {"Splace", "Login", "GameSelection"}) EXPECT_TRUE(Shot("first", scene)) << scene;
  EXPECT_EQ(LinesOf("http").front()["path"], "/chooseServer");

  const auto signIns = server->Requests("LGN");
  ASSERT_EQ(signIns.size(), 1u);
  const json& data = signIns[0]["payload"]["data"];
  std::vector<std::string> keys;
  for (auto it = data.begin(); it != data.end(); ++it) keys.push_back(it.key());
  // nlohmann::json sorts keys: compare as sets here, the wire order is the builder's own test.
  const std::set<std::string> expected = {"username", "password", "det", "DeviceId", "os", "av", "speed", "dc",
                                          "nwt", "SerialNumber", "un", "_id", "pp", "iv", "fid", "from_upload",
                                          "gid", "oft", "type", "ue", "mobile_no", "ult", "rfc", "tb_id"};
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), expected);
  EXPECT_EQ(keys.size(), expected.size());
  EXPECT_EQ(data["username"], "asha");
  EXPECT_EQ(data["password"], "s3cret");
  EXPECT_EQ(data["type"], "signup");
  EXPECT_EQ(data["ult"], "guest");
  // The script itself types the password, so this also covers the log's "input:" lines.
  EXPECT_EQ(first.log.find("s3cret"), std::string::npos) << "the password reached the log";
  const auto ludo = first.log.find("input: tap Ludo");
  const auto tambola = first.log.find("input: tap tambola");
  ASSERT_NE(ludo, std::string::npos);
  // Without proof that the tap was carried out, the missing lobby name below would say nothing.
  ASSERT_NE(tambola, std::string::npos);
  EXPECT_EQ(first.log.find("TambolaDashBoard"), std::string::npos);
  EXPECT_EQ(first.log.find("TeenpattiDashBoard"), std::string::npos);
  // The search starts at the tap, so an earlier mention of the lobby does not count.
  EXPECT_NE(first.log.find("LudoDashBoard", ludo), std::string::npos) << "Ludo did not head for its lobby";

  // Requests after this mark belong to the second run; without it the count below would be 2.
  const std::size_t mark = server->Mark();
  const ClientRun second = RunClient("second", {"when scene GameSelection within 20", "at 1.2 quit"});
  ASSERT_EQ(second.status, 0) << second.log;
  EXPECT_EQ(second.scenes, (std::vector<std::string>{"Splace", "GameSelection"}));
  const auto again = server->Requests("LGN", mark);
  ASSERT_EQ(again.size(), 1u);
  const json& stored = again[0]["payload"]["data"];
  EXPECT_EQ(stored["username"], "asha");
  EXPECT_EQ(stored["password"], "s3cret");
  // A sign-in from stored data leaves the type empty, where the guest button sent "signup".
  EXPECT_EQ(stored["type"], "");
  EXPECT_EQ(stored["ult"], "guest");
  EXPECT_TRUE(Shot("second", "GameSelection"));
}

// Each guest sign-in gets the next answer of the list; none may leave the player behind the
// overlay, and each time the player is back on the sign-in screen with the fields as typed.
TEST_F(SignInFlowTest, AnswersTheClientCannotReadAndNoAnswerAtAllLeaveThePlayerOnTheSignInScreen) {
  // Each entry spoils a good answer in one way: a number that is text, a games list of the wrong
  // shape, a list with the wrong elements, a table missing its type, and nothing at all.
  const std::vector<std::function<void(ojson&)>> spoilt = {
      [](ojson& d) { d["chips"] = "abc"; },
      [](ojson& d) { d["activeGames"] = ojson::object(); },
      [](ojson& d) { d["activeGames"] = ojson::array({1, 2}); },
      [](ojson& d) { d["tbid"] = "t-1"; },  // a table without "gt"
      [](ojson& d) { d = ojson::object(); },
  };
  ojson rules = ojson::array();
  for (const auto& spoil : spoilt) {
    // A fresh answer for each case keeps one fault from carrying over into the next.
    ojson data = SignInAnswer();
    spoil(data);
    // A rule with "times" 1 is used up by one request, so the order of the rules is the order of
    // the attempts.
    rules.push_back({{"on", "LGN"}, {"times", 1}, {"then", ojson::array({{{"res", "SP"}, {"after", 0.2}, {"data", data}}})}});
  }
  rules.push_back({{"on", "LGN"}, {"times", 1}, {"then", ojson::array()}});  // no answer at all
  rules.push_back(AnswerSignIns());
  server = TestServer::WithScenario({{"rules", rules}});

  auto script = kGuestSignIn;
  // The copied script makes the first attempt, and each of the 6 rounds closes the message and
  // tries again: 7 sign-ins, for 5 spoilt answers, one silence and one good answer.
  for (std::size_t i = 0; i < spoilt.size() + 1; ++i)
    for (const char* line : {"when visible OK within 4", "at 0.3 tap OK", "at 0.6 tap GUEST"})
      script.push_back(line);
  script.push_back("when scene GameSelection within 4");
  script.push_back("at 0.2 quit");
  // The short answer timeout lets the silent case show its message within the 4 s the script
  // allows, and still leaves room for answers that come after 0.2 s.
  const ClientRun run = RunClient("unreadable", script, {"--answer-timeout", "1"});
  ASSERT_EQ(run.status, 0) << run.log;
  // Login appears once: a failed attempt does not load the scene again.
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"Splace", "Login", "GameSelection"}));
  const auto signIns = server->Requests("LGN");
  ASSERT_EQ(signIns.size(), spoilt.size() + 2);
  // The retries tap GUEST without typing, so equal values in every request show that the fields
  // kept their text.
  for (const auto& request : signIns) {
    EXPECT_EQ(request["payload"]["data"]["username"], "asha");
    EXPECT_EQ(request["payload"]["data"]["password"], "s3cret");
  }
}

TEST_F(SignInFlowTest, ForcedUpdateShowsThePanelAndNeverConnects) {
  server = TestServer::WithScenario({{"chooser", Chooser(true, true)}, {"rules", ojson::array({AnswerSignIns()})}});
  // Long enough after the panel shows for a link that would open to have opened.
  const ClientRun run = RunClient("forced", {"when visible foceFullyUpdate/Box/Update within 20", "at 2 quit"},
                                  {"--screenshot", shots("forced") + "/last.png"});
  ASSERT_EQ(run.status, 0) << run.log;
  // The client stays on the start-up scene, and Login is not loaded.
  EXPECT_EQ(run.scenes, std::vector<std::string>{"Splace"});
  EXPECT_EQ(LinesOf("http").front()["path"], "/chooseServer");
  EXPECT_TRUE(LinesOf("open").empty()) << "the client connected despite a forced update";
  EXPECT_GT(std::filesystem::file_size(shots("forced") + "/last.png"), 0u);
}

TEST_F(SignInFlowTest, OptionalUpdateConnectsOnlyAfterLater) {
  server = TestServer::WithScenario({{"chooser", Chooser(true, false)}, {"rules", ojson::array({AnswerSignIns()})}});
  const ClientRun run = RunClient("optional", {"when visible Later within 20", "at 2 tap Later", "when scene Login within 10",
                                              "at 0.2 quit"},
                                  {"--screenshot", shots("optional") + "/last.png"});
  ASSERT_EQ(run.status, 0) << run.log;
  const auto opens = LinesOf("open");
  // Asserted, not expected, because opens[0] is read below.
  ASSERT_EQ(opens.size(), 1u);
  // Copied, because the vector LinesOf returns is gone after this statement. The "t" values are in
  // milliseconds: the 2 s before the tap should show as about 2000, and the bound of 1900 leaves a
  // little slack.
  const auto chooser = LinesOf("http").front();
  // Later was tapped 2 s after the panel showed.
  EXPECT_GE(opens[0]["t"].get<double>() - chooser["t"].get<double>(), 1900) << "connected before Later";
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"Splace", "Login"}));
}

// This way in sends "SP" as its request, where the guest button sends "LGN"; the answer is "SP"
// for both.
TEST_F(SignInFlowTest, GoogleSignInWithTheAccountGivenByOption) {
  ojson google = {{"on", "SP"}, {"then", ojson::array({{{"res", "SP"}, {"after", 0.2}, {"data", SignInAnswer()}}})}};
  // Replaces the echoed "ult" with a fixed one, and the next line adds the account's id from the
  // request.
  google["then"][0]["data"]["ult"] = "google";
  google["then"][0]["data"]["gid"] = "$req.gid";
  server = TestServer::WithScenario({{"rules", ojson::array({google})}});
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // client starts and reads it.
  std::ofstream(dir.file("account.json"))
      << R"({"name":"Asha Rao","ue":"asha@gmail.example","gid":"g-42","image":"https://pics.example/a.png","oft":"tok-9"})";
  const ClientRun run = RunClient("google", {"when visible GOOGLE within 20", "at 0.3 tap GOOGLE",
                                            "when scene GameSelection within 10", "at 0.2 quit"},
                                  {"--google-account", dir.file("account.json")});
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"Splace", "Login", "GameSelection"}));
  const auto signUps = server->Requests("SP");
  ASSERT_EQ(signUps.size(), 1u);
  const json& data = signUps[0]["payload"]["data"];
  // The file's "oft" travels as the serial number, and the log must not show it.
  EXPECT_EQ(data["SerialNumber"], "tok-9");
  EXPECT_EQ(data["gid"], "g-42");
  EXPECT_EQ(data["ult"], "google");
  EXPECT_EQ(run.log.find("tok-9"), std::string::npos) << "the access token reached the log";
  EXPECT_EQ(server->Requests("LGN").size(), 0u);

  // An account file that is not one stops the client at start.
  std::ofstream(dir.file("broken.json")) << R"({"name":"Asha"})";
  // Needs no script: the client ends by itself with status 2, apart from the 3 of a wait that
  // never held.
  EXPECT_EQ(RunClient("broken", {}, {"--google-account", dir.file("broken.json")}).status, 2);
}

TEST_F(SignInFlowTest, ADropOnTheDashboardSignsInAgainTwoSecondsAfterTheReopenAndSignOutReturnsToLogin) {
  // The first link is dropped two seconds after the sign-in answer.
  ojson first = AnswerSignIns(ojson::array({{{"drop", "close"}, {"after", 2.2}}}));
  // Bound to the first link and to one use, so the sign-in on the second link falls to the plain
  // rule and is not dropped again.
  first["links"] = {1};
  first["times"] = 1;
  server = TestServer::WithScenario({{"rules", ojson::array({first, AnswerSignIns()})}});
  auto script = kGuestSignIn;
  // The scene is already GameSelection when the link drops, so its name cannot tell the second
  // dashboard from the first. The "loaded" wait holds for the dashboard coming up again; a LogOut
  // tapped before that would come ahead of the drop.
  script.insert(script.end(), {"when scene GameSelection within 10", "when loaded GameSelection within 20",
                               "at 0.5 tap LogOut", "when scene Login within 10", "at 0.5 quit"});
  const ClientRun run = RunClient("drop", script);
  ASSERT_EQ(run.status, 0) << run.log;

  const auto opens = LinesOf("open");
  // The links are the first one, the one reopened after the drop and the one opened after the
  // sign-out.
  ASSERT_GE(opens.size(), 3u) << "expected a reconnection and one after the sign-out";
  const auto signIns = server->Requests("LGN");
  ASSERT_EQ(signIns.size(), 2u);
  EXPECT_EQ(signIns[0]["link"], 1);
  EXPECT_EQ(signIns[1]["link"], 2);
  const json& again = signIns[1]["payload"]["data"];
  // Signing in again within a run repeats "signup" and now carries the id from the first answer,
  // unlike the stored sign-in of a new launch, whose type is empty.
  EXPECT_EQ(again["type"], "signup");
  EXPECT_EQ(again["_id"], "u-1");
  EXPECT_EQ(again["ult"], "guest");
  EXPECT_EQ(again["username"], "asha");
  // opens[1] is the link after the drop. The two-second pause gives about 2000 ms; the bounds
  // allow 100 less and 600 more.
  const double reopenToSignIn = signIns[1]["t"].get<double>() - opens[1]["t"].get<double>();
  EXPECT_GE(reopenToSignIn, 1900);
  EXPECT_LE(reopenToSignIn, 2600);

  // GameSelection stands twice because the second sign-in answer loads the dashboard anew.
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"Splace", "Login", "GameSelection", "GameSelection", "Login"}));
  EXPECT_TRUE(Shot("drop", "Login"));
  // Nothing was sent on the link opened after the sign-out but the heartbeat.
  EXPECT_EQ(server->Requests("SP").size(), 0u);
  // The whole set is compared, so a key that sign-out leaves behind fails the test just as a
  // missing one does.
  EXPECT_EQ(StoredKeys(), (std::set<std::string>{"SIGNOUT", "SSN", "ULT", "NewLogin"}));
}

}  // namespace
