// Core's own events through the receiver: the sign-in answer, the forced re-login and the
// settings answer, with no game installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/BasicStuff.h"
#include "core/EventDispatcher.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventReceiver.h"
#include "engine/platform/Settings.h"
#include "tests/support/DispatchFixture.h"

namespace {

using eng::Settings;
using Json = EventEnvelope;

// Adds nothing to DispatchFixture; it gives these tests a suite name of their own.
class SocketEventReceiverTest : public DispatchFixture {
};

TEST_F(SocketEventReceiverTest, OnlyTheFirstInstanceDispatches) {
  auto* later = engine.scenes().persistentRoot()->AddChild("Copy")->AddComponent<SocketEventReceiver>();
  EXPECT_EQ(SocketEventReceiver::Inst, receiver);
  Send("NCC", Json::object());
  step.Frame();
  EXPECT_EQ(Scene(), SceneNames::Login);
  // Removing the copy must neither clear Inst nor take away the first receiver's subscription. The
  // frame after it gives the destruction time to finish before both are checked.
  eng::Destroy(&later->gameObject());
  step.Frame();
  EXPECT_EQ(SocketEventReceiver::Inst, receiver);
  EXPECT_EQ(SocketHandler::OnSocketResponse.count(), 1u);
}
TEST_F(SocketEventReceiverTest, SignInStoresTheAccountIdOfItsLoginType) {
  Json fb = SignInAnswer();
  fb["ult"] = "FB";
  fb["fid"] = "fb-1";
  Send("SP", fb);
  EXPECT_EQ(Settings::GetString(SettingsKeys::FID), "fb-1");
  EXPECT_EQ(Settings::GetString(SettingsKeys::GID), "");

  Json google = SignInAnswer();
  google["ult"] = "google";
  google["gid"] = "g-2";
  Send("SP", google);
  EXPECT_EQ(Settings::GetString(SettingsKeys::GID), "g-2");
  EXPECT_EQ(Settings::GetString(SettingsKeys::ULT), "google");
}
TEST_F(SocketEventReceiverTest, RefusedSignInShowsTheErrorOnTheFreshSignInScreen) {
  // Record makes a call to this slot show up in calls as the slot's name followed by its JSON
  // argument.
  Record(SocketEventReceiver::screens.Login.OnClickReceiveSPError);
  Send("SP", Json::parse(R"({"msg":"Wrong password"})"));
  EXPECT_EQ(Scene(), SceneNames::Login);
  EXPECT_EQ(calls, (std::vector<std::string>{"overlay close", "overlay open Please wait.."}));
  // The delay is tested from both sides: two frames short of it there are still two calls, and two
  // frames later the third has arrived. The margin absorbs the frame steps.
  step.Advance(SocketEventReceiver::kLoginErrorDelay - 2 * kFrame);
  EXPECT_EQ(calls.size(), 2u);
  step.Advance(2 * kFrame);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2], R"(Login::OnClickReceiveSPError {"msg":"Wrong password"})");
  EXPECT_EQ(gs->userinfo.ID, "");
}
TEST_F(SocketEventReceiverTest, ForcedReloginClearsTheStoredIdentity) {
  Settings::SetString(SettingsKeys::ULT, "mobile");
  Settings::SetString(SettingsKeys::UN, "asha");
  ASSERT_TRUE(Settings::SetSecretString(SettingsKeys::PS, "s3cret"));
  // Starting on another screen makes the arrival at Login proof of a real scene change.
  Load(SceneNames::GameSelection);
  Send("NCC", Json::object());
  step.Frame();
  EXPECT_EQ(Scene(), SceneNames::Login);
  EXPECT_EQ(Settings::GetString(SettingsKeys::ULT), "");
  EXPECT_EQ(Settings::GetString(SettingsKeys::UN), "");
  EXPECT_EQ(Settings::GetSecretString(SettingsKeys::PS), "");
  // The password's key is read the plain way as well, so no value may remain under it in either
  // form.
  EXPECT_EQ(Settings::GetString(SettingsKeys::PS), "");
}
TEST_F(SocketEventReceiverTest, SettingsAnswerWritesOnlyTheFirstKeyPresent) {
  struct Case {
    const char* data;
    const char* key;  // nullptr: nothing written
    int value;
  };
  // The order of precedence is the receiver's and not the JSON's: in the second row "vibrate"
  // comes first in the text, yet "mu" wins and MUSIC becomes 0. Numbers, text and text with
  // embedded quotes are accepted, "yes" is stored as 0, and the uppercase name matches nothing.
  const Case cases[] = {
      {R"({"su":"1","vibrate":"1"})", SettingsKeys::SOUND, 1},
      {R"({"vibrate":"1","mu":"0"})", SettingsKeys::MUSIC, 0},
      {R"({"vibrate":1})", SettingsKeys::vibrate, 1},
      {R"({"p_notification":"yes"})", SettingsKeys::p_notification, 0},
      {R"({"su":"\"1\""})", SettingsKeys::SOUND, 1},
      {R"({"VIBRATE":"1"})", nullptr, 0},
      {R"({})", nullptr, 0},
  };
  const char* keys[] = {SettingsKeys::MUSIC, SettingsKeys::SOUND, SettingsKeys::vibrate, SettingsKeys::p_notification,
                        SettingsKeys::VIBRATE};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    // Without this, keys written for an earlier row would still be found by HasKey.
    Settings::DeleteAll();
    Send("SETTING", Json::parse(c.data));
    for (const char* key : keys) {
      // The null test must come first, since a std::string cannot be built from nullptr.
      // Converting one side makes this a comparison of text, not of pointers.
      const bool written = c.key && std::string(key) == c.key;
      EXPECT_EQ(Settings::HasKey(key), written) << key;
      if (written) {
        EXPECT_EQ(Settings::GetInt(key), c.value) << key;
      }
    }
  }
}
TEST_F(SocketEventReceiverTest, UnreadableSignInAnswerGoesBackToTheSignInScreenWithAMessage) {
  struct Case {
    const char* name;
    std::function<void(Json&)> spoil;
  };
  // Each row breaks a valid answer in one way. Adding "tbid" counts as a break because it makes
  // "gt" required.
  const Case cases[] = {
      {"no activeGames", [](Json& d) { d.erase("activeGames"); }},
      {"chips not a number", [](Json& d) { d["chips"] = "abc"; }},
      {"activeGames an object", [](Json& d) { d["activeGames"] = Json::object(); }},
      {"activeGames of numbers", [](Json& d) { d["activeGames"] = Json::array({1, 2}); }},
      {"a table without gt", [](Json& d) { d["tbid"] = "t-1"; }},
      {"empty data", [](Json& d) { d = Json::object(); }},
  };
  Record(SocketEventReceiver::screens.Login.OnClickReceiveSPError);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting away from the sign-in screen means the failure has to load it.
    engine.scenes().LoadScene(SceneNames::Splace);
    step.Frame();
    calls.clear();
    Json answer = SignInAnswer();
    c.spoil(answer);
    link.InjectResponse(MakeEnvelope("SP", answer));
    link.InjectResponse(MakeEnvelope("SETTING", Json::parse(R"({"su":"1"})")));
    // The sound setting shows when the second event is handled. It goes back to 0 for each row, as
    // the previous row left it at 1.
    Settings::SetInt(SettingsKeys::SOUND, 0);
    step.Frame();
    EXPECT_EQ(Settings::GetInt(SettingsKeys::SOUND), 0) << "the event behind the load waits for the new screen";
    step.Frame();
    // The next event still arrives; the overlay is closed and the sign-in screen comes.
    EXPECT_EQ(Settings::GetInt(SettingsKeys::SOUND), 1);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "overlay open Please wait..");  // behind it the sign-in screen loads
    // One second has to cover both the scene load and the delay before the message.
    step.Advance(1);
    EXPECT_EQ(Scene(), SceneNames::Login);
    EXPECT_EQ(calls.back(), std::string("Login::OnClickReceiveSPError {\"msg\":\"") + SocketEventReceiver::kUnreadableSignIn + "\"}");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "overlay close"), calls.end());
  }
}
TEST_F(SocketEventReceiverTest, UnreadableSignInAnswerOnTheSignInScreenKeepsItAndShowsTheMessage) {
  Record(SocketEventReceiver::screens.Login.OnClickReceiveSPError);
  engine.scenes().LoadScene(SceneNames::Login);
  step.Frame();
  calls.clear();
  Send("SP", Json::object());
  // With the sign-in screen already up there is no reload, so the overlay is not opened again and
  // the message comes at once, without kLoginErrorDelay.
  EXPECT_EQ(calls, (std::vector<std::string>{"overlay close", std::string("Login::OnClickReceiveSPError {\"msg\":\"") +
                                                                   SocketEventReceiver::kUnreadableSignIn + "\"}"}));
  // Time passes here so that a late scene change would show.
  step.Advance(1);
  EXPECT_EQ(Scene(), SceneNames::Login);
}

