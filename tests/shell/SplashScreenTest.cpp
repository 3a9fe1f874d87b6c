// The start-up scene as the app builds it: the update check on the chooser's answer, the two
// update panels, the keeper of the app-wide objects and the loading bar; fake HTTP, fake link,
// fake clocks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Config_Server.h"
#include "core/GS.h"
#include "core/NetworkCheck.h"
#include "core/SceneNames.h"
#include "core/SocketEventReceiver.h"
#include "engine/Engine.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/time/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ShellInstall.h"
#include "shell/login/GoogleLoginListener.h"
#include "shell/login/LoginProccess.h"
#include "shell/share/ShareController.h"
#include "shell/splash/Dont_Destroy_onload.h"
#include "shell/splash/LoadingBar.h"
#include "shell/splash/SplaceScene.h"
#include "shell/splash/SplashScreen.h"
#include "tests/support/FakeHttp.h"
#include "tests/support/FakeLink.h"
#include "tests/support/FrameStepper.h"

namespace {

using json = nlohmann::json;

// Length of a frame in seconds, shared by the first manual step and the stepper so that both run
// at the same rate.
constexpr double kFrame = 0.02;

DeploymentConfig Deployment() {
  DeploymentConfig d;
  d.allserver = {"http://127.0.0.1:3011/", "", "http://games.example:3011/"};
  d.socketUrl = "wss://127.0.0.1:3012/socket.io/?EIO=4&transport=websocket";
  return d;
}

// A chooser answer with the given update part merged in.
std::string Answer(const json& update) {
  // Host and port match the socket address in Deployment. The patch is merged key by key: an
  // update holding only ANDROID_STORE_LINK under config keeps REGISTER_LINK, while a null removes
  // the key it names.
  json answer = {{"host", "127.0.0.1"}, {"port", 3012}, {"config", {{"REGISTER_LINK", "https://tezro.example/reg"}}}};
  answer.merge_patch(update);
  return answer.dump();
}

// A fresh start of the app up to the chooser's request.
class Start {
 public:
  // Puts process-wide state back to a known start before the scene is built, since settings, slots
  // and browser records would otherwise carry over from the previous Start. Reachability is forced
  // online so the outcome does not hang on the machine's network.
  Start() {
    eng::Reachability::SetMode(eng::ReachabilityMode::Online);
    eng::Settings::DeleteAll();
    // Slots left bound by an earlier start are dropped first, so BindSlots fills empty tables.
    SlotTable::UnbindEveryTable();
    shell::BindSlots();
    eng::Browser::ResetForTests();
    eng::Browser::SetLaunchEnabled(false);
    engine.scenes().Register(SceneNames::Splace, [](eng::GameObject& root) { BuildSplace(root, Deployment()); });
    for (const char* name : {SceneNames::Login, SceneNames::GameSelection})
      engine.scenes().Register(name, [](eng::GameObject&) {});
    engine.scenes().LoadScene(SceneNames::Splace);
    // Config_Server::Inst and NetworkCheck::Inst are dereferenced right after this step, so the
    // scene must have been built by its end.
    engine.Step(kFrame);
    // Before the first frame's starts: the chooser and the ping go to fakes.
    Config_Server::Inst->fetch = chooser.fetcher();
    NetworkCheck::Inst->fetch = pings.fetcher();
    Frame();
  }
  ~Start() {
    // Takes the scenes down while the fakes they use still exist, and before the shared settings
    // are wiped.
    engine.scenes().Clear();
    eng::Browser::ResetForTests();
    eng::Settings::DeleteAll();
    eng::Reachability::SetMode(eng::ReachabilityMode::Auto);
  }
  void Frame() { step.Frame(); }
  void Advance(double seconds) { step.Advance(seconds); }
  // Also false when there is no such object, so a false result alone does not prove that a panel
  // was built and hidden.
  bool Shown(const char* panel) {
    auto* object = engine.scenes().Find(panel);
    return object && !object->rect().hidden();
  }
  // False both when the target is missing and when the event system does not deliver the tap, as
  // with a button on a hidden panel.
  bool Tap(const std::string& target) {
    auto* object = engine.scenes().Find(target);
    return object && engine.events().Tap(object, engine.roots());
  }
  // Whether the link to the game server was set up and opened within a few seconds.
  bool Connects() {
    // The 2.1 seconds pass on the fake clock; the link then gets up to 300 ms to report that it is
    // connected.
    Advance(2.1);
    return link.WaitConnected(std::chrono::milliseconds(300));
  }

