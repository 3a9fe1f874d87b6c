#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {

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
  eng::SceneManager& scenes = engine.scenes();
};

TEST_F(LifetimeTest, DestroyingAnEnabledComponentDisablesItFirstInEveryWay) {
  struct Way {
    const char* name;
    std::function<void(eng::GameObject& board, eng::Component& token)> destroy;
  };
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
      hidden->SetActive(false);
      hidden->AddComponent<Listener>("sleeper");
    });
    scenes.LoadScene("Board");
    engine.Step(0.016);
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
  EXPECT_EQ(c->disables, 1);
}

}  // namespace
