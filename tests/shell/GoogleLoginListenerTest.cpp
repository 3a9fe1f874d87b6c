// The Google listener's reading of the plugin's answers, delivered by object name.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/NativeBridge.h"
#include "engine/scene/GameObject.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/login/GoogleLoginListener.h"
#include "shell/login/LoginProccess.h"
#include "tests/support/ShellHarness.h"

namespace {

// A complete answer with the five fields the listener reads. Its "tok-first" and "g-1" are what
// the tests expect to survive a later unreadable answer or a second listener.
const char kGood[] =
    R"({"name":"Asha","ue":"asha@gmail.example","gid":"g-1","image":"https://pics.example/a.png","oft":"tok-first"})";

class GoogleLoginListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The object must carry this exact name, because the bridge finds its receiver by name.
    listener = app.app->AddChild(GoogleLoginListener::kObjectName)->AddComponent<GoogleLoginListener>();
    app.Frame();
  }
  // The plugin's message, as the bridge delivers it.
  void Answer(const std::string& method, const std::string& text) {
    eng::NativeBridge::SendMessage(GoogleLoginListener::kObjectName, method, text);
    app.Frame();
  }
  void OpenOverlay() { LoadingOverlay::Inst->OpenLoadingScreen("Please wait.."); }
  bool OverlayShowing() const { return LoadingOverlay::Inst->showing(); }

  ShellHarness app;
  GoogleLoginListener* listener = nullptr;
};

TEST_F(GoogleLoginListenerTest, AnAnswerThatCannotBeReadSendsNothingKeepsTheLastAccountAndClosesTheOverlay) {
  Answer("Login_success", kGood);
  // A readable answer sends exactly one "SP". It is cleared next, so anything sent later comes
  // from a broken answer.
  ASSERT_EQ(app.link.RequestsNamed("SP").size(), 1u);
  app.link.ClearSent();
  // Three of these fail in different ways while carrying "tok-second", which lets the log be
  // searched for it. The last is valid JSON but an array, so it has no fields to read.
  const char* broken[] = {
      R"({"name":"B","ue":"b@x.example","gid":"g-2","image":"i"})",  // no "oft"
      R"({"ue":"b@x.example","gid":"g-2","image":"i","oft":"tok-second"})",  // no "name"
      "not json at all, tok-second",
      "[]",
  };
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    // Opened again on each pass, because the previous answer closed it.
    OpenOverlay();
    eng::Log::Capture(true);
    Answer("Login_success", text);
    const std::string log = eng::Log::Captured();
    eng::Log::Capture(false);
    EXPECT_TRUE(app.Requests().empty());
    EXPECT_FALSE(OverlayShowing());
    EXPECT_NE(log.find("Exception"), std::string::npos) << log;
    // The failure has to be logged, but without the token from the text that failed to parse.
    EXPECT_EQ(log.find("tok-second"), std::string::npos) << log;
    EXPECT_EQ(listener->googleAccessToken, "tok-first");
    EXPECT_EQ(listener->googleId, "g-1");
  }
}

TEST_F(GoogleLoginListenerTest, QuotedValuesAreTrimmed) {
  // The values hold escaped quotes of their own: after JSON parsing, name is still "Asha" with its
  // quotes, and image is just two quotes, which trims to an empty string.
  Answer("Login_success", R"({"name":"\"Asha\"","ue":"\"a@x.example\"","gid":"\"g-9\"","image":"\"\"","oft":"\"t\""})");
  EXPECT_EQ(listener->userName, "Asha");
  EXPECT_EQ(listener->mailId, "a@x.example");
  EXPECT_EQ(listener->googleId, "g-9");
  EXPECT_EQ(listener->profilepicture, "");
  EXPECT_EQ(listener->googleAccessToken, "t");
  ASSERT_EQ(app.link.RequestsNamed("SP").size(), 1u);
  // The trimmed token, not the quoted one, is what goes out as SerialNumber.
  EXPECT_EQ(app.link.RequestsNamed("SP")[0]["data"]["SerialNumber"], "t");
}

TEST_F(GoogleLoginListenerTest, ErrorAnswersCloseTheOverlayWhetherOrNotTheyAreJson) {
  // The empty string counts as an error answer too and must close the overlay like the others.
  for (const char* text : {R"({"error":"cancelled"})", "cancelled by the user", ""}) {
    OpenOverlay();
    Answer("Login_error", text);
    EXPECT_FALSE(OverlayShowing()) << text;
  }
  EXPECT_TRUE(app.Requests().empty());
}

TEST_F(GoogleLoginListenerTest, ALaunchLinkIsOnlyLogged) {
  OpenOverlay();
  Answer("LaunchFromUrl", "https://tezro.example/invite/abc");
  // Unlike the login answers, a link leaves an open overlay alone.
  EXPECT_TRUE(OverlayShowing());
  EXPECT_TRUE(app.Requests().empty());
}

TEST_F(GoogleLoginListenerTest, ASecondListenerRemovesItselfAndTheFirstKeepsItsAccount) {
  Answer("Login_success", kGood);
  // A Ref turns false once its object is destroyed, which a raw pointer could not show.
  eng::Ref<eng::GameObject> copy = app.app->AddChild(GoogleLoginListener::kObjectName);
  copy.get()->AddComponent<GoogleLoginListener>();
  app.Frame();
  EXPECT_FALSE(copy) << "the copy is still there";
  EXPECT_EQ(GoogleLoginListener::Inst, listener);
  EXPECT_EQ(listener->googleAccessToken, "tok-first");
  // Answers still reach the first one by name.
  app.link.ClearSent();
  Answer("Login_success", kGood);
  EXPECT_EQ(app.link.RequestsNamed("SP").size(), 1u);
}

}  // namespace
