#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/FindTarget.h"

namespace {

using eng::GameObject;

// A seat panel "P1" under a rotated board, a hidden row template before its visible copy, and a
// closed popup holding its own "P1" ahead of the board.
class FindTargetTest : public ::testing::Test {
 protected:
  FindTargetTest() {
    GameObject* root = engine.scenes().sceneRoot();
    GameObject* popup = root->AddChild("Popup");
    popup->rect().SetScale(0);
    closedDice = popup->AddChild("P1")->AddChild("Dice");
    GameObject* board = root->AddChild("Board");
    board->rect().rotation = 90;
    dice = board->AddChild("Seats")->AddChild("P1")->AddChild("Dice");
    GameObject* list = root->AddChild("List");
    rowTemplate = list->AddChild("Row");
    rowTemplate->SetActive(false);
    row = list->AddChild("Row");
    persistentRow = engine.scenes().persistentRoot()->AddChild("Row");
    onlyHidden = list->AddChild("Hint");
    onlyHidden->rect().SetScale(0);
  }
  GameObject* find(const char* what) { return eng::FindTarget(engine.scenes(), what); }

  eng::Engine engine;
  GameObject *closedDice, *dice, *rowTemplate, *row, *persistentRow, *onlyHidden;
};

TEST_F(FindTargetTest, ThePlayersObjectIsTheFirstVisibleMatchOfANameOrAPathFromAnyNamedObject) {
  struct Case {
    const char* target;
    GameObject* expected;
  };
  const Case cases[] = {
      {"P1/Dice", dice},        // past the closed popup's copy, under a deep parent
      {"Seats/P1/Dice", dice},  // a longer path from the middle of the tree
      {"Row", row},             // the visible copy, not the inactive template
      {"List/Row", row},
      {"Hint", onlyHidden},     // nothing visible: the first match all the same
  };
  for (const auto& c : cases) EXPECT_EQ(find(c.target), c.expected) << c.target;
  for (const char* none : {"", "/Dice", "P1/", "P1/Nothing", "Nothing", "Board/Dice"}) EXPECT_EQ(find(none), nullptr) << none;
}

TEST_F(FindTargetTest, SceneObjectsComeBeforePersistentOnesUnlessOnlyTheseAreVisible) {
  EXPECT_EQ(find("Row"), row);
  row->rect().SetScale(0);
  EXPECT_EQ(find("Row"), persistentRow);
  row->Destroy();
  rowTemplate->Destroy();
  persistentRow->SetActive(false);
  EXPECT_EQ(find("Row"), persistentRow);
}

}  // namespace