// Whoever owns the row: a handler that opened the overlay and then fails closes it again; one
// that fails without opening it leaves the overlay alone.
TEST_F(SocketEventReceiverTest, AHandlerThatOpenedTheOverlayClosesItWhenItFails) {
  EventDispatcher::For("test")
      .On("T_OPENS", [](const Json& d) {
        SocketEventReceiver::OpenOverlay();
        (void)BasicStuff::Read(d, "si");
      })
      .On("T_FAILS", [](const Json& d) { (void)BasicStuff::Read(d, "si"); });
  calls.clear();
  Send("T_OPENS", Json::object());
  EXPECT_EQ(calls, (std::vector<std::string>{"overlay open Please wait..", "overlay close"}));
  calls.clear();
  Send("T_FAILS", Json::object());
  // With "si" present the same handler succeeds and its overlay stays open. T_FAILS added no call,
  // so one entry is expected in total.
  Send("T_OPENS", Json::parse(R"({"si":1})"));
  EXPECT_EQ(calls, (std::vector<std::string>{"overlay open Please wait.."}));
}

// "IC", "UC" and "ERROR" do core's part, then the part of the screen shown, if it has one.
TEST_F(SocketEventReceiverTest, ASharedEventReachesThePartOfTheScreenShown) {
  EventDispatcher::For("test")
      .OnScene("IC", SceneNames::TambolaDashBoard, [this](const Json&) { calls.push_back("lobby"); })
      .OnScene("UC", SceneNames::TambolaPlay, [this](const Json& d) { calls.push_back("table " + d.dump()); });
  Load(SceneNames::TambolaDashBoard);
  calls.clear();
  Send("IC", Json::object());
  // The dashboard has no part for "UC", so this one leaves no line in calls.
  Send("UC", Json::parse(R"({"Chips":"5","winChips":"0"})"));
  Load(SceneNames::TambolaPlay);
  Send("IC", Json::object());
  Send("UC", Json::parse(R"({"Chips":"7","winChips":"0"})"));
  // "IC" closes the overlay on both screens, but "lobby" follows on the dashboard alone; at the
  // table "UC" adds the last line.
  EXPECT_EQ(calls, (std::vector<std::string>{"overlay close", "lobby", "overlay close",
                                             R"(table {"Chips":"7","winChips":"0"})"}));
  // The text "7" is stored as a number and replaces the 5 from the dashboard.
  EXPECT_DOUBLE_EQ(gs->userinfo.Chips, 7);
}

}  // namespace
