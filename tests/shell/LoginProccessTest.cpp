// The sign-in process on the fake link: the start-up check, the re-sign-in after a re-open and
// the sign-out, in fake time.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventReceiver.h"
#include "core/SocketHandler.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SignInPlugin.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/login/GoogleLoginListener.h"
#include "shell/login/LoginProccess.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/ShellHarness.h"

namespace {

using eng::Settings;
using Fields = std::map<std::string, nlohmann::ordered_json>;

// The named keys of a request's data.
Fields Pick(const EventEnvelope& request, const std::vector<std::string>& keys) {
  Fields out;
  // An absent key becomes the text "<missing>", so the comparison fails with a readable difference
  // instead of an exception. Keys that weren't asked for are ignored.
  for (const auto& key : keys) out[key] = request.at("data").contains(key) ? request["data"][key] : "<missing>";
  return out;
}

// The fields compared in an "LGN" request; other fields in its data don't affect the tests.
const std::vector<std::string> kSignInKeys = {"username", "password", "_id", "type", "mobile_no", "ue", "ult"};

class LoginProccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The plugin's record of calls is static and outlives a test, so it is emptied both before and
    // after each one.
    eng::SignInPlugin::ResetForTests();
    listener = app.app->AddChild(GoogleLoginListener::kObjectName)->AddComponent<GoogleLoginListener>();
  }
  void TearDown() override { eng::SignInPlugin::ResetForTests(); }

  // The process wakes with this stored identity.
  LoginProccess* Start(const std::string& ult) {
    // An empty type leaves ULT unset while name, password and id are still stored, so the lack of
    // a login type alone has to lead to the first-run path.
    if (!ult.empty()) Settings::SetString(SettingsKeys::ULT, ult);
    Settings::SetString(SettingsKeys::UN, "asha");
    // Stored through the secret setter, so the plain text is not what a normal read of PS returns.
    Settings::SetSecretString(SettingsKeys::PS, "pa55");
    Settings::SetString(SettingsKeys::UID, "u-1");
    auto* process = app.app->AddChild("LoginProccess")->AddComponent<LoginProccess>();
    // One frame is enough for the first check: with the network and link ready, checking() is
    // already false when this returns.
    app.Frame();
    return process;
  }
  // Frames of fake time, with a pause for the socket thread between them.
  bool RunUntil(const std::function<bool()>& done, double limit) {
    // The limit is in fake seconds, while the 1 ms sleep is real time that lets the socket thread
    // work. The condition is tested after each frame, and false means the limit ran out.
    for (double t = 0; t < limit; t += ShellHarness::kFrame) {
      app.Frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // The server drops the link; returns once the client has the re-opened link's event.
  double DropAndReopen() {
    int reopened = 0;
    double at = -1;
    // Subscribed before the drop so the event can't be overlooked. The handler captures locals by
    // reference, so it must be unsubscribed before this function returns. The time stays -1 if no
    // re-open arrives.
    auto sub = SocketHandler::OnSocketOpenCustomCall.Subscribe([&] {
      ++reopened;
      at = eng::Time::time();
    });
    app.link.Drop();
    EXPECT_TRUE(app.step.Settle([&] { return reopened == 1; }));
    SocketHandler::OnSocketOpenCustomCall.Unsubscribe(sub);
    return at;
  }
  // Runs frames until a request named `en` has gone out; the game time it went at, or -1.
  double TimeOfRequest(const std::string& en, double limit) {
    // Looks before running a frame, so a request already in the list gives the current time. Clear
    // the sent list first, or an older request with the same name is found.
    for (double t = 0; t < limit; t += ShellHarness::kFrame) {
      if (!app.link.RequestsNamed(en).empty()) return eng::Time::time();
      app.Frame();
    }
    return -1;
  }
  bool OverlayShowing() const { return LoadingOverlay::Inst && LoadingOverlay::Inst->showing(); }
  // The account as the server knows it. The id "srv-7" differs from the stored "u-1", so a test
  // can tell which of the two a request was built from. Call it after Start(); tests for another
  // login type override Ult or rely on the process's own.
  void SignedInUser() {
    app.gs->userinfo.ID = "srv-7";
    app.gs->userinfo.MobileNo = "9876543210";
    app.gs->userinfo.Email = "asha@example.in";
    app.gs->userinfo.Ult = "guest";
  }

  ShellHarness app;
  GoogleLoginListener* listener = nullptr;
};

TEST_F(LoginProccessTest, FirstRunOpensTheOverlayAndTheSignInScreenLaterWithoutARequest) {
  auto* process = Start("");
  EXPECT_TRUE(OverlayShowing());
  EXPECT_EQ(LoadingOverlay::Inst->text.get()->text, "Please wait..");
  EXPECT_FALSE(process->checking());
  // Stops just before the scene delay, when the first scene must still be active; the next 0.1
  // seconds carry the time past it.
  app.Advance(LoginProccess::kSceneDelay - 0.05);
  EXPECT_EQ(app.Scene(), SceneNames::Splace);
  app.Advance(0.1);
  EXPECT_EQ(app.Scene(), SceneNames::Login);
  EXPECT_TRUE(app.Requests().empty());
}

// A password that cannot be opened is no stored identity: the sign-in screen, not an "LGN"
// with an empty password.
TEST_F(LoginProccessTest, APasswordTheInstallKeyCannotOpenLeadsToTheSignInScreen) {
  struct Case {
    const char* name;
    std::function<void(const std::string& keyFile)> spoil;
  };
  // The first row overwrites the key file with five characters, the second deletes it. Both must
  // end the same way.
  const Case cases[] = {
      {"damaged key", [](const std::string& key) { std::ofstream(key, std::ios::trunc) << "short"; }},
      {"missing key", [](const std::string& key) { std::filesystem::remove(key); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    // Each row gets its own settings folder. The settings are closed before the key is spoiled and
    // opened again afterwards, so the second opening meets the changed file.
    ASSERT_TRUE(Settings::Open(dir.path()));
    Settings::SetString(SettingsKeys::ULT, "guest");
    Settings::SetString(SettingsKeys::UN, "asha");
    ASSERT_TRUE(Settings::SetSecretString(SettingsKeys::PS, "pa55"));
    Settings::Close();
    c.spoil(dir.file("install.key"));
    ASSERT_TRUE(Settings::Open(dir.path()));
    eng::Log::Capture(true);
    auto* process = app.app->AddChild("LoginProccess")->AddComponent<LoginProccess>();
    app.Frame();
    app.Advance(LoginProccess::kSceneDelay + 0.1);
    const std::string log = eng::Log::Captured();
    eng::Log::Capture(false);
    EXPECT_EQ(app.Scene(), SceneNames::Login);
    EXPECT_TRUE(app.Requests().empty());
    // The stored "guest" must not survive in the process, because a login type without a usable
    // password would still count as an identity.
    EXPECT_TRUE(process->Ult.empty());
    EXPECT_NE(log.find("stored password cannot be opened"), std::string::npos) << log;
    // The next row needs a fresh process, which would remove itself while this one lived, and the
    // starting scene, since this row ended on Login.
    eng::Destroy(&process->gameObject());
    app.Load(SceneNames::Splace);
    Settings::Close();
  }
}

TEST_F(LoginProccessTest, StoredIdentityActsOnceByLoginType) {
  struct Case {
    std::string ult;
    int signIns;        // "LGN" sent
    int googleSilent;   // plugin calls
  };
  // The type is compared with its case: "GOOGLE" signs in with "LGN" like a guest, while "google"
  // calls the plugin instead. "FB" does neither at start-up.
  const Case cases[] = {{"guest", 1, 0}, {"GOOGLE", 1, 0}, {"google", 0, 1}, {"FB", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ult);
    app.link.ClearSent();
    eng::SignInPlugin::ResetForTests();
    auto* process = Start(c.ult);
    EXPECT_FALSE(process->checking()) << "the check stops after its first attempt";
    // Three seconds leaves time for further checks, so a process that kept trying would show a
    // second request or plugin call.
    app.Advance(3);
    const auto signIns = app.link.RequestsNamed("LGN");
    ASSERT_EQ(static_cast<int>(signIns.size()), c.signIns);
    if (c.signIns) {
      // At start-up the id is the stored one, and type, mobile number and mail are empty because
      // the server has not answered yet.
      EXPECT_EQ(Pick(signIns[0], kSignInKeys), (Fields{{"username", "asha"},
                                                       {"password", "pa55"},
                                                       {"_id", "u-1"},
                                                       {"type", ""},
                                                       {"mobile_no", ""},
                                                       {"ue", ""},
                                                       {"ult", c.ult}}));
    }
    ASSERT_EQ(static_cast<int>(eng::SignInPlugin::calls().size()), c.googleSilent);
    if (c.googleSilent) {
      EXPECT_EQ(eng::SignInPlugin::calls()[0].method, "loginWithGoogleSilently");
    }
    EXPECT_EQ(app.Scene(), SceneNames::Splace);
    // The process is a single instance, so the old one must be gone before the next row starts its
    // own. The frame lets the destruction take effect.
    process->gameObject().Destroy();
    app.Frame();
  }
}

TEST_F(LoginProccessTest, CheckWaitsForTheNetworkAndTheLink) {
  // Set before the process wakes, so that even its first check finds no network.
  eng::Reachability::SetMode(eng::ReachabilityMode::Offline);
  auto* process = Start("guest");
  app.Advance(3);
  EXPECT_TRUE(process->checking());
  EXPECT_TRUE(app.link.RequestsNamed("LGN").empty());

  eng::Reachability::SetMode(eng::ReachabilityMode::Online);
  // Only the handler's state is changed, which is enough to hold the check back although the
  // network is up again.
  app.handler->socketState = SocketState::Connecting;
  app.Advance(2);
  EXPECT_TRUE(process->checking());
  EXPECT_TRUE(app.link.RequestsNamed("LGN").empty());

  app.handler->socketState = SocketState::Running;
  // A little over one second is enough for the waiting check to try again. Exactly one "LGN" shows
  // that the attempts held back earlier were not queued.
  app.Advance(1.01);
  EXPECT_FALSE(process->checking());
  EXPECT_EQ(app.link.RequestsNamed("LGN").size(), 1u);
}

TEST_F(LoginProccessTest, ReopenAtATableSignsInAgainTwoSecondsLater) {
  Start("guest");
  app.Load(SceneNames::LudoPlay);
  SignedInUser();
  // Drops the "LGN" sent at start-up, which TimeOfRequest() would otherwise find at once.
  app.link.ClearSent();
  const double reopenedAt = DropAndReopen();
  const double sentAt = TimeOfRequest("LGN", 3);
  ASSERT_GE(sentAt, 0) << "no sign-in after the re-open";
  // Both times are game times noted at frame steps, hence the tolerance of two frames.
  EXPECT_NEAR(sentAt - reopenedAt, LoginProccess::kReSignInDelay, 2 * ShellHarness::kFrame);
  const auto signIns = app.link.RequestsNamed("LGN");
  ASSERT_EQ(signIns.size(), 1u);
  // Compared with start-up, the id is now the server's "srv-7", the type is "signup", and mobile
  // number and mail are filled from userinfo. Name and password still come from the stored
  // settings.
  EXPECT_EQ(Pick(signIns[0], kSignInKeys), (Fields{{"username", "asha"},
                                                   {"password", "pa55"},
                                                   {"_id", "srv-7"},
                                                   {"type", "signup"},
                                                   {"mobile_no", "9876543210"},
                                                   {"ue", "asha@example.in"},
                                                   {"ult", "guest"}}));
  EXPECT_TRUE(app.link.RequestsNamed("SP").empty());
}

TEST_F(LoginProccessTest, ReopenWithAGoogleIdentitySendsTheSignInThenTheGoogleSignUp) {
  auto* process = Start("google");
  app.Advance(0.1);  // the silent sign-in's error answer
  // The account is written straight into the listener, because a successful plugin answer would
  // send an "SP" of its own.
  listener->googleAccessToken = "tok-1";
  listener->googleId = "g-1";
  listener->mailId = "asha@gmail.example";
  listener->userName = "Asha";
  listener->profilepicture = "https://pics.example/asha.png";
  app.Load(SceneNames::TambolaPlay);
  SignedInUser();
  app.gs->userinfo.Ult = "google";
  // The failed silent sign-in must leave the identity in place, or the re-open would take the path
  // for no identity.
  ASSERT_EQ(process->Ult, "google");
  app.link.ClearSent();
  DropAndReopen();
  app.Advance(LoginProccess::kReSignInDelay + 0.05);
  const auto requests = app.Requests();
  // Order matters here: the "LGN" goes first and the Google "SP" follows it.
  ASSERT_EQ(requests.size(), 2u);
  const auto signIn = nlohmann::ordered_json::parse(requests[0]);
  const auto signUp = nlohmann::ordered_json::parse(requests[1]);
  EXPECT_EQ(signIn["en"], "LGN");
  EXPECT_EQ(signIn["data"]["ult"], "google");
  EXPECT_EQ(signUp["en"], "SP");
  EXPECT_EQ(Pick(signUp, {"SerialNumber", "gid", "ue", "un", "pp", "ult", "type", "from_upload"}),
            (Fields{{"SerialNumber", "tok-1"},
                    {"gid", "g-1"},
                    {"ue", "asha@gmail.example"},
                    {"un", "Asha"},
                    {"pp", "https://pics.example/asha.png"},
                    {"ult", "google"},
                    {"type", "signup"},
                    {"from_upload", false}}));
}

TEST_F(LoginProccessTest, ReopenByScene) {
  struct Case {
    const char* scene;
    std::string ult;
    std::vector<std::string> sent;  // event names, in order
  };
  // On the Splace scene the "LGN" is left out, but "FB" still sends its "SP". In the other scenes
  // "LGN" comes first, and "GOOGLE" in capitals adds no sign-up after it.
  const Case cases[] = {
      {SceneNames::Splace, "guest", {}},
      {SceneNames::Splace, "FB", {"SP"}},
      {SceneNames::GameSelection, "FB", {"LGN", "SP"}},
      {SceneNames::LudoDashBoard, "GOOGLE", {"LGN"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.ult);
    auto* process = Start(c.ult);
    app.Load(c.scene);
    SignedInUser();
    app.link.ClearSent();
    DropAndReopen();
    app.Advance(LoginProccess::kReSignInDelay + 0.05);
    std::vector<std::string> sent;
    for (const auto& r : app.Requests()) sent.push_back(nlohmann::json::parse(r)["en"]);
    EXPECT_EQ(sent, c.sent);
    if (c.ult == "FB" && !sent.empty()) {
      const auto fb = app.link.RequestsNamed("SP").at(0);
      // "fid" carries "u-1", the id stored under UID, and not the server's "srv-7". "un" is empty
      // even though a name is stored.
      EXPECT_EQ(Pick(fb, {"fid", "ult", "type", "un"}),
                (Fields{{"fid", "u-1"}, {"ult", "FB"}, {"type", "signup"}, {"un", ""}}));
    }
    process->gameObject().Destroy();
    app.Frame();
  }
}

TEST_F(LoginProccessTest, ReopenWithoutIdentityRunsTheFirstRunPathAtOnce) {
  auto* process = Start("guest");
  // Only the process's own copy is cleared while the settings still say "guest", so the decision
  // after a re-open rests on this field.
  process->Ult.clear();
  app.Load(SceneNames::GameSelection);
  app.link.ClearSent();
  DropAndReopen();
  // The overlay is up without waiting for kReSignInDelay, which applies only when there is an
  // identity to sign in with. From here only the scene delay has to pass.
  EXPECT_TRUE(OverlayShowing());
  app.Advance(LoginProccess::kSceneDelay + 0.05);
  EXPECT_EQ(app.Scene(), SceneNames::Login);
  EXPECT_TRUE(app.Requests().empty());
}

TEST_F(LoginProccessTest, ReopenWithoutIdentityBeforeTheLinkCountsAsConnectedStillReachesLogin) {
  auto* process = Start("guest");
  process->Ult.clear();
  app.Load(SceneNames::GameSelection);
  app.handler->socketState = SocketState::Connecting;
  // Calls the re-open handler directly while the link still counts as connecting. The process must
  // keep checking and show nothing until the state changes.
  process->OnGetCallFromSocketOpen();
  app.Advance(2);
  EXPECT_EQ(app.Scene(), SceneNames::GameSelection);
  EXPECT_FALSE(OverlayShowing());
  app.handler->socketState = SocketState::Open;
  // Up to one second for the next check, then the scene delay, plus a small margin.
  app.Advance(1 + LoginProccess::kSceneDelay + 0.05);
  EXPECT_EQ(app.Scene(), SceneNames::Login);
  EXPECT_FALSE(process->checking());
}

TEST_F(LoginProccessTest, SignOutKeepsOnlyTheSignOutMarksAndClosesTheLinkWhichLeadsToLogin) {
  auto* process = Start("guest");
  app.Load(SceneNames::GameSelection);
  SignedInUser();
  app.gs->userinfo.Password = "x";
  app.gs->Check_ACC = true;
  app.gs->isDailyBonus = true;
  // Text settings the sign-out must remove altogether. SSN, ULT and NewLogin are checked
  // separately below, because they stay present with an empty or zero value.
  const char* strings[] = {SettingsKeys::APP_PAUSE, SettingsKeys::AT,  SettingsKeys::FID, SettingsKeys::GID,
                           SettingsKeys::PER,       SettingsKeys::Timer, SettingsKeys::UID, SettingsKeys::UN};
  for (const char* key : strings) Settings::SetString(key, "v");
  for (const char* key : {SettingsKeys::SOUND, SettingsKeys::MUSIC, SettingsKeys::VIBRATE, SettingsKeys::startSec})
    Settings::SetInt(key, 1);
  // A value other than 0, so the 0 read later must have been written by the sign-out.
  Settings::SetInt(SettingsKeys::NewLogin, 5);
  app.link.ClearSent();

  int reopened = 0;
  // Subscribed before LogOut(), because the sign-out closes the link and the re-open may follow at
  // any time after that.
  auto sub = SocketHandler::OnSocketOpenCustomCall.Subscribe([&] { ++reopened; });
  process->LogOut();
  EXPECT_EQ(process->Ult, "");
  for (const char* key : strings) EXPECT_FALSE(Settings::HasKey(key)) << key;
  for (const char* key : {SettingsKeys::PS, SettingsKeys::SOUND, SettingsKeys::MUSIC, SettingsKeys::VIBRATE,
                          SettingsKeys::startSec})
    EXPECT_FALSE(Settings::HasKey(key)) << key;
  EXPECT_EQ(Settings::GetString(SettingsKeys::SIGNOUT), "true");
  EXPECT_TRUE(Settings::HasKey(SettingsKeys::SSN));
  EXPECT_EQ(Settings::GetString(SettingsKeys::SSN), "");
  EXPECT_TRUE(Settings::HasKey(SettingsKeys::ULT));
  EXPECT_EQ(Settings::GetString(SettingsKeys::ULT), "");
  EXPECT_TRUE(Settings::HasKey(SettingsKeys::NewLogin));
  EXPECT_EQ(Settings::GetInt(SettingsKeys::NewLogin), 0);
  const GS& gs = *app.gs;
  // The joined text is empty only if all five fields are.
  EXPECT_EQ(gs.userinfo.ID + gs.userinfo.Ult + gs.userinfo.MobileNo + gs.userinfo.Email + gs.userinfo.Password, "");
  EXPECT_FALSE(gs.Check_ACC);
  EXPECT_FALSE(gs.isDailyBonus);
  EXPECT_EQ(gs.gameState, GS::GameState::None);
  EXPECT_EQ(app.Scene(), SceneNames::GameSelection) << "the sign-out itself loads nothing";

  // The connection manager re-opens the closed link and, with no identity left, the sign-in
  // screen follows.
  EXPECT_TRUE(RunUntil([&] { return reopened == 1; }, 6));
  SocketHandler::OnSocketOpenCustomCall.Unsubscribe(sub);
  app.Advance(LoginProccess::kSceneDelay + 0.05);
  EXPECT_EQ(app.Scene(), SceneNames::Login);
  EXPECT_TRUE(app.link.RequestsNamed("LGN").empty());
}

TEST_F(LoginProccessTest, ReopenOnTheSignInScreenWithAnIdentitySignsOutAndReloadsIt) {
  Start("guest");
  app.Load(SceneNames::Login);
  // Written again after the sign-in scene has loaded, so if the key is gone at the end, the
  // re-open removed it.
  Settings::SetString(SettingsKeys::UN, "asha");
  app.link.ClearSent();
  int loads = 0;
  // Counts each change whose target is the sign-in scene, including a reload of it while it is
  // active. Subscribing after the first load keeps that one out of the count.
  auto sub = app.engine.scenes().activeSceneChanged.Subscribe([&](const std::string&, const std::string& to) {
    loads += to == SceneNames::Login;
  });
  DropAndReopen();
  app.Advance(LoginProccess::kReSignInDelay + 0.05);
  app.engine.scenes().activeSceneChanged.Unsubscribe(sub);
  // At least one and not exactly one: the sign-out closes the link, and the re-open after that can
  // lead to the sign-in screen again.
  EXPECT_GE(loads, 1);
  EXPECT_FALSE(Settings::HasKey(SettingsKeys::UN));
  EXPECT_EQ(Settings::GetString(SettingsKeys::SIGNOUT), "true");
  EXPECT_EQ(LoginProccess::Inst->Ult, "");
  EXPECT_TRUE(app.link.RequestsNamed("LGN").empty());
  EXPECT_TRUE(app.link.RequestsNamed("SP").empty());
}

TEST_F(LoginProccessTest, ASecondCopyRemovesItselfAndTheFirstStaysInCharge) {
  // "FB" suits this test because each process that reacts to a re-open on the dashboard sends one
  // "SP", so a second live copy would show as two.
  auto* first = Start("FB");
  eng::Ref<eng::GameObject> copy = app.app->AddChild("LoginProccess");
  copy.get()->AddComponent<LoginProccess>();
  app.Frame();
  EXPECT_EQ(LoginProccess::Inst, first);
  EXPECT_FALSE(copy) << "the copy is still there";
  // Only the first reacts to a re-open: one Facebook sign-up.
  app.Load(SceneNames::GameSelection);
  app.link.ClearSent();
  DropAndReopen();
  app.Advance(LoginProccess::kReSignInDelay + 0.05);
  EXPECT_EQ(app.link.RequestsNamed("SP").size(), 1u);
}

TEST_F(LoginProccessTest, ThePasswordIsStoredSealedAndNeverLogged) {
  // Capture starts before the password is stored and lasts until after the "LGN" has gone out, so
  // storing, waking and sending are all covered by the search below.
  eng::Log::Capture(true);
  Start("guest");
  app.Advance(1);
  const std::string log = eng::Log::Captured();
  eng::Log::Capture(false);
  ASSERT_EQ(app.link.RequestsNamed("LGN").size(), 1u);
  // The request carries the password as entered, which shows that the sealed value can be opened
  // again; the raw setting and the log must not contain it.
  EXPECT_EQ(app.link.RequestsNamed("LGN")[0]["data"]["password"], "pa55");
  EXPECT_NE(Settings::GetString(SettingsKeys::PS), "pa55");
  EXPECT_EQ(log.find("pa55"), std::string::npos) << log;
}

}  // namespace
