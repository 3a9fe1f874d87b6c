/*
 * Tests timed scripts that tap, type, pause and quit in a running engine. The first tests parse
 * script text and check the order of the actions, or the error that names the bad line. The others
 * play a script through Table, a small engine with a lobby and a table scene, which moves script
 * and engine on together in frames of 0.05 s. Their expected times follow from its set moments for
 * loading the table and showing its objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/InputScript.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

// The lines are written as 4.5, 2 and 2.5 and come out as 2, 2.5 and 4.5; the comment and the
// blank line give no action.
TEST(InputScript, ReadsTapsAndTypedTextInTimeOrder) {
  std::string error;
  auto script = InputScript::Parse(
      "# sign in as a guest\n"
      "at 4.5 tap GUEST\n"
      "at 2 type UserName Ravi Kumar  \n"
      "\n"
      "at 2.5 tap Canvas/Login/GUEST\n",
      error);
  ASSERT_TRUE(script) << error;
  const auto& a = script->actions();
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].kind, InputScript::Action::Kind::Type);
  EXPECT_EQ(a[0].target, "UserName");
  // Typed text runs to the end of the line, so inner and trailing spaces are part of it.
  EXPECT_EQ(a[0].text, "Ravi Kumar  ");
  EXPECT_EQ(a[1].target, "Canvas/Login/GUEST");
  EXPECT_DOUBLE_EQ(a[2].at, 4.5);
}

TEST(InputScript, AMalformedLineIsAnErrorNamingIt) {
  const char* bad[] = {"at x tap A",   "at 1 poke A",  "at 1 tap",      "tap A",       "at -1 tap A",
                       "at 1 tap A B", "at 1s tap A",  "at 1 pause A",  "at resume",
                       "at 1 quit now", "at quit"};
  for (const char* line : bad) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(std::string("at 0 tap Ok\n") + line + "\n", error)) << line;
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
  }
}

}  // namespace

namespace {

// A wait closes the part before it, and sorting stays within a part: Late at 3 comes before Second
// at 2 because GameSelection stands between them.
TEST(InputScript, WaitsReadTheirTimeOutAndSplitTheScriptIntoPartsOfTheirOwnTime) {
  std::string error;
  auto script = InputScript::Parse(
      "at 3 tap Late\n"
      "at 1 tap Early\n"
      "when scene GameSelection\n"
      "at 2 tap Second\n"
      "at 0.5 tap First\n"
      "when visible P1/Dice within 4.5\n",
      error);
  ASSERT_TRUE(script) << error;
  std::vector<std::string> order;
  for (const auto& a : script->actions()) order.push_back(a.target);
  EXPECT_EQ(order, (std::vector<std::string>{"Early", "Late", "GameSelection", "First", "Second", "P1/Dice"}));
  EXPECT_EQ(InputScript::Parse("when loaded TambolaPlay within 20\n", error)->actions()[0].kind,
            InputScript::Action::Kind::WhenLoaded);
  EXPECT_EQ(script->actions()[2].kind, InputScript::Action::Kind::WhenScene);
  // For a wait, at holds the limit in seconds, here the default because the line has no "within".
  EXPECT_DOUBLE_EQ(script->actions()[2].at, InputScript::kDefaultWait);
  EXPECT_EQ(script->actions()[5].kind, InputScript::Action::Kind::WhenVisible);
  EXPECT_DOUBLE_EQ(script->actions()[5].at, 4.5);
  EXPECT_EQ(script->actions()[5].line, 6);

  // A limit has to be a number above zero, introduced by "within" and followed by nothing more.
  for (const char* line : {"when scene", "when shown A", "when scene A within", "when scene A within 0",
                           "when visible A within 2 more", "when visible A after 2"}) {
    EXPECT_FALSE(InputScript::Parse(std::string("at 0 tap Ok\n") + line + "\n", error)) << line;
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
  }
}

// A lobby, then at 0.5 s the scene "Table", whose seat panel shows its dice a second after it
// is built, and whose "Leave" picture is switched on two seconds after it is built.
struct Table {
  Table() {
    engine.scenes().Register("Lobby", [](eng::GameObject&) {});
    // Runs again on each load, so a reload hides the dice and the picture anew and restarts both
    // timers.
    engine.scenes().Register("Table", [this](eng::GameObject& root) {
      auto* seat = root.AddChild("Seats")->AddChild("P1");
      // A zero scale on the parent hides the dice without disabling them.
      seat->rect().SetScale(0);
      auto* dice = seat->AddChild("Dice");
      dice->rect().Fill();
      auto* button = dice->AddComponent<eng::Button>();
      button->onClick.Subscribe([this] { ++rolls; });
      button->Invoke("show", 1.0, [seat] { seat->rect().SetScale(1); });

      auto* leave = root.AddChild("Leave");
      leave->rect().Fill();
      auto* picture = leave->AddComponent<eng::Image>();
      picture->SetEnabled(false);
      picture->Invoke("switch on", 2.0, [picture] { picture->SetEnabled(true); });
    });
    engine.scenes().LoadScene("Lobby");
  }
  // Plays `source` for `seconds` of frames or until the run quits.
  InputScript Play(const std::string& source, double seconds) {
    std::string error;
    auto script = InputScript::Parse(source, error);
    EXPECT_TRUE(script) << error;
    for (double t = 0; t < seconds && !engine.quitting(); t += kFrame) {
      // The name check keeps this load from repeating in later frames, when the scene is no longer
      // the lobby.
      if (t >= 0.5 && engine.scenes().activeSceneName() == "Lobby") engine.scenes().LoadScene("Table");
      if (reloadAt >= 0 && t >= reloadAt) {
        engine.scenes().LoadScene("Table");
        reloadAt = -1;
      }
      // The script acts before the frame is stepped, so it sees what the previous step left. t
      // goes on while the engine is paused, which lets a later resume come due.
      script->Play(engine, t);
      engine.Step(kFrame);
    }
    return *script;
  }

  static constexpr double kFrame = 0.05;
  eng::Engine engine;
  int rolls = 0;
  double reloadAt = -1;  // when the table is loaded again, as on a return
};

TEST(InputScriptPlay, ActionsAfterAWaitCountFromWhenItHeld) {
  Table table;
  auto script = table.Play("when scene Table within 5\nwhen visible P1/Dice within 5\nat 0.2 tap P1/Dice\n", 3);
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(script.failure(), "");
  EXPECT_EQ(table.rolls, 1);
  EXPECT_FALSE(table.engine.quitting());
}

// "when hidden" holds once nothing of that name can be seen: the dice of the table are hidden
// for its first second, and a name that is nowhere is hidden too.
TEST(InputScriptPlay, AHiddenWaitHoldsWhileNothingOfThatNameShows) {
  Table table;
  auto script = table.Play("when visible P1/Dice within 5\nwhen hidden Nothing within 1\nat 0.1 tap P1/Dice\n"
                           "when hidden P1/Dice within 1\nat 0 tap P1/Dice\n", 3);
  EXPECT_EQ(script.failure(), "input line 4: waited 1 s for hidden P1/Dice; it shows in scene Table");
  EXPECT_EQ(table.rolls, 1);
  Table loading;
  EXPECT_TRUE(loading.Play("when scene Table\nwhen hidden Seats/P1/Dice within 1\n", 1).finished());
}

TEST(InputScriptPlay, PauseAndResumeSendTheAppToTheBackgroundAndBack) {
  Table table;
  std::vector<bool> seen;
  table.engine.applicationPause.Subscribe([&seen](bool paused) { seen.push_back(paused); });
  auto script = table.Play("at 0.2 pause\nat 0.6 resume\n", 1);
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(table.engine.paused());
}

// Waits that hold only once something happens after the table is up: the table loaded again
// (at 2 s), or the "Leave" picture switched on (about 2.5 s), though its object shows before.
TEST(InputScriptPlay, AWaitHoldsOnlyOnceWhatItWaitsForHasHappened) {
  struct Case {
    const char* wait;
    double reloadAt;
    double notBefore;
  };
  // The quit due at 0 after the wait makes the end time the moment the wait held. The picture
  // comes on at about 0.5 + 2 = 2.5 s, and 2.4 leaves a little room for frames.
  for (const Case& c : {Case{"when loaded Table within 5", 2, 2.0}, Case{"when visible Leave within 5", -1, 2.4}}) {
    Table table;
    table.reloadAt = c.reloadAt;
    auto script = table.Play(std::string("when scene Table within 5\n") + c.wait + "\nat 0 quit\n", 5);
    EXPECT_EQ(script.failure(), "") << c.wait;
    EXPECT_TRUE(table.engine.quitting()) << c.wait;
    EXPECT_GT(eng::Time::time(), c.notBefore) << c.wait << " held too early";
  }
}

TEST(InputScriptPlay, QuitEndsTheRunWhenItIsDueWithoutAFailure) {
  Table table;
  // The tap is due 0.2 s after the quit, so it stays undone, and finished is false although
  // nothing failed.
  auto script = table.Play("when visible P1/Dice within 5\nat 0.3 quit\nat 0.5 tap P1/Dice\n", 5);
  EXPECT_TRUE(table.engine.quitting());
  EXPECT_EQ(script.failure(), "");
  EXPECT_EQ(table.rolls, 0);
  EXPECT_FALSE(script.finished());
  EXPECT_EQ(script.actions()[1].kind, InputScript::Action::Kind::Quit);
  // The dice show about 1.5 s in (the table loads at 0.5 s and shows them a second later), so
  // the quit is due about 1.8 s in, and not before.
  EXPECT_GT(eng::Time::time(), 1.75);
  EXPECT_LT(eng::Time::time(), 2.1);
}

TEST(InputScriptPlay, AWaitThatRunsOutFailsTheRunNamingWhatItWaitedFor) {
  struct Case {
    const char* script;
    const char* failure;
  };
  // The tap on Nothing does not fail the run; the wait after it does. The 0.3 s limit ends before
  // the table loads at 0.5 s, hence Lobby in that message. The last row starts waiting with Table
  // already loaded, which does not count as a load.
  const Case cases[] = {
      {"at 0 tap Nothing\nwhen scene Results within 1.5\n",
       "input line 2: waited 1.5 s for scene Results; the scene is Table"},
      {"when visible P1/Dice within 0.3\n",
       "input line 1: waited 0.3 s for visible P1/Dice; there is no such object in scene Lobby"},
      {"when scene Table\nwhen visible Dice within 0.2\nat 0 tap Dice\n",
       "input line 2: waited 0.2 s for visible Dice; it is hidden in scene Table"},
      {"when scene Results within 0.4\nat 0 quit\n",
       "input line 1: waited 0.4 s for scene Results; the scene is Lobby"},
      {"when scene Table\nwhen loaded Table within 0.5\nat 0 quit\n",
       "input line 2: waited 0.5 s for loaded Table; the scene is Table, not loaded again"},
  };
  for (const auto& c : cases) {
    Table table;
    // A wait that runs out also makes the engine quit; merely reaching the end of the 5 s would
    // leave quitting false.
    auto script = table.Play(c.script, 5);
    EXPECT_EQ(script.failure(), c.failure);
    EXPECT_TRUE(table.engine.quitting()) << c.script;
    EXPECT_EQ(table.rolls, 0) << c.script;
  }
}

}  // namespace
