// The sign-in screen's buttons, its message popup and the Google sign-in through the plugin
// stand-in, on the fake link.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Config_Server.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SignInPlugin.h"
#include "engine/platform/WebViewPlugin.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/login/GoogleLoginListener.h"
#include "shell/login/Login.h"
#include "shell/login/LoginProccess.h"
#include "shell/login/LoginScene.h"
#include "shell/sound/SoundManager.h"
#include "tests/support/ShellHarness.h"

namespace {

using eng::Settings;
using eng::SignInPlugin;
using Json = nlohmann::ordered_json;

// The plugin's success payload. The Google sign-up test follows each key into the SP request: name
// becomes un, image becomes pp, oft becomes SerialNumber, while ue and gid keep their names.
const char kAccount[] =
    R"({"name":"Asha Rao","ue":"asha@gmail.example","gid":"g-42","image":"https://pics.example/a.png","oft":"ya29.tok"})";

// The six strings are placed by position, in the order appId, api_key, firebase_url, project_id,
// storage_bucket, googleWebAppId. Swapping two of them still compiles, but it changes the
// configuration text that the Google button test compares.
DeploymentConfig SignInProject() {
  DeploymentConfig d;
  d.googleSignIn = {"1:app:android", "AIzaTestKeyTestKeyTestKeyTestKeyTest12", "https://proj.firebaseio.example",
                    "proj-1",        "proj-1.appspot.example",                 "web-client.example"};
  return d;
}

class LoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SignInPlugin::ResetForTests();
    eng::WebViewPlugin::ResetForTests();
    Config_Server::Inst = &config;
    listener = app.app->AddChild(GoogleLoginListener::kObjectName)->AddComponent<GoogleLoginListener>();
    app.engine.scenes().Register(SceneNames::Login, BuildLogin);
    // The guest sign-in passes this id on as _id.
    app.gs->userinfo.ID = "u-5";
    app.Load(SceneNames::Login);
    app.link.ClearSent();
    ASSERT_NE(Login::Inst, nullptr);
  }
  void TearDown() override {
    SignInPlugin::ResetForTests();
    eng::WebViewPlugin::ResetForTests();
  }

  // Sets the field texts directly, with no focus or keyboard steps, and replaces whatever the
  // previous case typed.
  void Type(const std::string& name, const std::string& password) {
    Login::Inst->UserName.get()->SetText(name);
    Login::Inst->Password.get()->SetText(password);
  }
  // Reads the hidden flag of the popup's rect and not the size of its box, so a popup counts as
  // shown while its box is still at scale 0.
  bool PopupShown() const { return !Login::Inst->timeOver.get()->rect().hidden(); }
  float BoxScale() const { return Login::Inst->timeoverBG.get()->rect().scale.x; }
  std::string Message() const { return Login::Inst->msg.get()->text; }
  bool OverlayShowing() const { return LoadingOverlay::Inst && LoadingOverlay::Inst->showing(); }

  ShellHarness app;
  Config_Server config{SignInProject()};
  GoogleLoginListener* listener = nullptr;
};

