// The rules of the table on a loaded "LudoPlay": movable tokens and the automatic pick, the
// capture test, the seat map, the snapshot restore, the walks and the dice; and an online turn
// played through the fake link with every request checked as its exact text.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/HomeBlast.h"
#include "ludo/table/LudoBoardController.h"
#include "ludo/table/LudoBoxProperty.h"
#include "ludo/table/LudoDice.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoPlayer.h"
#include "ludo/table/Players.h"
#include "tests/ludo/LudoTable.h"
#include "tests/support/FrameStepper.h"

namespace {

using Requests = std::vector<std::string>;

// An online table of four seen from seat 0 playing red: P1 red (seat 0), P2 green (1),
// P3 yellow (2), P4 blue (3).
class LudoRules : public ::testing::Test {
 protected:
  LudoRules() : table("red", false) { table.Seat(0, {0, 1, 2, 3}); }

  void place(const std::string& name, int step) { table.token(name).SetPlayerPosition(step); }
  // A move of `dice` steps shown from `from`, played on for `seconds`.
  void walk(const std::string& name, int from, int dice, double seconds) {
    place(name, from);
    table.mc().LastDiceNumber = dice;
    table.token(name).StartMoveAnim();
    table.app.Advance(seconds);
  }
  // The own turn as the turn-start reader arms it, with the value the server fixed.
  void ownTurn(int dice) {
    auto& mc = table.mc();
    mc.Receive_tstResetTurn();
    mc.ActivePlayer = 0;
    mc.dicenumber = dice;
    mc.PlayerTurnStart(0);
    mc.gamePlaystep = GamePlay::RollDice;
    table.panel("P1").dice()->myTurn = true;
    table.app.gs->UserTurn = true;
    table.app.link.ClearSent();
  }
  // The server's roll answer: the roll shows, then the engine works out the moves.
  void rollShown() {
    table.panel("P1").dice()->ReceiveRollDice(false);
    table.app.Advance(0.4);
  }
  std::vector<bool> movable(const std::string& colourLetter) {
    std::vector<bool> out;
    for (int k = 1; k <= 4; ++k) out.push_back(table.token(colourLetter + std::to_string(k)).movement_able);
    return out;
  }