  // Members are destroyed in reverse order, so the link, the HTTP fakes and the clock outlive the
  // engine that uses them. The stepper is built from engine and clock and therefore has to stay
  // last.
  FakeLink link;
  FakeHttp chooser, pings;
  eng::FakeClock clock;
  eng::Engine engine;
  FrameStepper step{engine, clock, kFrame};
};

TEST(SplashScreen, UpdateCheckOnTheChoosersAnswer) {
  struct Case {
    const char* what;
    json update;
    bool connects, forced, optional;
    std::string storeLink;
  };
  const std::string store = "https://play.example/store/apps/tezro";
  // updateVersion decides whether there is an update at all, and versionUpdate then picks the
  // forced panel over the optional one; on its own it shows nothing, as in the first row. Quoted
  // booleans count in either case, so "TRUE" is true, while "yes" is taken as no update. A missing
  // versionUpdate gives the optional panel.
  const Case cases[] = {
      {"no update", {{"config", {{"ANDROID_STORE_LINK", store}}}, {"updateVersion", false}, {"versionUpdate", true}},
       true, false, false, store},
      {"no update, quoted", {{"config", {{"ANDROID_STORE_LINK", store}}}, {"updateVersion", "false"}}, true, false,
       false, store},
      {"forced", {{"config", {{"ANDROID_STORE_LINK", store}}}, {"updateVersion", true}, {"versionUpdate", true}},
       false, true, false, store},
      {"optional", {{"config", {{"ANDROID_STORE_LINK", store}}}, {"updateVersion", "TRUE"}, {"versionUpdate", "false"}},
       false, false, true, store},
      // A malformed answer still leads on.
      {"no store link", {{"updateVersion", false}, {"versionUpdate", false}}, true, false, false, ""},
      {"no flags", {{"config", {{"ANDROID_STORE_LINK", store}}}}, true, false, false, store},
      {"flag not a boolean", {{"config", {{"ANDROID_STORE_LINK", store}}}, {"updateVersion", "yes"}}, true, false,
       false, store},
      {"update without the forced flag", {{"config", {{"ANDROID_STORE_LINK", store}}}, {"updateVersion", true}}, false,
       false, true, store},
      {"store link not a web link",
       {{"config", {{"ANDROID_STORE_LINK", "javascript:alert(1)"}}}, {"updateVersion", false}}, true, false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row gets a whole new app, because the answer is kept in singletons such as GS and
    // SplashScreen.
    Start app;
    ASSERT_EQ(app.chooser.pending(), 1u);
    app.chooser.AnswerBody(Answer(c.update));
    // The answer takes effect during a frame, so one must run before the panels are looked at.
    app.Frame();
    EXPECT_EQ(app.Shown("foceFullyUpdate"), c.forced);
    EXPECT_EQ(app.Shown("SimpleUpdate"), c.optional);
    // The link is kept in two places that must agree, and one that is not a web address is stored
    // as empty in both.
    EXPECT_EQ(GS::Inst->playStoreLink, c.storeLink);
    EXPECT_EQ(SplashScreen::Inst->updateURL, c.storeLink);
    EXPECT_EQ(app.Connects(), c.connects);
    if (!c.connects) {
      // Some five seconds have passed with Connects included. An empty url shows that the link was
      // not even prepared, which is stricter than not being opened.
      app.Advance(3);
      EXPECT_EQ(app.link.opens(), 0);
      EXPECT_EQ(app.link.url(), "") << "the link was set up";
    }
  }
}

// However the chooser fails, after a few tries in a row the screen says it cannot reach the
// server and is retrying, and goes on as soon as an answer is usable.
TEST(SplashScreen, AChooserThatKeepsFailingIsShownAsRetryingUntilAnAnswerIsUsable) {
  // Each entry answers the one waiting request in its own way. 99999 is above the highest port
  // number, 65535, and the bracket string is well-formed JSON whose depth is the problem.
  const std::vector<std::pair<std::string, std::function<void(FakeHttp&)>>> failures = {
      {"unreachable", [](FakeHttp& http) { http.Fail(); }},
      {"error status", [](FakeHttp& http) { http.AnswerBody("busy", 503); }},
      {"not JSON", [](FakeHttp& http) { http.AnswerBody("<html>"); }},
      {"bad port", [](FakeHttp& http) { http.AnswerBody(Answer({{"port", "99999"}})); }},
      {"null host", [](FakeHttp& http) { http.AnswerBody(Answer({{"host", nullptr}})); }},
      {"nested too deep", [](FakeHttp& http) { http.AnswerBody(std::string(30000, '[') + std::string(30000, ']')); }},
  };
  for (const auto& [name, fail] : failures) {
    SCOPED_TRACE(name);
    Start app;
    // Looks the text up again at each call, so it reads what the screen shows at that moment.
    auto status = [&] { return app.engine.scenes().Find("LoadingText")->GetComponent<eng::Text>()->text; };
    for (int attempt = 0; attempt < Config_Server::kFailuresToReport; ++attempt) {
      // Checked before each failure, so the message may change only after the last of
      // kFailuresToReport failures in a row, not earlier.
      EXPECT_EQ(status(), SplashScreen::kLoading);
      const std::size_t asked = app.chooser.urls().size();
      fail(app.chooser);
      // Waits for the retry in small steps, at most 100 x 0.05 = 5 fake seconds, and stops once a
      // new request shows up. The assertion after it also fails if one failure led to more than
      // one request.
      for (int i = 0; i < 100 && app.chooser.urls().size() == asked; ++i) app.Advance(0.05);
      ASSERT_EQ(app.chooser.urls().size(), asked + 1);
    }
    EXPECT_EQ(status(), SplashScreen::kRetrying);
    // The retry made after the last failure is still waiting, and this answers it.
    app.chooser.AnswerBody(Answer({{"updateVersion", false}}));
    app.Frame();
    EXPECT_EQ(status(), SplashScreen::kLoading);
    EXPECT_TRUE(app.Connects());
  }
}

TEST(SplashScreen, ForcedUpdateOffersOnlyTheStorePageAndNeverConnects) {
  Start app;
  app.chooser.AnswerBody(Answer({{"config", {{"ANDROID_STORE_LINK", "https://play.example/tezro"}}},
                                 {"updateVersion", true},
                                 {"versionUpdate", true}}));
  app.Frame();
  // The forced panel must have no way around the update, so the button itself is absent and not
  // merely hidden.
  EXPECT_EQ(app.engine.scenes().Find("foceFullyUpdate/Box/Later"), nullptr);
  ASSERT_TRUE(app.Tap("foceFullyUpdate/Box/Update"));
  EXPECT_EQ(eng::Browser::lastOpened(), "https://play.example/tezro");
  // Opening the store page does not dismiss the panel; the player comes back to the same block.
  EXPECT_TRUE(app.Shown("foceFullyUpdate"));
  EXPECT_FALSE(app.Connects());
  EXPECT_EQ(app.engine.scenes().activeSceneName(), SceneNames::Splace);
}

TEST(SplashScreen, LaterHidesTheOptionalPanelAndConnectsThenTheFirstRunReachesLogin) {
  Start app;
  app.chooser.AnswerBody(Answer({{"config", {{"ANDROID_STORE_LINK", "https://play.example/tezro"}}},
                                 {"updateVersion", true},
                                 {"versionUpdate", false}}));
  app.Frame();
  // The panel's own update button is the one a finger reaches; the forced one is hidden.
  EXPECT_FALSE(app.Tap("foceFullyUpdate/Box/Update"));
  // Both panels lead to the same store link, so an empty record confirms that the refused tap
  // opened nothing.
  EXPECT_EQ(eng::Browser::lastOpened(), "");
  // Without a choice the app must wait: time alone may not start the connection.
  app.Advance(3);
  EXPECT_EQ(app.link.url(), "");
  ASSERT_TRUE(app.Tap("SimpleUpdate/Box/Later"));
  EXPECT_FALSE(app.Shown("SimpleUpdate"));
  EXPECT_TRUE(app.Connects());
  // Start wiped the settings, so this counts as a first run and ends at Login, although
  // GameSelection is registered as well.
  app.Advance(1.5);
  EXPECT_EQ(app.engine.scenes().activeSceneName(), SceneNames::Login);
}

TEST(SplashScreen, TheFirstKeeperCarriesTheAppObjectsAcrossLoadsAndALaterOneDoesNothing) {
  Start app;
  auto* persistent = app.engine.scenes().persistentRoot();
  auto* appObject = persistent->Find("App");
  ASSERT_NE(appObject, nullptr);
  for (const char* child : {"LoginProccess", "GoogleLoginListener", "LudoLoading"})
    EXPECT_NE(appObject->FindDeep(child), nullptr) << child;
  auto* keeper = Dont_Destroy_onload::Inst;
  ASSERT_NE(keeper, nullptr);

  // Stands for a scene that brings its own keeper while the first one is still alive.
  app.engine.scenes().Register("WithKeeper", [](eng::GameObject& root) {
    root.AddChild("Copy")->AddComponent<Dont_Destroy_onload>();
  });
  app.engine.scenes().LoadScene("WithKeeper");
  app.Advance(0.1);
  EXPECT_EQ(Dont_Destroy_onload::Inst, keeper);
  // The later keeper neither replaces Inst nor moves its object to the persistent root, so Copy
  // stays in its scene and goes away with the next load.
  EXPECT_EQ(persistent->Find("Copy"), nullptr);
  ASSERT_NE(app.engine.scenes().sceneRoot()->Find("Copy"), nullptr);
  app.engine.scenes().LoadScene(SceneNames::Login);
  app.Advance(0.1);
  EXPECT_EQ(app.engine.scenes().Find("Copy"), nullptr);
  // Compares the pointer, so an App object that had been destroyed and built again would not pass.
  EXPECT_EQ(persistent->Find("App"), appObject);
  // After two loads these singletons must still be set, since the objects holding them travelled
  // with App.
  EXPECT_NE(GS::Inst, nullptr);
  EXPECT_NE(LoginProccess::Inst, nullptr);
  EXPECT_NE(GoogleLoginListener::Inst, nullptr);
  EXPECT_NE(ShareController::Inst, nullptr);
}

TEST(SplashScreen, LoadingBarRunsToFullInTwoSecondsAndStops) {
  Start app;
  auto* bar = app.engine.scenes().Find("LoadingBar")->GetComponent<LoadingBar>();
  ASSERT_NE(bar, nullptr);
  auto* image = bar->innerProgress.get();
  ASSERT_NE(image, nullptr);
  // Start has already run frames, so the bar is put back to zero for the timing to begin from a
  // known point.
  image->fillAmount = 0;
  bar->targetProgress = 1;
  app.Advance(1);
  // Filling takes two seconds, so a frame adds 0.02 / 2 = 0.01 and the tolerance allows for two
  // frames either way.
  EXPECT_NEAR(image->fillAmount, 0.5f, 0.02f);
  // Goes a little past the two seconds, to 2.1, so the exact 1 shows that the fill stops at the
  // target and does not overshoot.
  app.Advance(1.1);
  EXPECT_FLOAT_EQ(image->fillAmount, 1);
  app.Advance(1);
  EXPECT_FLOAT_EQ(image->fillAmount, 1);
  // Adds to the target without limiting it to a full bar: 1 + 0.25 gives 1.25.
  bar->IncrementProgress(0.25f);
  EXPECT_FLOAT_EQ(bar->targetProgress, 1.25f);
}

}  // namespace