// The typed values are stored before the check that refuses them. For "a" with no password the
// popup asks for the password, yet UN already holds "a" and PS exists with an empty secret. No
// refused case sends a request or opens the overlay.
TEST_F(LoginTest, GuestSignInChecksBothFieldsAndStoresWhatWasTyped) {
  struct Case {
    std::string name, password, message;
  };
  const Case cases[] = {
      {"a", "", "Password is required!!"},
      {"", "", "Username and Password are required!!"},
      {"", "pw", "Username is required!!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + "/" + c.password);
    Type(c.name, c.password);
    ASSERT_TRUE(app.Tap("GUEST"));
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(Settings::GetString(SettingsKeys::UN), c.name);
    EXPECT_TRUE(Settings::HasKey(SettingsKeys::PS));
    EXPECT_EQ(Settings::GetSecretString(SettingsKeys::PS), c.password);
    EXPECT_TRUE(app.Requests().empty());
    EXPECT_FALSE(OverlayShowing());
    app.Advance(Login::kPopupDuration + ShellHarness::kFrame);  // the box has grown
    ASSERT_TRUE(app.Tap("OK"));
    // Leaves time for the box to finish shrinking, so the next case opens the popup from rest.
    app.Advance(0.2);
    EXPECT_FALSE(PopupShown());
  }
}

// Covers where the password may go: into the LGN request as typed and into the secret setting, but
// neither into the log nor into the plain reading of the same key.
TEST_F(LoginTest, ValidGuestSignInSendsTheSignInThenOpensTheOverlay) {
  Type("asha", "s3cret");
  // Capture is on only around the tap, so the text searched at the end is what the sign-in itself
  // logged.
  eng::Log::Capture(true);
  ASSERT_TRUE(app.Tap("GUEST"));
  const std::string log = eng::Log::Captured();
  eng::Log::Capture(false);
  const auto sent = app.link.RequestsNamed("LGN");
  ASSERT_EQ(sent.size(), 1u);
  const Json& d = sent[0]["data"];
  EXPECT_EQ(d["username"], "asha");
  EXPECT_EQ(d["password"], "s3cret");
  EXPECT_EQ(d["_id"], "u-5");
  EXPECT_EQ(d["type"], "signup");
  EXPECT_EQ(d["ult"], "guest");
  EXPECT_EQ(d["mobile_no"], Login::kPlaceholderMobile);
  // A placeholder of another length would pass the comparison above, because that reads the same
  // constant on both sides; the length is therefore checked on its own.
  EXPECT_EQ(std::string(Login::kPlaceholderMobile).size(), 13u);
  EXPECT_EQ(d["ue"], Login::kPlaceholderEmail);
  EXPECT_EQ(d["rfc"], "");
  EXPECT_TRUE(OverlayShowing());
  EXPECT_EQ(LoadingOverlay::Inst->text.get()->text, "Please wait..");
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(Settings::GetSecretString(SettingsKeys::PS), "s3cret");
  // GetString returns the stored text as it is, while GetSecretString gives back the password. The
  // two must differ.
  EXPECT_NE(Settings::GetString(SettingsKeys::PS), "s3cret") << "the password is stored in clear";
  EXPECT_EQ(log.find("s3cret"), std::string::npos) << log;
}

// Hiding and scaling run separately. Showing makes the popup visible at scale 0 and the box grows
// over the next frames; OK hides the popup at once while the box goes on shrinking to 0.
TEST_F(LoginTest, MessagePopupGrowsAndShrinksItsBoxInATenthOfASecond) {
  Login::Inst->ShowMessage("hello");
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(BoxScale(), 0);
  app.Advance(Login::kPopupDuration / 2);
  EXPECT_LT(BoxScale(), 1);
  // The extra frame makes sure the time passed is not just short of the full duration, since time
  // advances in whole frames.
  app.Advance(Login::kPopupDuration / 2 + ShellHarness::kFrame);
  EXPECT_FLOAT_EQ(BoxScale(), 1);
  Login::Inst->onClickOkBtn();
  EXPECT_FALSE(PopupShown());
  app.Advance(Login::kPopupDuration + ShellHarness::kFrame);
  EXPECT_FLOAT_EQ(BoxScale(), 0);
}

// The answer comes back by name: the plugin is told the object and the two methods to call. The
// object name has to match the one the fixture gave the listener, or neither answer would reach
// it.
TEST_F(LoginTest, GoogleButtonCallsThePluginWithTheFiveArgumentsAndTheProjectOfTheDeployment) {
  ASSERT_TRUE(app.Tap("GOOGLE"));
  EXPECT_TRUE(OverlayShowing());
  ASSERT_EQ(SignInPlugin::calls().size(), 1u);
  const auto& call = SignInPlugin::calls()[0];
  EXPECT_EQ(call.method, "loginWithGoogle");
  EXPECT_EQ(call.activity, eng::NativeBridge::currentActivity());
  EXPECT_EQ(call.objectName, "GoogleLoginListener");
  EXPECT_EQ(call.successMethod, "Login_success");
  EXPECT_EQ(call.errorMethod, "Login_error");
  // Compared as text, so the order of the keys and the lack of spaces count as well as the values.
  EXPECT_EQ(call.configuration,
            R"({"appId":"1:app:android","api_key":"AIzaTestKeyTestKeyTestKeyTestKeyTest12",)"
            R"("firebase_url":"https://proj.firebaseio.example","project_id":"proj-1",)"
            R"("storage_bucket":"proj-1.appspot.example","googleWebAppId":"web-client.example"})");
  // This desktop has no account: the error answer, a frame later, closes the overlay.
  app.Frame();
  EXPECT_FALSE(OverlayShowing());
  EXPECT_TRUE(app.Requests().empty());
}

// Follows an account from the plugin's answer through the listener and LoginProccess to the SP
// request. The component is added here and not in the fixture because its start reloads the login
// scene, which the other tests do not need.
TEST_F(LoginTest, GoogleAccountAnswerSendsTheGoogleSignUp) {
  auto* process = app.app->AddChild("LoginProccess")->AddComponent<LoginProccess>();
  app.Advance(LoginProccess::kSceneDelay + 0.05);  // its first-run path reloads this screen
  SignInPlugin::SetAnswer(SignInPlugin::Answer{true, kAccount});
  app.link.ClearSent();
  eng::Log::Capture(true);
  ASSERT_TRUE(app.Tap("GOOGLE"));
  app.Frame();
  const std::string log = eng::Log::Captured();
  eng::Log::Capture(false);
  // The component keeps the type in capitals, while the request carries it in lower case as ult.
  EXPECT_EQ(process->Ult, "GOOGLE");
  const auto sent = app.link.RequestsNamed("SP");
  ASSERT_EQ(sent.size(), 1u);
  const Json& d = sent[0]["data"];
  EXPECT_EQ(d["SerialNumber"], "ya29.tok");
  EXPECT_EQ(d["un"], "Asha Rao");
  EXPECT_EQ(d["pp"], "https://pics.example/a.png");
  EXPECT_EQ(d["gid"], "g-42");
  EXPECT_EQ(d["ue"], "asha@gmail.example");
  EXPECT_EQ(d["ult"], "google");
  EXPECT_EQ(d["type"], "signup");
  EXPECT_EQ(d["from_upload"], false);
  EXPECT_TRUE(OverlayShowing()) << "the sign-in answer closes it";
  EXPECT_EQ(log.find("ya29.tok"), std::string::npos) << log;
}

// The link is read from the configuration at the press, so changing REGISTER_LINK between cases is
// enough and the scene need not be rebuilt. Both http and https open the page; other schemes and
// an empty link leave the plugin uncalled.
TEST_F(LoginTest, RegisterOpensTheChoosersPageOnlyWhenItIsAWebLink) {
  const std::pair<std::string, bool> cases[] = {
      {"https://tezro.example/register", true},
      {"http://tezro.example/register?from=app", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"", false},
  };
  for (const auto& [link, opens] : cases) {
    // Without this, the calls of earlier cases would add up and the expected count of one or none
    // would not hold.
    eng::WebViewPlugin::ResetForTests();
    config.REGISTER_LINK = link;
    Login::Inst->OnButton("REGISTER");
    const auto& calls = eng::WebViewPlugin::calls();
    ASSERT_EQ(calls.size(), opens ? 1u : 0u) << link;
    if (opens) {
      EXPECT_EQ(calls[0].method, "showWebView");
      EXPECT_EQ(calls[0].url, link);
    }
  }
  EXPECT_TRUE(app.Requests().empty());
}

// Names are matched with their case: "guest" and "Google" do nothing beyond the click, although
// GUEST and GOOGLE act. Both fields are filled first, so a wrongly matched guest name would show
// up as a request and as a stored UN.
TEST_F(LoginTest, EveryButtonClicksAndOnlyTheKnownNamesAct) {
  // Button clicks are played only with the sound setting at 1, so the count of seven depends on
  // this line.
  Settings::SetInt(SettingsKeys::SOUND, 1);
  const std::string click = SoundManager::Inst->ButtonClick;
  auto clicks = [&] {
    const auto& played = app.engine.audio().played();
    return std::count(played.begin(), played.end(), click);
  };
  // The played list keeps growing, so the clicks are counted as a difference from here.
  const auto before = clicks();
  Type("asha", "pw");
  for (const char* name : {"", "guest", "Google", "fb", "register", "ok", "LOGIN"}) Login::Inst->OnButton(name);
  app.Advance(0.5);
  EXPECT_EQ(clicks() - before, 7);
  EXPECT_TRUE(app.Requests().empty());
  EXPECT_TRUE(SignInPlugin::calls().empty());
  EXPECT_TRUE(eng::WebViewPlugin::calls().empty());
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(OverlayShowing());
  EXPECT_FALSE(Settings::HasKey(SettingsKeys::UN));
}

// The button still answers the user, but only with a message: no overlay is opened that some later
// answer would have to close.
TEST_F(LoginTest, FacebookSaysItIsNotAvailableAndSendsNothing) {
  ASSERT_TRUE(app.Tap("FB"));
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(Message(), Login::kNoFacebook);
  EXPECT_FALSE(OverlayShowing());
  EXPECT_TRUE(app.Requests().empty());
}

// The message has to outlive the reload, since the popup it ends up in belongs to the new screen.
// Right after the reload the popup is still hidden; 0.55 seconds later the half-second delay has
// run out.
TEST_F(LoginTest, RefusedSignInReloadsTheScreenAndShowsTheServersMessageHalfASecondLater) {
  Type("asha", "wrong");
  ASSERT_TRUE(app.Tap("GUEST"));
  // The msg value is itself JSON text with its own quotes, and the popup shows it without them.
  app.link.InjectResponse(MakeEnvelope("SP", {{"msg", "\"Wrong user name or password\""}}));
  app.Frame();
  app.Frame();
  ASSERT_NE(Login::Inst, nullptr);
  EXPECT_FALSE(OverlayShowing()) << "the screen closes the overlay when it starts";
  EXPECT_FALSE(PopupShown());
  app.Advance(0.55);
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(Message(), "Wrong user name or password");
}

// Both states are first set to the opposite of what is expected, so the checks can pass only if
// the start of the screen changes them.
TEST_F(LoginTest, ScreenTurnsThePhoneUprightAndClosesTheOverlayWhenItStarts) {
  eng::Screen::SetOrientation(eng::Orientation::Landscape);
  LoadingOverlay::Inst->OpenLoadingScreen("Please wait..");
  app.Load(SceneNames::Login);
  EXPECT_EQ(eng::Screen::orientation(), eng::Orientation::Portrait);
  EXPECT_FALSE(OverlayShowing());
}

}  // namespace
