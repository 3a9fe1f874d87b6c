/*
 * Registers a builder under a path, instantiates it twice below one parent and checks that each
 * copy is whole and separate. It then checks that an unknown path or a null parent yields null and
 * adds nothing.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

class Woken : public eng::Component {
 public:
  // The builder adds this component before the Amount child, so the flag is true only if waking
  // waits until the builder has finished.
  void Awake() override { sawText = gameObject().GetChild(0) != nullptr; }
  bool sawText = false;
};

TEST(Prefabs, InstantiateBuildsAFreshCopyByPathUnderItsParent) {
  eng::Engine engine;
  engine.prefabs().Register("TeenPatti/chip", [](eng::GameObject& chip) {
    chip.rect().sizeDelta = {40, 40};
    chip.AddComponent<eng::Image>("TeenPatti/chip");
    chip.AddComponent<Woken>();
    chip.AddChild("Amount")->AddComponent<eng::Text>("0");
  });
  auto* ui = engine.scenes().sceneRoot()->AddChild("UI");
  auto* first = engine.prefabs().Instantiate("TeenPatti/chip", ui);
  auto* second = engine.prefabs().Instantiate("TeenPatti/chip", ui);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->name(), "chip");
  EXPECT_EQ(first->parent(), ui);
  EXPECT_EQ(first->rect().sizeDelta, (eng::Vec2{40, 40}));
  EXPECT_TRUE(first->GetComponent<Woken>()->sawText);  // woke once whole, in the scene
  // Writing to one copy and reading the other shows that they share no text.
  first->GetChild(0)->GetComponent<eng::Text>()->text = "1.5K";
  EXPECT_EQ(second->GetChild(0)->GetComponent<eng::Text>()->text, "0");

  eng::Log::Capture(true);
  EXPECT_EQ(engine.prefabs().Instantiate("TeenPatti/nothing", ui), nullptr);
  EXPECT_EQ(engine.prefabs().Instantiate("TeenPatti/chip", nullptr), nullptr);
  std::string log = eng::Log::Captured();
  eng::Log::Capture(false);
  EXPECT_NE(log.find("prefab \"TeenPatti/nothing\" is not registered"), std::string::npos) << log;
  // Still the two copies made above: neither refused call left a child behind.
  EXPECT_EQ(ui->childCount(), 2);
}

}  // namespace
