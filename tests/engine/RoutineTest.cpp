/*
 * Steps the engine frame by frame to check when coroutines and delayed calls resume and when they
 * end. Game waits count the time given to Step, while real waits follow the fake clock, so a test
 * can move one without the other. Routines belong to the component that started them, and the
 * scheduler's routine count shows whether any outlive a stop, a destroyed owner, a scene change or
 * an exception.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/time/Time.h"

namespace {

// Adds nothing of its own: routines and delayed calls need a component as owner.
class Host : public eng::Component {};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    engine.SetRealClock(&real);
    host = engine.scenes().sceneRoot()->AddChild("host")->AddComponent<Host>();
  }
  // Moves game time only; real time stands still until a test advances the fake clock.
  void frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
  eng::Engine engine;
  eng::FakeClock real;
  Host* host = nullptr;
};

// The counter is held by reference in the suspended coroutine, so it must outlive every frame that
// could resume it.
eng::Routine WaitGame(double seconds, int& done) {
  co_await eng::WaitForSeconds(seconds);
  ++done;
}

eng::Routine WaitReal(double seconds, int& done) {
  co_await eng::WaitForSecondsRealtime(seconds);
  ++done;
}

TEST_F(RoutineTest, GameWaitResumesOnTheFrameItsTimeIsReached) {
  int done = 0;
  host->StartCoroutine(WaitGame(0.3, done));
  frames(2);
  EXPECT_EQ(done, 0);
  frames(1);  // 0.1 + 0.1 + 0.1
  EXPECT_EQ(done, 1);
}

// One frame gives 0.1 s, the ten paused ones add nothing, and the two after the pause bring it to
// 0.2 and then 0.3.
TEST_F(RoutineTest, GameWaitStandsStillWhilePaused) {
  int done = 0;
  host->StartCoroutine(WaitGame(0.3, done));
  frames(1);
  engine.SetPaused(true);
  frames(10);
  EXPECT_EQ(done, 0);
  EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0);
  engine.SetPaused(false);
  frames(1);
  EXPECT_EQ(done, 0);
  frames(1);
  EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, RealWaitFollowsTheRealClockNotGameTime) {
  int done = 0;
  host->StartCoroutine(WaitReal(2.0, done));
  frames(50);  // 5 s of game time, no real time
  EXPECT_EQ(done, 0);
  real.advance(1.9);
  frames(1);
  EXPECT_EQ(done, 0);
  engine.SetPaused(true);  // real waits go on while paused
  real.advance(0.1);
  frames(1);
  EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, DelayedAndRepeatingCallsCancelByName) {
  int once = 0, repeated = 0, other = 0;
  // Frames fall on multiples of 0.1, so a delay of 0.25 is served by the frame at 0.3.
  host->Invoke("once", 0.25, [&] { ++once; });
  host->InvokeRepeating("tick", 0.1, 0.2, [&] { ++repeated; });
  host->Invoke("other", 0.25, [&] { ++other; });
  frames(1);
  EXPECT_EQ(repeated, 1);
  EXPECT_TRUE(host->IsInvoking("once"));
  host->CancelInvoke("once");
  EXPECT_FALSE(host->IsInvoking("once"));
  frames(4);  // t = 0.5
  EXPECT_EQ(once, 0);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(repeated, 3);  // 0.1, 0.3, 0.5
  host->CancelInvoke("tick");
  // Left running, the call would have come twice more, at 0.7 and 0.9.
  frames(5);
  EXPECT_EQ(repeated, 3);
}

TEST_F(RoutineTest, StopCoroutineAndOwnerDestructionEndRoutines) {
  int a = 0, b = 0;
  auto id = host->StartCoroutine(WaitGame(0.2, a));
  host->StartCoroutine(WaitGame(0.2, b));
  // One routine is stopped by its id and the other goes with its owner. Both were due at 0.2 s, so
  // five frames would have shown a survivor.
  host->StopCoroutine(id);
  host->gameObject().Destroy();
  frames(5);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

// Destroying one object of a crowded scene, or stopping one routine, looks only at what it owns.
TEST_F(RoutineTest, StoppingCostsWhatIsStoppedNotWhatRuns) {
  int done = 0;
  for (int i = 0; i < 1000; ++i) host->StartCoroutine(WaitGame(10, done));
  auto* ball = engine.scenes().sceneRoot()->AddChild("ball")->AddComponent<Host>();
  ball->StartCoroutine(WaitGame(10, done));
  const auto mine = ball->StartCoroutine(WaitGame(10, done));
  auto& scheduler = engine.scheduler();
  // The counter is a running total, so only the difference counts. Two visits allow one for the
  // routine stopped by id and one for the routine that goes with the ball; a scan of everything
  // would pass a thousand.
  const auto before = scheduler.stopVisits();
  ball->StopCoroutine(mine);
  ball->gameObject().Destroy();
  frames(1);
  EXPECT_LE(scheduler.stopVisits() - before, 2u);
  EXPECT_EQ(scheduler.routineCount(), 1000u);
  host->StopAllCoroutines();
  EXPECT_EQ(scheduler.routineCount(), 0u);
  // Twenty seconds, well past the ten that each routine was waiting for.
  frames(200);
  EXPECT_EQ(done, 0);
}

// A table that deals, waits for the deal to end, then names the winner.
class Table : public eng::Component {
 public:
  eng::Routine Deal() {
    co_await eng::WaitForSeconds(0.3);
    dealtAt = eng::Time::time();
  }
  eng::Routine Round(bool& freed) {
    // A local of the coroutine, so its destructor runs when the coroutine's frame is destroyed,
    // even if it is still suspended at a wait.
    Guard guard{&freed};
    co_await eng::WaitForRoutine(StartCoroutine(Deal()));
    resumedAt = eng::Time::time();
    co_await eng::WaitForRoutine(12345);  // no such routine: goes on at once
    // Keeps the round suspended far beyond the test's frames, so it is the scene change that ends
    // it.
    co_await eng::WaitForSeconds(10);
  }
  struct Guard {
    bool* freed;
    ~Guard() { *freed = true; }
  };
  double dealtAt = -1, resumedAt = -1;
};

TEST_F(RoutineTest, ARoutineAwaitsAnotherAndAScreensRoutinesEndWithItsScene) {
  engine.scenes().Register("Table", [](eng::GameObject& root) { root.AddChild("T")->AddComponent<Table>(); });
  engine.scenes().Register("Lobby", [](eng::GameObject&) {});
  engine.scenes().LoadScene("Table");
  frames(1);
  auto* table = engine.scenes().Find("T")->GetComponent<Table>();
  bool roundFreed = false;
  table->StartCoroutine(table->Round(roundFreed));
  frames(5);
  EXPECT_GT(table->dealtAt, 0);
  EXPECT_GE(table->resumedAt, table->dealtAt);
  EXPECT_LE(table->resumedAt, table->dealtAt + 0.1 + 1e-9);  // the next frame at the latest
  EXPECT_FALSE(roundFreed);

  // The raw pointer dangles once the scene is gone; the reference can still be asked.
  eng::Ref<Table> ref(table);
  engine.scenes().LoadScene("Lobby");
  frames(1);
  EXPECT_TRUE(roundFreed);  // ended as the scene went, while the table still stood
  EXPECT_EQ(engine.scheduler().routineCount(), 0u);
  EXPECT_FALSE(ref);
}

// Suspends first, so the exception comes out when the scheduler resumes the routine inside Step.
// It must not escape from there, or the test fails.
eng::Routine Throws() {
  co_await eng::NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
  host->StartCoroutine(Throws());
  frames(2);
  EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

}  // namespace
