#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ScreenSlot.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "tests/support/LogCapture.h"

namespace {

// A table screen whose routine reads an event's data after a pause, as the deal does.
class Table : public eng::Component {
 public:
  static inline Table* Inst = nullptr;
  static inline std::vector<std::string> dealt;

  void Awake() override { Inst = this; }
  void OnDestroy() override {
    if (Inst == this) Inst = nullptr;
  }
  eng::Routine Deal(std::string cards) {
    co_await eng::WaitForSeconds(1);
    dealt.push_back(cards);
  }
};

TEST(ScreenSlot, ARoutineSlotRunsOnTheLiveScreenAndEndsWithIt) {
  Table::dealt.clear();  // a repeated run starts from none dealt
  SlotTable table("test");
  ScreenSlot<void(std::string)> deal{table, "Table::Deal"};
  deal.BindRoutine(&Table::Deal);
  eng::Engine engine;
  LogCapture log;

  deal("before the table");  // no screen: dropped with a line
  EXPECT_TRUE(log.Has("Table::Deal: screen not loaded, event dropped"));

  auto* screen = engine.scenes().sceneRoot()->AddChild("Table");
  screen->AddComponent<Table>();
  engine.Step(0.02);
  deal("AS KH");
  for (int i = 0; i < 60; ++i) engine.Step(0.02);
  EXPECT_EQ(Table::dealt, std::vector<std::string>{"AS KH"});

  deal("QD JC");
  engine.Step(0.02);
  screen->Destroy();  // the screen goes mid-deal: its routine goes with it
  for (int i = 0; i < 60; ++i) engine.Step(0.02);
  EXPECT_EQ(Table::dealt, std::vector<std::string>{"AS KH"});
}

TEST(ScreenSlot, ATableListsItsSlotsAndWhichAreUnbound) {
  SlotTable table("test");
  ScreenSlot<void()> open{table, "Lobby::Open"};
  ScreenSlot<bool()> ready{table, "Lobby::ready"};
  EXPECT_FALSE(table.AnyBound());
  EXPECT_FALSE(ready());  // unbound: the default result
  ready.Bind([] { return true; });
  EXPECT_TRUE(table.AnyBound());
  EXPECT_EQ(table.Unbound(), std::vector<std::string>{"Lobby::Open"});
  table.UnbindAll();
  EXPECT_EQ(table.Unbound(), (std::vector<std::string>{"Lobby::Open", "Lobby::ready"}));
}

}  // namespace