  LudoTable table;
};

TEST_F(LudoRules, MovableTokensAndTheAutomaticPick) {
  // A six with all four in the base: all movable, all on one step, so token 1 goes by itself.
  ownTurn(6);
  rollShown();
  EXPECT_EQ(movable("R"), (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(table.app.Requests(), (Requests{R"({"en":"MUK","data":{"wk":false,"dv":6,"kukari":0}})"}));

  // A three with tokens on 55 and 56 and two in the base: nothing can move, nothing is sent.
  place("R1", 55);
  place("R2", 56);
  ownTurn(3);
  rollShown();
  EXPECT_EQ(movable("R"), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(table.app.Requests().empty());
  EXPECT_EQ(table.yard("red").movemnt_type, MovementType::None);

  // Tokens on 10 and 20 with a four: two choices on different steps, so the rings show.
  place("R1", 10);
  place("R2", 20);
  ownTurn(4);
  rollShown();
  EXPECT_EQ(movable("R"), (std::vector<bool>{true, true, false, false}));
  EXPECT_TRUE(table.app.Requests().empty());
  EXPECT_EQ(table.yard("red").movemnt_type, MovementType::Move);
  EXPECT_TRUE(table.token("R1").Ring.get()->gameObject().activeSelf());
  EXPECT_FALSE(table.token("R3").Ring.get()->gameObject().activeSelf());
}

TEST_F(LudoRules, CaptureTestByStepSquareAndSeat) {
  // Red's step 8 is green's step 47 (green starts 13 squares further on).
  struct Case {
    const char* name;
    int mover, dice, victim;
    bool hit;
  };
  const Case cases[] = {
      {"lands on the opponent", 5, 3, 47, true},
      {"leaving the base never captures", 0, 6, 48, false},
      {"no capture on a Star square", 6, 3, 48, false},
      {"an opponent on its own first square is safe", 11, 3, 1, false},
      {"a token in its home column is not involved", 5, 3, 53, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    place("R1", c.mover);
    place("G1", c.victim);
    table.mc().dicenumber = c.dice;
    EXPECT_EQ(table.gm().CanKill(&table.token("R1")), c.hit);
  }
  // Two victims on the landing square: both listed in token order, the fields hold the second.
  place("R1", 5);
  place("G1", 47);
  place("G3", 47);
  table.mc().dicenumber = 3;
  ASSERT_TRUE(table.gm().CanKill(&table.token("R1")));
  EXPECT_EQ(table.gm().KillDataAll.dump(), R"([{"osi":1,"okukari":0},{"osi":1,"okukari":2}])");
  EXPECT_EQ(table.gm().KILL_Player_Index, 1);
  EXPECT_EQ(table.gm().KILL_Kukari_Index, 2);
}

TEST_F(LudoRules, SeatMapFromTheOwnSeat) {
  table.gm().SetPlayerSeatIndex(2);
  std::vector<int> seats;
  for (auto& p : table.gm().player_list) seats.push_back(p.get()->SeatIndex);
  EXPECT_EQ(seats, (std::vector<int>{2, 3, 0, 1}));
  EXPECT_EQ(table.gm().GetPlayerSetIndex(0), &table.panel("P3"));
  EXPECT_EQ(table.gm().GetPlayerSetIndex(7), nullptr);
}

TEST_F(LudoRules, SnapshotRestorePutsTokensOnTheirStepsAndSkipsWhatIsNotThere) {
  using Player = TableEventReader::Player;
  auto seat = [](int si, std::optional<std::vector<int>> steps) {
    Player p;
    p.seat = si;
    p.steps = std::move(steps);
    return p;
  };
  table.mc().RemovePlayerWhenDisconnect(3);  // blue left: its yard is empty
  const std::vector<Player> snapshot = {seat(1, std::vector<int>{-1, 4, 56, -1}), seat(2, std::vector<int>{56, -1, 0}),
                                        seat(0, std::nullopt), seat(3, std::vector<int>{1, 2, 3, 4})};
  table.mc().SetBoardDataWhenTimeStart(snapshot, 0);
  auto steps = [&](char c) {
    std::vector<int> out;
    for (int k = 1; k <= 4; ++k) out.push_back(table.token(std::string(1, c) + std::to_string(k)).MovementStep);
    return out;
  };
  EXPECT_EQ(steps('G'), (std::vector<int>{0, 5, 57, 0}));
  EXPECT_EQ(steps('Y'), (std::vector<int>{57, 0, 1, 0}));  // fewer values than tokens: the rest stay
  EXPECT_EQ(table.yard("blue").All_player.size(), 0u);
  EXPECT_EQ(table.app.engine.scenes().Find("Board/Tokens/B1"), nullptr);
  // Token 2 of green stands on its square, laid out there.
  auto* square = table.yard("green").PathSquare(5);
  ASSERT_EQ(square->PlayerAdd.size(), 1u);
  EXPECT_EQ(square->PlayerAdd[0].get(), &table.token("G2"));
}

TEST_F(LudoRules, WalksOutOfTheBaseIntoTheDestinationAndBackHome) {
  // Base with a six: one step onto path square 1.
  walk("R1", 0, 6, 1.0);
  EXPECT_EQ(table.token("R1").movestepNo, 1);
  EXPECT_EQ(table.token("R1").MovementStep, 1);
  EXPECT_EQ(table.yard("red").PathSquare(1)->PlayerAdd.size(), 1u);

  // 51 + 6 = 57: the Destination, with the home effect of the colour.
  walk("R2", 51, 6, 3.0);
  EXPECT_EQ(table.token("R2").MovementStep, 57);
  EXPECT_EQ(table.app.engine.scenes().Find("Board/DestinationBlast")->GetComponent<HomeBlast>()->lastState, "RedHome");
  EXPECT_EQ(table.yard("red").PathSquare(57)->PlayerAdd[0].get(), &table.token("R2"));

  // Captured at 10: back over the squares one beyond, 10 ... 1, to the base spot.
  place("G1", 10);
  auto& yard = table.yard("green");
  std::vector<int> seen;
  table.token("G1").StarGoAnim();
  for (int i = 0; i < 200 && table.token("G1").walks() > 0; ++i) {
    seen.push_back(table.token("G1").MovementStep);
    table.app.Frame();
  }
  EXPECT_EQ(seen.front(), 10);
  EXPECT_EQ(table.token("G1").MovementStep, 0);
  EXPECT_EQ(yard.BaseSquare(1)->PlayerAdd.size(), 1u);
  EXPECT_NEAR(table.token("G1").position().x, yard.BaseSquare(1)->position.x, 1e-3);
  EXPECT_NEAR(table.token("G1").position().y, yard.BaseSquare(1)->position.y, 1e-3);
}

TEST_F(LudoRules, BrokenMovesAndValuesFromTheWireEndSafely) {
  // A move of no steps rejoins the square it left.
  walk("R1", 12, 0, 0.1);
  EXPECT_EQ(table.token("R1").MovementStep, 12);
  EXPECT_EQ(table.yard("red").PathSquare(12)->PlayerAdd.size(), 1u);
  // A capture of a token at the path's end walks from the last square, not past the path.
  place("G2", 57);
  table.token("G2").StarGoAnim();
  table.app.Advance(3.0);
  EXPECT_EQ(table.token("G2").MovementStep, 0);
  // A dice value without a face keeps the picture.
  auto& dice = *table.panel("P1").dice();
  dice.image()->sprite = "Play/dice_4";
  table.mc().dicenumber = 9;
  dice.SEtFinalDicecount();
  EXPECT_EQ(dice.image()->sprite, "Play/dice_4");
  // A footprint outlives the token that left it by no more than its time.
  walk("Y1", 3, 2, 0.3);
  table.token("Y1").gameObject().Destroy();
  table.app.Advance(0.6);
  std::vector<eng::GameObject*> prints;
  for (auto* sq : {table.yard("yellow").PathSquare(4), table.yard("yellow").PathSquare(5)})
    if (auto* f = sq->gameObject().Find("FootPrint")) prints.push_back(f);
  EXPECT_TRUE(prints.empty());
}

TEST_F(LudoRules, DiceShowsTwelveRollFramesInThreeTenthsAndEndsOnTheValue) {
  FrameStepper fine(table.app.engine, table.app.clock, 0.005);
  auto& dice = *table.panel("P3").dice();
  auto* image = dice.image();
  table.mc().ActivePlayer = 2;
  table.mc().dicenumber = 5;
  dice.ReceiveRollDice(false);
  int frames = 1;
  std::string last = image->sprite;
  while (dice.rolling()) {
    fine.Frame();
    if (image->sprite != last && image->sprite.rfind("Play/dice_roll_", 0) == 0) ++frames;
    last = image->sprite;
  }
  EXPECT_EQ(frames, 12);
  EXPECT_EQ(image->sprite, "Play/dice_5");
}

TEST_F(LudoRules, AnOnlineTurnThroughTheLink) {
  place("R1", 5);
  place("R2", 20);
  place("G1", 47);
  ownTurn(3);
  ASSERT_TRUE(table.app.Tap("P1/Dice"));
  EXPECT_EQ(table.app.Requests(), (Requests{R"({"en":"RC","data":{"si":0,"tbid":"tb-1"}})"}));
  EXPECT_FALSE(table.app.Tap("P1/Dice") && table.app.Requests().size() > 1);  // a second tap sends nothing
  table.app.link.ClearSent();
  rollShown();
  EXPECT_TRUE(table.app.Requests().empty());  // two choices: the player taps
  ASSERT_TRUE(table.app.Tap("Board/Tokens/R1"));
  EXPECT_EQ(table.app.Requests(),
            (Requests{R"({"en":"MUK","data":{"wk":true,"kukari":0,"dv":3,"kill":[{"osi":1,"okukari":0}]}})"}));

  ownTurn(4);
  table.app.Tap("P1/Dice");
  rollShown();
  table.app.link.ClearSent();
  ASSERT_TRUE(table.app.Tap("Board/Tokens/R2"));
  EXPECT_EQ(table.app.Requests(), (Requests{R"({"en":"MUK","data":{"wk":false,"dv":4,"kukari":1}})"}));
}

TEST_F(LudoRules, AutoPlayRollsOneSecondAfterTheTurnStartsAndOnlyOnce) {
  table.app.Tap("P1/AutoBtn");
  EXPECT_EQ(table.app.Requests(), (Requests{R"({"en":"UADR","data":{"isAuto":true}})"}));
  ASSERT_TRUE(table.mc().AutoTurn);
  ownTurn(2);
  table.app.Advance(0.98);
  EXPECT_TRUE(table.app.Requests().empty());
  table.app.Advance(0.02);
  EXPECT_EQ(table.app.Requests(), (Requests{R"({"en":"RC","data":{"si":0,"tbid":"tb-1"}})"}));
  // Tapped first: the auto roll finds the step moved on and sends nothing more.
  ownTurn(2);
  table.app.Tap("P1/Dice");
  table.app.Advance(1.2);
  EXPECT_EQ(table.app.Requests().size(), 1u);
  // Off again: nothing is rolled for the player.
  table.app.Tap("P1/AutoBtn");
  ownTurn(2);
  table.app.Advance(1.2);
  EXPECT_EQ(table.app.Requests(), (Requests{}));
  EXPECT_FALSE(table.mc().AutoTurn);
}

// Switched on while the own dice waits for its roll, auto-play rolls that turn a second later;
// switched on after the roll it has nothing to roll.
TEST_F(LudoRules, AutoPlaySwitchedOnDuringTheOwnTurnRollsThatTurn) {
  ownTurn(3);
  table.app.Advance(1.5);
  table.app.Tap("P1/AutoBtn");
  EXPECT_EQ(table.app.Requests(), (Requests{R"({"en":"UADR","data":{"isAuto":true}})"}));
  table.app.link.ClearSent();
  table.app.Advance(0.98);
  EXPECT_TRUE(table.app.Requests().empty());
  table.app.Advance(0.04);
  EXPECT_EQ(table.app.Requests(), (Requests{R"({"en":"RC","data":{"si":0,"tbid":"tb-1"}})"}));

  table.app.Tap("P1/AutoBtn");
  ownTurn(3);
  table.app.Tap("P1/Dice");
  table.app.Tap("P1/AutoBtn");
  table.app.link.ClearSent();
  table.app.Advance(1.2);
  EXPECT_TRUE(table.app.Requests().empty());
}

}  // namespace
