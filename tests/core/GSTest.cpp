/*
 * Checks GS, the shared state of the app: its start values, scene tracking, partner seats, picture
 * addresses, money text and reset. The wake tests attach it to an engine and step frames so that
 * its lifecycle runs; the others call a bare GS directly. GS::Inst, Config_Server::Inst and the
 * screen, settings and reachability values are static, so tests that change them must set a known
 * start or put them back.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/BasicStuff.h"
#include "core/Config_Server.h"
#include "core/GS.h"
#include "core/SettingsKeys.h"
#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"

namespace {

class GSWakeTest : public ::testing::Test {
 protected:
  // Screen values are static and would otherwise carry over into the next test.
  void TearDown() override { eng::Screen::Reset(); }

  GS* AddState(const std::string& name = "App") {
    // The persistent root keeps the state alive across LoadScene, and the step lets its start-up
    // code run before a test looks at it.
    auto* gs = engine.scenes().persistentRoot()->AddChild(name)->AddComponent<GS>();
    engine.Step(0.016);
    return gs;
  }

  eng::Engine engine;
};

TEST_F(GSWakeTest, FreshStartHasTheInitialValuesAndTheDeviceSettings) {
  // Starts from the opposite of both expected values, so the checks at the end prove that GS
  // changed them.
  eng::Screen::SetSleepTimeout(eng::Screen::kSleepNever);
  eng::Screen::SetRunInBackground(true);
  GS* gs = AddState();

  ASSERT_EQ(GS::Inst, gs);
  // Seat 0 is a real seat, so -1 marks having none.
  EXPECT_EQ(gs->userinfo.Player_Seat, -1);
  EXPECT_EQ(gs->userinfo.Chips, 0);
  EXPECT_FLOAT_EQ(gs->turnSeconds, 26.0f);
  EXPECT_EQ(gs->TturnSeconds, 30);
  EXPECT_EQ(gs->winAmount, "");
  EXPECT_EQ(gs->playStoreLink, "");
  EXPECT_FALSE(gs->isCanRejoin);
  EXPECT_FALSE(gs->PlayWithFrndsJoinCode.has_value());
  EXPECT_EQ(gs->offlineMode, GS::OfflineMode::Single);
  EXPECT_EQ(gs->GamecurrentState, GS::GameCurrentState::LoginScene);
  EXPECT_EQ(gs->offlinedata.PlayerSeatIndex, -1);
  EXPECT_EQ(gs->userinfo.SP_GOOGLE, "GGL");
  EXPECT_TRUE(gs->gameinfo.bootInfo.empty());
  EXPECT_EQ(gs->DEVICE_ID, eng::Device::uniqueId());
  // Without this, two empty ids would pass the comparison above.
  EXPECT_FALSE(gs->DEVICE_ID.empty());
  EXPECT_EQ(eng::Screen::sleepTimeout(), eng::Screen::kSleepSystem);
  EXPECT_FALSE(eng::Screen::runInBackground());
}

// The game last picked outlives the run, so a start while its table still runs returns there.
TEST_F(GSWakeTest, TheGamePickedLastIsTheOneOfTheNextStart) {
  // A choice stored by an earlier run would decide the first start; with nothing stored it is
  // Ludo.
  eng::Settings::DeleteAll();
  EXPECT_EQ(AddState("first")->gameSelection, GS::GameSelection::Ludo);
  GS::Inst->SelectGame(GS::GameSelection::TeenPatti);
  EXPECT_EQ(GS::Inst->gameSelection, GS::GameSelection::TeenPatti);
  // A new component has only the stored setting to learn the choice from, so this shows that
  // SelectGame saved it.
  EXPECT_EQ(AddState("second")->gameSelection, GS::GameSelection::TeenPatti);
  eng::Settings::SetInt(SettingsKeys::GAME, 7);  // no game: the first one
  EXPECT_EQ(AddState("third")->gameSelection, GS::GameSelection::Ludo);
  eng::Settings::DeleteAll();
}

TEST_F(GSWakeTest, AsksForSixtyFramesEveryFrame) {
  AddState();
  // Changed after start-up, so a return to 60 within one step shows that the rate is set again
  // each frame.
  eng::Screen::SetTargetFrameRate(30);
  engine.Step(0.016);
  EXPECT_EQ(eng::Screen::targetFrameRate(), 60);
}

TEST_F(GSWakeTest, FollowsSceneLoadsUntilDestroyed) {
  engine.scenes().Register("Login", [](eng::GameObject&) {});
  engine.scenes().Register("DashBoard", [](eng::GameObject&) {});
  GS* gs = AddState();
  // LoginScene is also the start value, so the state is moved away from it first to make the
  // change visible.
  gs->GamecurrentState = GS::GameCurrentState::Playing;
  engine.scenes().LoadScene("Login");
  engine.Step(0.016);
  EXPECT_EQ(gs->GamecurrentState, GS::GameCurrentState::LoginScene);

  gs->gameObject().Destroy();
  engine.Step(0.016);
  EXPECT_EQ(GS::Inst, nullptr);
  // A subscription left behind would call into the destroyed state at the next scene load.
  EXPECT_EQ(engine.scenes().activeSceneChanged.count(), 0u);
  engine.scenes().LoadScene("DashBoard");
  engine.Step(0.016);  // a destroyed state must not be reached
}

TEST_F(GSWakeTest, OnlyTheLiveInstanceClearsTheStaticOnDestroy) {
  GS* first = AddState("first");
  GS* second = AddState("second");
  ASSERT_EQ(GS::Inst, second);
  // The older state goes while the newer one holds Inst, which must stay. No step follows either
  // Destroy, so Inst has to be right as soon as the call returns.
  first->gameObject().Destroy();
  EXPECT_EQ(GS::Inst, second);
  second->gameObject().Destroy();
  EXPECT_EQ(GS::Inst, nullptr);
}

TEST(GSSceneTracker, SetsTheCoarseStateByTheNewSceneName) {
  struct Case {
    const char* scene;
    GS::GameCurrentState expected;
  };
  // Names match by exact case: "Login" sets LoginScene, while "login" is unknown and leaves the
  // state alone, as does "LudoPlay".
  const Case cases[] = {
      {"Playing", GS::GameCurrentState::Playing},     {"Adventure", GS::GameCurrentState::Playing},
      {"DashBoard", GS::GameCurrentState::Dashboard}, {"Login", GS::GameCurrentState::LoginScene},
      {"LudoPlay", GS::GameCurrentState::Dashboard},  {"login", GS::GameCurrentState::Dashboard},
  };
  for (const auto& c : cases) {
    GS gs;
    gs.GamecurrentState = GS::GameCurrentState::Dashboard;  // unchanged unless the name is known
    gs.ChangedActiveScene("Splace", c.scene);
    EXPECT_EQ(gs.GamecurrentState, c.expected) << c.scene;
  }
}

TEST(GSPartner, PartnerSeatsPairZeroWithTwoAndOneWithThree) {
  const int partnerOf[] = {2, 3, 0, 1};
  // Runs two past each end of the seats 0 to 3. Own seat 1 gives partner 3, while -2, -1, 4 and 5
  // give -1.
  for (int own = -2; own <= 5; ++own) {
    GS gs;
    gs.userinfo.Player_Seat = own;
    const int partner = own >= 0 && own <= 3 ? partnerOf[own] : -1;
    EXPECT_EQ(gs.PartnerIndex(), partner) << "own seat " << own;
    // With no partner the index is -1, and asking about seat -1 must still give false. Comparing
    // the two numbers alone would say true.
    for (int si = -2; si <= 5; ++si)
      EXPECT_EQ(gs.IsPartnerMatchMaking(si), partner != -1 && si == partner) << "own " << own << " si " << si;
  }
}

class GSPictureUrlTest : public ::testing::Test {
 protected:
  void TearDown() override {
    eng::Reachability::SetMode(eng::ReachabilityMode::Auto);
    // Inst may point at a config local to one loop pass, so it is cleared here too in case a test
    // ends early.
    Config_Server::Inst = nullptr;
  }
};

TEST_F(GSPictureUrlTest, PrefixOnlyWhileOnline) {
  struct Case {
    bool online;
    bool withConfig;
    const char* prefix;
    const char* expected;
  };
  // The prefix is joined as it stands, with no slash added. Being offline, an empty prefix and a
  // missing config each leave the path unchanged.
  const Case cases[] = {
      {true, true, "https://pics.example/", "https://pics.example/u/1.png"},
      {false, true, "https://pics.example/", "u/1.png"},
      {true, true, "", "u/1.png"},
      {true, false, "", "u/1.png"},
  };
  for (const auto& c : cases) {
    eng::Reachability::SetMode(c.online ? eng::ReachabilityMode::Online : eng::ReachabilityMode::Offline);
    Config_Server config{DeploymentConfig{}};
    config.S3URL = c.prefix;
    Config_Server::Inst = c.withConfig ? &config : nullptr;
    GS gs;
    EXPECT_EQ(gs.CheckURLContain("u/1.png"), c.expected) << c.online << c.withConfig << c.prefix;
    // The config dies at the end of this pass, so the pointer must go first.
    Config_Server::Inst = nullptr;
  }
}

TEST(GSIndianGrouping, GroupsLastThreeDigitsThenPairsWithTwoRoundedDecimals) {
  struct Case {
    const char* value;
    const char* text;
  };
  // The last three digits form one group and the rest go in pairs from the right: 12222222 splits
  // into 1, 22, 22 and 222. Rounding comes before grouping, so 99999.995 carries to 100000 and
  // gains a comma, giving 1,00,000.00. A half in the third decimal rounds up, as 0.005 gives 0.01.
  const Case cases[] = {
      {"12222222", "1,22,22,222.00"},
      {"5000000", "50,00,000.00"},
      {"999", "999.00"},
      {"0", "0.00"},
      {"1000", "1,000.00"},
      {"100000", "1,00,000.00"},
      {"123456789012", "1,23,45,67,89,012.00"},
      {"12.3", "12.30"},
      {"1234.564", "1,234.56"},
      {"1234.565", "1,234.57"},
      {"99999.995", "1,00,000.00"},
      {"0.005", "0.01"},
      {"0.004", "0.00"},
      {".5", "0.50"},
      {"007", "7.00"},
      {" 42 ", "42.00"},
      {"-1500", "-1,500.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(GS::ReturnIntwithComma(c.value), c.text) << c.value;
}

TEST(GSIndianGrouping, TextThatIsNotADecimalNumberThrowsBadValue) {
  // Exponents and commas are refused, so text that is already grouped cannot be passed through
  // again. A lone sign or point is an error, not zero.
  for (const char* value : {"", "abc", "1.2.3", "1e5", "12,000", "-", "."})
    EXPECT_THROW(GS::ReturnIntwithComma(value), BadValue) << value;
}

TEST(GSReset, ClearsTheRejoinFlagAndTheIdentityTexts) {
  GS gs;
  gs.isCanRejoin = true;
  gs.TOKEN = gs.PER = gs.DEVICE_ID = gs.AT = "x";
  gs.userinfo.ID = "kept";
  gs.GS_Reset_Variable();
  EXPECT_FALSE(gs.isCanRejoin);
  // The joined text is empty only if all four are.
  EXPECT_EQ(gs.TOKEN + gs.PER + gs.DEVICE_ID + gs.AT, "");
  EXPECT_EQ(gs.userinfo.ID, "kept");
}

}  // namespace
