/*
 * Checks when components hear that they are enabled, disabled, destroyed or updated, and how an
 * event treats subscribers that come and go, even in the middle of a raise. Small components
 * append to a shared list of calls or count their own, and the tests step the engine and compare
 * the result with the expected order. After Destroy, OnDisable comes at once while the memory goes
 * in the next step, and several tests depend on that gap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace {

// Shared by the recording components. Tests clear it between steps to drop the calls made during
// preparation.
std::vector<std::string> calls;

// Records its life, as a square or token that listens to a board-wide event while enabled.
class Listener : public eng::Component {
 public:
  explicit Listener(std::string tag) : tag_(std::move(tag)) {}
  void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
  void OnDisable() override { calls.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

class LifetimeTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  eng::Engine engine;
  // Refers into engine, so it has to be declared after it.
  eng::SceneManager& scenes = engine.scenes();
};

TEST_F(LifetimeTest, DestroyingAnEnabledComponentDisablesItFirstInEveryWay) {
  struct Way {
    const char* name;
    std::function<void(eng::GameObject& board, eng::Component& token)> destroy;
  };
  // Each way ignores the arguments it does not need. The scene load goes through Engine::Get()
  // because these lambdas capture nothing.
  const Way ways[] = {
      {"the component", [](eng::GameObject& board, eng::Component& token) { board.DestroyComponent(&token); }},
      {"its object's parent", [](eng::GameObject& board, eng::Component&) { board.Destroy(); }},
      {"a scene load", [](eng::GameObject&, eng::Component&) { eng::Engine::Get().scenes().LoadScene("Next"); }},
  };
  scenes.Register("Next", [](eng::GameObject&) {});
  for (const auto& way : ways) {
    scenes.Register("Board", [](eng::GameObject& root) {
      auto* board = root.AddChild("Board");
      board->AddComponent<Listener>("token");
      board->AddComponent<Listener>("off")->SetEnabled(false);
      auto* hidden = board->AddChild("Sleeper");
      // The object is inactive before its component is added, so the component is never woken and
      // must hear neither OnDisable nor OnDestroy.
      hidden->SetActive(false);
      hidden->AddComponent<Listener>("sleeper");
    });
    scenes.LoadScene("Board");
    engine.Step(0.016);
    // Drops the calls made while the scene was built, including any from switching off the second
    // listener, so that calls[0] is the first one caused by the destruction.
    calls.clear();
    auto* board = scenes.Find("Board");
    way.destroy(*board, *board->GetComponent<Listener>());
    engine.Step(0.016);
    ASSERT_FALSE(calls.empty()) << way.name;
    EXPECT_EQ(calls[0], "token.OnDisable") << way.name;
    EXPECT_EQ(calls[1], "token.OnDestroy") << way.name;
    // Never enabled and active, so never disabled; only woken components hear OnDestroy.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "off.OnDisable"), 0) << way.name;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sleeper.OnDisable"), 0) << way.name;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sleeper.OnDestroy"), 0) << way.name;
  }
}

TEST_F(LifetimeTest, DisablingInOnDisableOrDestroyingTwiceCallsEachOnce) {
  class SelfDisabling : public eng::Component {
   public:
    // Goes back into the engine from inside the callback. If the component still counted as
    // enabled here, disabling or destroying it would call OnDisable again.
    void OnDisable() override {
      ++disables;
      SetEnabled(false);
      gameObject().Destroy();
    }
    int disables = 0;
  };
  auto* object = scenes.sceneRoot()->AddChild("x");
  auto* c = object->AddComponent<SelfDisabling>();
  object->Destroy();
  object->Destroy();
  // No step has run since Destroy, so c can still be read.
  EXPECT_EQ(c->disables, 1);
}

}  // namespace

namespace {

// A board-wide static event, as the match engine raises to every square.
eng::Event<int> relayout;

// Subscribes with itself as owner while enabled, and counts the raises that reach it.
class Square : public eng::Component {
 public:
  explicit Square(std::function<void(Square&)> onRaise = {}) : onRaise_(std::move(onRaise)) {}
  // The count rises before the test's callback runs, so a callback that disables or destroys the
  // square still leaves that raise counted.
  void OnEnable() override { relayout.Subscribe(this, [this](int) { ++raised; if (onRaise_) onRaise_(*this); }); }
  void OnDisable() override { relayout.Unsubscribe(this); }
  int raised = 0;

 private:
  std::function<void(Square&)> onRaise_;
};

class EventTest : public LifetimeTest {
 protected:
  // The event is static and outlives the test's engine, so subscriptions left over must not reach
  // the next test.
  void TearDown() override { relayout.Clear(); }
  Square* square(const char* name, std::function<void(Square&)> onRaise = {}) {
    return scenes.sceneRoot()->AddChild(name)->AddComponent<Square>(std::move(onRaise));
  }
};

TEST_F(EventTest, ARaiseThatDestroysASubscriberDoesNotCallIt) {
  Square* victim = nullptr;
  bool destroyed = false;
  square("A", [&](Square&) {
    if (destroyed) return;  // only the first raise: B's memory is gone after the next frame
    destroyed = true;
    victim->gameObject().Destroy();
  });
  victim = square("B");
  Square* c = square("C");
  // A runs first and destroys B during the raise. B must be skipped although its memory is still
  // there, and C must still be reached, which leaves A and C as the two subscribers.
  relayout.Raise(1);
  EXPECT_EQ(victim->raised, 0);
  EXPECT_EQ(c->raised, 1);
  EXPECT_EQ(relayout.count(), 2u);
  engine.Step(0.016);  // B's memory goes; a later raise must not reach it
  relayout.Raise(2);
  EXPECT_EQ(c->raised, 2);
}

TEST_F(EventTest, SubscribingAndUnsubscribingDuringARaiseTakeEffectSafely) {
  Square* late = nullptr;
  square("A", [&](Square& self) {
    if (!late) late = square("Late");  // subscribes during the raise: first called next time
    self.SetEnabled(false);            // unsubscribes itself while running
  });
  // B is called after A in the first raise, so late is already set when this callback follows it.
  Square* b = square("B", [&](Square&) { relayout.Unsubscribe(&late->gameObject()); });
  relayout.Raise(1);
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->raised, 0);
  EXPECT_EQ(b->raised, 1);
  relayout.Raise(2);
  EXPECT_EQ(late->raised, 1);  // unsubscribing another owner's object removes nothing of the square's
  EXPECT_EQ(b->raised, 2);
  // A has unsubscribed itself, so B and Late remain.
  EXPECT_EQ(relayout.count(), 2u);
}

TEST_F(EventTest, ARaiseFromInsideARaiseReachesEachSubscriberAndRemovalWaitsForTheOuterOne) {
  eng::Event<int> event;
  // Hides the shared list of the same name, and the comparison below is made on this one.
  std::vector<std::string> calls;
  // Declared ahead and captured by reference, because the callback needs the Id that Subscribe has
  // not returned yet.
  eng::Event<int>::Id second = 0;
  event.Subscribe([&](int depth) {
    calls.push_back("first " + std::to_string(depth));
    // Only depth 0 raises again, so the nesting ends after one inner raise.
    if (depth == 0) event.Raise(1);
  });
  second = event.Subscribe([&](int depth) {
    calls.push_back("second " + std::to_string(depth));
    if (depth == 1) event.Unsubscribe(second);  // its own call in the outer raise is still to come
  });
  // The first callback raises 1 before the outer raise has reached the second, so the inner raise
  // runs both. The second unsubscribes there, and the outer raise then passes over it: there is no
  // second 0, and one subscription is left.
  event.Raise(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 0", "first 1", "second 1"}));
  EXPECT_EQ(event.count(), 1u);
}

TEST_F(EventTest, OwnedSubscriptionsEndWithTheSceneEvenWithoutUnsubscribing) {
  class Careless : public eng::Component {
   public:
    // Nothing here unsubscribes. Passing this as the owner is what lets the subscription end with
    // the component.
    void Awake() override { relayout.Subscribe(this, [this](int) { ++raised; }); }
    int raised = 0;
  };
  scenes.Register("LudoPlay", [](eng::GameObject& root) { root.AddChild("Square")->AddComponent<Careless>(); });
  scenes.Register("Lobby", [](eng::GameObject&) {});
  scenes.LoadScene("LudoPlay");
  engine.Step(0.016);
  relayout.Raise(1);
  EXPECT_EQ(scenes.Find("Square")->GetComponent<Careless>()->raised, 1);
  scenes.LoadScene("Lobby");
  engine.Step(0.016);
  relayout.Raise(2);  // the square is freed: it must not be called
  EXPECT_EQ(relayout.count(), 0u);
}

TEST_F(LifetimeTest, CloningAComponentThatCannotBeClonedIsLogged) {
  class Plain : public eng::Component {};
  auto* cell = scenes.sceneRoot()->AddChild("Cell");
  cell->AddComponent<Plain>();
  eng::Log::Capture(true);
  auto* copy = cell->Clone(scenes.sceneRoot());
  std::string log = eng::Log::Captured();
  eng::Log::Capture(false);
  // The object is still copied, only without the component, and the log has to name both the
  // object and the class left out.
  EXPECT_EQ(copy->components().size(), 0u);
  EXPECT_NE(log.find("clone of Cell leaves out its"), std::string::npos) << log;
  EXPECT_NE(log.find("Plain"), std::string::npos) << log;
}

}  // namespace

namespace {

// Updates as the tree changes between frames, each change on its own: the frame's list of
// components is kept while nothing changes, so every kind of change must be seen.
class Ticker : public eng::Component {
 public:
  explicit Ticker(std::string tag) : tag_(std::move(tag)) {}
  void Update() override { calls.push_back(tag_); }

 private:
  std::string tag_;
};

TEST_F(LifetimeTest, UpdatesFollowEveryChangeOfTheTreeFromFrameToFrame) {
  auto* root = scenes.sceneRoot();
  auto* a = root->AddChild("A");
  auto* b = root->AddChild("B");
  auto* shelf = root->AddChild("Shelf");
  // The shelf starts inactive, so c stays silent until C is moved out to the root.
  shelf->SetActive(false);
  a->AddComponent<Ticker>("a");
  auto* bTicker = b->AddComponent<Ticker>("b");
  auto* c = shelf->AddChild("C");
  c->AddComponent<Ticker>("c");
  struct Change {
    const char* what;
    std::function<void()> make;
    std::vector<std::string> frame;
  };
  // Each row adds one change to those before it and gives the full order of the next settled
  // frame. After A becomes the last sibling the root holds B, Shelf, A, so b comes before a; C
  // moved to the root lands at the end and gives b, a, c. B keeps its place while inactive, so
  // activating it puts b in front again.
  const Change changes[] = {
      {"nothing", [] {}, {"a", "b"}},
      {"an object reordered", [&] { a->SetAsLastSibling(); }, {"b", "a"}},
      {"a component disabled", [&] { bTicker->SetEnabled(false); }, {"a"}},
      {"a component enabled", [&] { bTicker->SetEnabled(true); }, {"b", "a"}},
      {"an inactive object's child moved out", [&] { c->SetParent(root); }, {"b", "a", "c"}},
      {"an object deactivated", [&] { b->SetActive(false); }, {"a", "c"}},
      {"a component added", [&] { c->AddComponent<Ticker>("c2"); }, {"a", "c", "c2"}},
      {"an object destroyed", [&] { a->Destroy(); }, {"c", "c2"}},
      {"an object activated", [&] { b->SetActive(true); }, {"b", "c", "c2"}},
  };
  engine.Step(0.016);  // every Start
  for (const auto& change : changes) {
    change.make();
    engine.Step(0.016);  // takes the change in (a component added starts here)
    // Drops what the previous step recorded, so the comparison covers exactly one frame.
    calls.clear();
    engine.Step(0.016);
    EXPECT_EQ(calls, change.frame) << change.what;
  }
}

}  // namespace
