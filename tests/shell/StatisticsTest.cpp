#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/ShareSheet.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/share/ShareController.h"
#include "shell/sound/SoundManager.h"
#include "shell/stats/StatisticsController.h"
#include "shell/stats/StatisticsPopup.h"
#include "tests/support/ShellHarness.h"

namespace {

using Json = EventEnvelope;
using Strings = std::vector<std::string>;

// The counters come in three forms on purpose: a number, a string of digits, and a string that
// itself contains quote marks. The popup must print them all alike, so "\"7\"" is expected to show
// as 7.
const Json kCounters = {{"ludo_hw", 3},    {"ludo_hl", 4},         {"tambola_hw", 5},
                        {"tambola_hl", 6}, {"teenpatti_hw", "\"7\""}, {"teenpatti_hl", "8"}};
const Json kAnswer = {{"un", "A"}, {"Chips", 500}, {"country", "IN"}, {"counters", kCounters}};

// A lobby stand-in: the statistics popup and the share service, as a lobby scene holds them.
void BuildLobby(eng::GameObject& root) {
  root.AddChild("Share")->AddComponent<ShareController>();
  BuildStatisticsPopup(root);
}

class StatisticsTest : public ::testing::Test {
 protected:
  // The recorded shares are static state, so without the reset the tests that expect exactly one
  // share would also count those of earlier tests.
  void SetUp() override {
    eng::ShareSheet::ResetForTests();
    eng::Settings::SetInt(SettingsKeys::SOUND, 1);
    for (const char* scene : {SceneNames::LudoDashBoard, SceneNames::TambolaDashBoard, SceneNames::TeenpattiDashBoard,
                              SceneNames::GameSelection})
      app.engine.scenes().Register(scene, BuildLobby);
    // The alias makes the second spelling load the same lobby, while the controller still has to
    // pick the game from the scene name it sees.
    app.engine.scenes().Alias(SceneNames::TeenPattiDashBoard, SceneNames::TeenpattiDashBoard);
    app.gs->playStoreLink = "https://play.example/tezro";
  }

  StatisticsController* open(const std::string& scene) {
    app.Load(scene);
    auto* stats = StatisticsController::Inst;
    if (stats) PanelAnimations::OpenPanelWithAnim(&stats->gameObject());
    app.Advance(0.6);
    return stats;
  }
  void answer(const Json& data) {
    app.link.InjectResponse(MakeEnvelope("MP", data));
    app.Frame();
  }
  static Strings shown(const StatisticsController& s) {
    return {s.userName.get()->text, s.chips.get()->text, s.nationality.get()->text, s.win.get()->text,
            s.lose.get()->text};
  }
  long clicks() {
    const auto& played = app.engine.audio().played();
    return std::count(played.begin(), played.end(), SoundManager::Inst->ButtonClick);
  }

  ShellHarness app;
};

TEST_F(StatisticsTest, TheAnswerShowsTheFiguresOfTheActiveLobbysGame) {
  struct Case {
    const char* scene;
    const char* win;
    const char* lose;
  };
  const Case cases[] = {
      {SceneNames::LudoDashBoard, "3", "4"},
      {SceneNames::TambolaDashBoard, "5", "6"},
      {SceneNames::TeenpattiDashBoard, "7", "8"},
      {SceneNames::TeenPattiDashBoard, "7", "8"},  // the lobby under its other spelling
      {SceneNames::GameSelection, "-", "-"},       // not a lobby: the counters stay as they were
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    auto* stats = open(c.scene);
    ASSERT_NE(stats, nullptr);
    // Each round loads its scene anew, so the dashes also show that nothing is left from the round
    // before.
    EXPECT_EQ(shown(*stats), (Strings{"-", "-", "-", "-", "-"}));
    answer(kAnswer);
    EXPECT_EQ(shown(*stats), (Strings{"A", "500", "IN", c.win, c.lose}));
  }
}

TEST_F(StatisticsTest, ShareSendsThePrintedFiguresAndTheStoreLinkUnderItsTitle) {
  auto* stats = open(SceneNames::LudoDashBoard);
  answer(kAnswer);
  const long before = clicks();
  ASSERT_TRUE(app.Tap("StatisticsPopup/Content/Share"));
  EXPECT_EQ(clicks() - before, 1);
  const auto& shared = eng::ShareSheet::shared();
  ASSERT_EQ(shared.size(), 1u);
  // The whole text is compared, including the key order and the single space between the JSON and
  // the link.
  EXPECT_EQ(shared[0].intent.extraText,
            R"({"User Name":"A","Blance":"500","Nationality":"IN","GameWin":"3","GameLost":"4"} )"
            "https://play.example/tezro");
  EXPECT_EQ(shared[0].title, "Hey I Play E Information");
  EXPECT_EQ(shared[0].intent.type, "text/plain");
  EXPECT_FALSE(stats->gameObject().rect().hidden());  // sharing leaves the popup open
}

TEST_F(StatisticsTest, SharingBeforeTheAnswerSharesWhatThePopupShows) {
  auto* stats = open(SceneNames::TambolaDashBoard);
  // The quotes in the name have to come out escaped, or the shared text would no longer be valid
  // JSON.
  stats->userName.get()->text = "Ravi \"R\"";
  app.gs->playStoreLink = "";
  stats->OnShareClick();
  const auto& shared = eng::ShareSheet::shared();
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].intent.extraText,
            R"({"User Name":"Ravi \"R\"","Blance":"-","Nationality":"-","GameWin":"-","GameLost":"-"} )");
}

