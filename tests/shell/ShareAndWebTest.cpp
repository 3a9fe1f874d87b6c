/*
 * Checks what the app sends out to the platform: a share message handed to the share sheet, and
 * web pages shown in a panel over the native web view. The platform classes record their calls in
 * static state, so the tests reset it first and then compare what was recorded. The web tests
 * share a fixture that installs its own Config_Server, builds the panel, runs a frame and only
 * then reads WebViewLoad::Inst. Page addresses come from whichever Config_Server the Inst pointer
 * names at the moment of the call. The last test needs no engine and covers the parser's rule for
 * the terms page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Config_Server.h"
#include "core/DeploymentConfig.h"
#include "engine/Engine.h"
#include "engine/platform/Browser.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/WebViewPlugin.h"
#include "engine/ui/EventSystem.h"
#include "shell/share/ShareController.h"
#include "shell/share/WebViewLoad.h"
#include "shell/share/WebViewPanel.h"

namespace {

TEST(ShareController, HandsTheMessageAndLinkToTheShareSheetUnderItsTitle) {
  eng::Engine engine;
  eng::ShareSheet::ResetForTests();
  auto* share = engine.scenes().sceneRoot()->AddChild("Share")->AddComponent<ShareController>();
  engine.Step(0.02);
  ASSERT_EQ(ShareController::Inst, share);
  struct Case {
    const char* msg;
    const char* url;
    const char* title;
    const char* text;
  };
  const Case cases[] = {
      {"Join my Ludo room with code AB12C", "https://tezro.example/r/AB12C", "Invite friends",
       "Join my Ludo room with code AB12C https://tezro.example/r/AB12C"},
      {"Come and play", "", "Share via", "Come and play "},  // an empty link still leaves the blank
      {"", "https://x.example/", "", " https://x.example/"},
  };
  for (const auto& c : cases) share->Share(c.msg, c.url, c.title);
  const auto& shared = eng::ShareSheet::shared();
  // Must stop the test on a mismatch, because the loop runs to the size of shared and indexes
  // cases with the same number.
  ASSERT_EQ(shared.size(), std::size(cases));
  for (std::size_t i = 0; i < shared.size(); ++i) {
    EXPECT_EQ(shared[i].intent.extraText, cases[i].text);
    EXPECT_EQ(shared[i].title, cases[i].title);
    EXPECT_EQ(shared[i].intent.action, eng::ShareSheet::ACTION_SEND);
    EXPECT_EQ(shared[i].intent.type, "text/plain");
    EXPECT_EQ(shared[i].activity, eng::NativeBridge::currentActivity());
  }
  // The singleton has to be cleared with its object, or later callers would reach a destroyed
  // component through Inst.
  eng::Destroy(&share->gameObject());
  engine.Step(0.02);
  EXPECT_EQ(ShareController::Inst, nullptr);
}

class WebViewTest : public ::testing::Test {
 protected:
  WebViewTest() {
    eng::Browser::ResetForTests();
    eng::Browser::SetLaunchEnabled(false);
    eng::WebViewPlugin::ResetForTests();
    // Installing the fixture's own object lets a test change REGISTER_LINK directly. The
    // destructor must clear the pointer, since this object dies with the fixture.
    Config_Server::Inst = &config;
    panel = AddWebViewPanel(*engine.scenes().sceneRoot());
    engine.Step(0.02);
    web = WebViewLoad::Inst;
  }
  ~WebViewTest() override {
    Config_Server::Inst = nullptr;
    eng::Browser::SetLaunchEnabled(true);
  }
  const std::vector<eng::WebViewPlugin::Call>& calls() const { return eng::WebViewPlugin::calls(); }
  // The panel is shown and hidden by its scale: 1 while a page is open, 0 when closed or when a
  // link was refused.
  float scale() const { return panel->rect().scale.x; }
  void back() {
    eng::PlatformEvent e;
    e.type = eng::PlatformEvent::Type::Back;
    engine.events().Handle(e, engine.roots());
    engine.Step(0.02);
  }

  eng::Engine engine;
  Config_Server config{DeploymentConfig{}};
  eng::GameObject* panel;
  WebViewLoad* web = nullptr;
};

TEST_F(WebViewTest, PageFillsTheScreenBelowTheStrip) {
  ASSERT_NE(web, nullptr);
  struct Case {
    float strip;
    float pixelsPerUnit;
    int shift;
  };
  // The shift is strip height times pixels per unit, rounded to a whole pixel: 110 x 1.5 gives
  // 165, and 33 x 1.01 = 33.33 gives 33.
  const Case cases[] = {{100, 2.5f, 250}, {110, 1, 110}, {110, 1.5f, 165}, {33, 1.01f, 33}};
  for (const auto& c : cases) {
    // Clears the previous case's call, so that calls()[0] belongs to this one.
    eng::WebViewPlugin::ResetForTests();
    web->buttonStrip.get()->rect().sizeDelta.y = c.strip;
    eng::Screen::SetPixelsPerUnit(c.pixelsPerUnit);
    web->OpenWebView("https://games.tezro.example/register");
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].method, "showWebView");
    EXPECT_EQ(calls()[0].url, "https://games.tezro.example/register");
    EXPECT_EQ(calls()[0].pixelShift, c.shift) << c.strip << " x " << c.pixelsPerUnit;
    // The full height is rounded before the shift is taken off: at 1.01, 1280 units are 1292.8, so
    // 1293 - 33 leaves 1260 pixels.
    EXPECT_EQ(calls()[0].height, static_cast<int>(std::lround(1280 * c.pixelsPerUnit)) - c.shift);
    EXPECT_EQ(scale(), 1);
    EXPECT_EQ(eng::Browser::lastOpened(), "https://games.tezro.example/register");
  }
  EXPECT_EQ(WebViewLoad::PixelShift(100, 2.5f), 250);
  EXPECT_EQ(WebViewLoad::PixelShift(99.7f, 1.0f), 100);
  // The screen scale is static and would carry over into later tests.
  eng::Screen::SetPixelsPerUnit(1);
}

TEST_F(WebViewTest, PagesComeFromTheChooserAndTheDeployment) {
  config.REGISTER_LINK = "https://games.tezro.example/register";
  web->OpenRegistrationForm();
  auto deployment = DeploymentConfig::Parse(nlohmann::json::parse(R"({"serverType":"Live","connection":"Dev",
    "baseUrls":["http://127.0.0.1:3011/","",""],"socketUrl":"wss://127.0.0.1:3012/s","S3URL":"",
    "termsUrl":"https://games.tezro.example/terms",
    "googleSignIn":{"appId":"a","api_key":"k","firebase_url":"f","project_id":"p","storage_bucket":"s","googleWebAppId":"w"}})"));
  Config_Server withTerms{deployment};
  Config_Server::Inst = &withTerms;
  web->TermsCondition();
  ASSERT_EQ(calls().size(), 2u);
  EXPECT_EQ(calls()[0].url, "https://games.tezro.example/register");
  EXPECT_EQ(calls()[1].url, "https://games.tezro.example/terms");
  EXPECT_EQ(eng::WebViewPlugin::mainActivity, eng::NativeBridge::currentActivity());
  // Two pages were opened, yet one plugin instance serves both.
  EXPECT_EQ(eng::WebViewPlugin::instancesMade(), 1);
  // withTerms is a local, so Inst must stop pointing at it before the test returns.
  Config_Server::Inst = &config;
}

TEST_F(WebViewTest, OnlyHttpAndHttpsPagesOpen) {
  // The address with a blank in its path has an accepted scheme, so it shows that the scheme alone
  // is not enough.
  for (const char* link : {"", "javascript:alert(1)", "file:///etc/passwd", "intent://x#Intent;end",
                           "https://games.tezro.example/a b", "ftp://games.tezro.example/"}) {
    config.REGISTER_LINK = link;
    web->OpenRegistrationForm();
    EXPECT_EQ(scale(), 0) << link;
  }
  web->TermsCondition();  // no terms page configured
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(eng::Browser::lastOpened(), "");
}

TEST_F(WebViewTest, BackKeyClosesOnlyAShownPanel) {
  back();
  EXPECT_TRUE(calls().empty());
  web->OpenWebView("https://games.tezro.example/terms");
  back();
  EXPECT_EQ(scale(), 0);
  back();
  // One call opens and one closes: the Back presses before opening and after closing add nothing.
  ASSERT_EQ(calls().size(), 2u);
  EXPECT_EQ(calls()[1].method, "closeWebView");
}

TEST_F(WebViewTest, CloseButtonHidesThePanelAndClosesTheWebView) {
  web->OpenWebView("https://games.tezro.example/terms");
  EXPECT_TRUE(engine.events().Tap(panel->Find("ButtonStrip/Close"), engine.roots()));
  EXPECT_EQ(scale(), 0);
  ASSERT_EQ(calls().size(), 2u);
  EXPECT_EQ(calls()[1].method, "closeWebView");
}

TEST(DeploymentTerms, TermsPageMustBeAWebPage) {
  auto config = nlohmann::json::parse(R"({"serverType":"Live","connection":"Dev",
    "baseUrls":["http://127.0.0.1:3011/","",""],"socketUrl":"wss://127.0.0.1:3012/s","S3URL":"",
    "googleSignIn":{"appId":"a","api_key":"k","firebase_url":"f","project_id":"p","storage_bucket":"s","googleWebAppId":"w"}})");
  // Leaving the key out is allowed and gives an empty address; only a value that is present gets
  // judged.
  EXPECT_EQ(DeploymentConfig::Parse(config).termsUrl, "");
  for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "terms.html"}) {
    config["termsUrl"] = bad;
    EXPECT_THROW(DeploymentConfig::Parse(config), DeploymentConfig::Error) << bad;
  }
  // A value of the wrong JSON type must surface as DeploymentConfig::Error too, not as the JSON
  // library's own exception.
  config["termsUrl"] = 7;
  EXPECT_THROW(DeploymentConfig::Parse(config), DeploymentConfig::Error);
}

}  // namespace
