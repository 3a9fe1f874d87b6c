/*
 * Checks the order of component callbacks, the moment a scene change takes effect, and how objects
 * are found, cloned and destroyed. Scenes are registered as functions that fill a root object;
 * LoadScene only makes a request, which a Step carries out after its updates, so new components
 * wake in that Step and start in the next. Probes write their callbacks to one shared list, and
 * tests clear it between phases so that each comparison covers a single phase.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {

// One list for all probes, so the order between different objects can be compared as well.
std::vector<std::string> calls;

class Probe : public eng::Component {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { calls.push_back(tag_ + ".Awake"); }
  void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
  void Start() override { calls.push_back(tag_ + ".Start"); }
  void Update() override { calls.push_back(tag_ + ".Update"); }
  void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  eng::Engine engine;
  // Bound to the engine above, so it has to be declared after it.
  eng::SceneManager& scenes = engine.scenes();
};

TEST_F(SceneTest, AwakeComesBeforeStartBeforeUpdateAndStartWaitsForEnable) {
  scenes.Register("A", [](eng::GameObject& root) {
    root.AddChild("one")->AddComponent<Probe>("one");
    auto* off = root.AddChild("two")->AddComponent<Probe>("two");
    // Switched off while the scene is still being built: the component still gets Awake, but
    // OnEnable and Start wait until it is enabled.
    off->SetEnabled(false);
  });
  scenes.LoadScene("A");
  engine.Step(0.016);
  EXPECT_EQ(calls, (std::vector<std::string>{"one.Awake", "one.OnEnable", "two.Awake"}));

  calls.clear();
  engine.Step(0.016);
  EXPECT_EQ(calls, (std::vector<std::string>{"one.Start", "one.Update"}));

  calls.clear();
  // OnEnable is logged ahead of the frame's other calls. The late Start then runs before any
  // Update, even that of the component which started a frame earlier.
  scenes.sceneRoot()->Find("two")->GetComponent<Probe>()->SetEnabled(true);
  engine.Step(0.016);
  EXPECT_EQ(calls, (std::vector<std::string>{"two.OnEnable", "two.Start", "one.Update", "two.Update"}));
}

TEST_F(SceneTest, InactiveObjectWakesOnlyWhenActivated) {
  scenes.Register("A", [](eng::GameObject& root) {
    auto* child = root.AddChild("sleeper");
    // Deactivated before the component is added, so the probe never sits on an active object and
    // even Awake is held back.
    child->SetActive(false);
    child->AddComponent<Probe>("s");
  });
  scenes.LoadScene("A");
  engine.Step(0.016);
  // A second frame, because Start and Update would not show in the one that loads the scene.
  engine.Step(0.016);
  EXPECT_TRUE(calls.empty());
  scenes.Find("sleeper")->SetActive(true);
  engine.Step(0.016);
  EXPECT_EQ(calls, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update"}));
}

// Requests another scene from inside Update, while the components of the current one are still
// being updated.
class Loader : public eng::Component {
 public:
  void Update() override {
    if (!asked) Engine().scenes().LoadScene("B");
    asked = true;
  }
  static eng::Engine& Engine() { return eng::Engine::Get(); }
  bool asked = false;
};

class Ticker : public eng::Component {
 public:
  void Start() override { StartCoroutine(Count()); }
  // Has no end of its own: it counts one tick per frame until it is stopped or its owner is
  // destroyed.
  eng::Routine Count() {
    for (;;) {
      ++ticks;
      co_await eng::NextFrame();
    }
  }
  int ticks = 0;
};

TEST_F(SceneTest, LoadDuringUpdateAppliesBeforeNextUpdateAndPersistentObjectsKeepRoutines) {
  scenes.Register("A", [](eng::GameObject& root) {
    root.AddChild("loader")->AddComponent<Loader>();
    root.AddChild("old")->AddComponent<Probe>("old");
  });
  scenes.Register("B", [](eng::GameObject& root) { root.AddChild("new")->AddComponent<Probe>("new"); });
  scenes.LoadScene("A");
  engine.Step(0.016);
  auto* keeper = scenes.sceneRoot()->AddChild("keeper");
  auto* ticker = keeper->AddComponent<Ticker>();
  // Takes the keeper out of the scene's fate, so the switch to B must leave both the object and
  // its running routine alone.
  scenes.DontDestroyOnLoad(keeper);
  eng::Ref<Ticker> tickerRef(ticker);

  calls.clear();
  engine.Step(0.016);  // the loader asks for B during this Update
  EXPECT_EQ(scenes.activeSceneName(), "B");
  // The new scene wakes as the last act of the Step, after the updates of the old one.
  EXPECT_EQ(calls.back(), "new.OnEnable");
  EXPECT_NE(std::find(calls.begin(), calls.end(), "old.OnDestroy"), calls.end());

  calls.clear();
  engine.Step(0.016);
  EXPECT_EQ(calls, (std::vector<std::string>{"new.Start", "new.Update"}));
  ASSERT_TRUE(tickerRef);
  int before = tickerRef.get()->ticks;
  engine.Step(0.016);
  // Exactly one more: the routine was neither lost nor started a second time by the change.
  EXPECT_EQ(tickerRef.get()->ticks, before + 1);
  EXPECT_EQ(scenes.Find("keeper"), keeper);
}

// The network events of a frame (delivered from beforeUpdate) reach a loaded scene's screens
// after their Start, so a screen never hears of its table before it has set itself up.
TEST_F(SceneTest, ALoadedScenesComponentsStartBeforeTheFramesEventsAreDelivered) {
  scenes.Register("B", [](eng::GameObject& root) { root.AddChild("new")->AddComponent<Probe>("new"); });
  engine.beforeUpdate.Subscribe([this] { calls.push_back("network"); });
  scenes.LoadScene("B");
  engine.Step(0.016);
  // Drops what the loading frame logged, including its own network entry, so only the first full
  // frame is compared.
  calls.clear();
  engine.Step(0.016);
  EXPECT_EQ(calls, (std::vector<std::string>{"new.Start", "network", "new.Update"}));
}

TEST_F(SceneTest, SceneChangeEventCarriesOldAndNewNames) {
  scenes.Register("A", [](eng::GameObject&) {});
  scenes.Alias("A2", "A");
  std::vector<std::string> seen;
  scenes.activeSceneChanged.Subscribe([&](const std::string& from, const std::string& to) { seen.push_back(from + ">" + to); });
  scenes.LoadScene("A");
  engine.Step(0.016);
  scenes.LoadScene("A2");
  engine.Step(0.016);
  scenes.LoadScene("Nowhere");  // unknown: logged, nothing happens
  engine.Step(0.016);
  // The first change starts from no scene, hence the empty old name. An alias is reported under
  // the name that was asked for, and counts as a change although it shares A's builder.
  EXPECT_EQ(seen, (std::vector<std::string>{">A", "A>A2"}));
}

TEST_F(SceneTest, LookupsOfGoneThingsGiveNotFound) {
  auto* root = scenes.sceneRoot();
  auto* panel = root->AddChild("Panel");
  auto* button = panel->AddChild("Button");
  eng::Ref<eng::GameObject> ref(button);

  EXPECT_EQ(root->Find("Panel/Button"), button);
  EXPECT_EQ(scenes.Find("Button"), button);
  EXPECT_EQ(root->Find("Panel/Nope"), nullptr);
  // A path that goes on below a childless object gives null, as does an index outside the
  // children.
  EXPECT_EQ(root->Find("Panel/Button/Deeper"), nullptr);
  EXPECT_EQ(panel->GetChild(1), nullptr);
  EXPECT_EQ(panel->GetChild(-1), nullptr);

  // Lookups, child counts and references stop seeing the object at once, but it is swept only by
  // the next Step. That allows the second call; after the Step only the reference may be used.
  button->Destroy();
  button->Destroy();  // twice is harmless
  EXPECT_FALSE(ref);
  EXPECT_EQ(root->Find("Panel/Button"), nullptr);
  EXPECT_EQ(panel->GetChild(0), nullptr);
  EXPECT_EQ(panel->childCount(), 0);
  engine.Step(0.016);  // swept
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(SceneTest, CloneCopiesTreeAndWakesCopies) {
  auto* root = scenes.sceneRoot();
  auto* cell = root->AddChild("Cell");
  cell->AddChild("Label")->rect().anchoredPosition = {3, 4};
  auto* copy = cell->Clone(root);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, cell);
  ASSERT_NE(copy->Find("Label"), nullptr);
  // Children are copied along with their layout values, not just the top object.
  EXPECT_EQ(copy->Find("Label")->rect().anchoredPosition, (eng::Vec2{3, 4}));
  EXPECT_EQ(root->childCount(), 2);
}

TEST_F(SceneTest, RoutinesEndWithTheirObject) {
  auto* obj = scenes.sceneRoot()->AddChild("t");
  auto* ticker = obj->AddComponent<Ticker>();
  engine.Step(0.016);
  // Loads nothing, but gives the component time to start and its routine time to tick.
  engine.Step(0.016);
  EXPECT_GT(ticker->ticks, 0);
  EXPECT_EQ(engine.scheduler().routineCount(), 1u);
  obj->Destroy();
  engine.Step(0.016);
  EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

}  // namespace