TEST_F(StatisticsTest, AMissingFigureStopsTheFillingWhereItIs) {
  struct Case {
    const char* what;
    Json data;
    Strings shown;
  };
  // Works on a copy, so kAnswer stays whole for the other cases. Keys that start with "ludo_" are
  // erased from the nested counters, other keys from the top level.
  auto without = [](std::initializer_list<const char*> keys) {
    Json data = kAnswer;
    for (const char* key : keys) {
      if (std::string(key).rfind("ludo_", 0) == 0)
        data["counters"].erase(key);
      else
        data.erase(key);
    }
    return data;
  };
  // The expected rows follow the filling order: name, chips, country, then the two counters.
  // Without "Chips" the name is already printed and the rest stays "-". The counters act as a
  // pair: when only the losses are missing, the wins are not printed either.
  const Case cases[] = {
      {"no name", without({"un"}), {"-", "-", "-", "-", "-"}},
      {"no chips", without({"Chips"}), {"A", "-", "-", "-", "-"}},
      {"no country", without({"country"}), {"A", "500", "-", "-", "-"}},
      {"no counters", without({"counters"}), {"A", "500", "IN", "-", "-"}},
      {"no losses", without({"ludo_hl"}), {"A", "500", "IN", "-", "-"}},
      {"no wins", without({"ludo_hw"}), {"A", "500", "IN", "-", "-"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* stats = open(SceneNames::LudoDashBoard);
    answer(c.data);
    EXPECT_EQ(shown(*stats), c.shown);
    // The link goes on: the next answer fills the popup.
    answer(kAnswer);
    EXPECT_EQ(shown(*stats), (Strings{"A", "500", "IN", "3", "4"}));
  }
}

TEST_F(StatisticsTest, CloseClicksAndHidesThePopupAtOnce) {
  auto* stats = open(SceneNames::LudoDashBoard);
  // Full scale here shows that the opening has ended, so the hidden state checked later can only
  // come from the close.
  ASSERT_EQ(stats->gameObject().rect().scale.x, 1);
  const long before = clicks();
  ASSERT_TRUE(app.Tap("StatisticsPopup/TitleBar/Close"));
  EXPECT_EQ(clicks() - before, 1);
  // No time is advanced after the tap, so a closing animation would fail here. Hidden does not
  // mean inactive: the object has to stay active in the hierarchy.
  EXPECT_TRUE(stats->gameObject().rect().hidden());
  EXPECT_TRUE(stats->gameObject().activeInHierarchy());
}

TEST_F(StatisticsTest, AnAnswerAfterTheLobbyIsGoneIsDropped) {
  open(SceneNames::LudoDashBoard);
  app.Load(SceneNames::LudoPlay);
  ASSERT_EQ(StatisticsController::Inst, nullptr);
  eng::Log::Capture(true);
  answer(kAnswer);
  std::string log = eng::Log::Captured();
  eng::Log::Capture(false);
  EXPECT_NE(log.find("StatisticsController::OnReceiveMPData: screen not loaded"), std::string::npos) << log;
}

}  // namespace
