// The local referee on "LudoPlay": games played to the end with seeded dice, the turn passing,
// the local dice draw and the mended faults.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/protocol/LudoHandlers.h"
#include "ludo/referee/OfflinePlaying.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoBoxProperty.h"
#include "ludo/table/LudoDice.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoPlayer.h"
#include "ludo/table/Players.h"
#include "ludo/table/LudoTableContext.h"
#include "ludo/table/LudoReferee.h"
#include "tests/ludo/LudoTable.h"

namespace {

const char* const kPanel[4] = {"P1", "P2", "P3", "P4"};

OfflinePlaying& Referee() { return dynamic_cast<OfflinePlaying&>(*LudoTableContext::Live()->referee()); }

// The first turn's value was drawn by the scene's own source: forget any six it counted.
void ForgetSixes() {
  for (auto* y : LudoMatchController::Inst->yards()) y->numberofturn = 0;
}

void Seeded(unsigned seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  Referee().random = [engine](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(*engine); };
  ForgetSixes();
}

// Draws that come from a list (1 to 6 each), then from a seeded source.
void Scripted(std::deque<int> values) {
  auto list = std::make_shared<std::deque<int>>(std::move(values));
  auto engine = std::make_shared<std::mt19937>(7);
  Referee().random = [list, engine](int lo, int hi) {
    if (list->empty()) return std::uniform_int_distribution<int>(lo, hi)(*engine);
    int v = list->front();
    list->pop_front();
    return v;
  };
  ForgetSixes();
}

// Plays as the people at the device would: roll the active dice, tap the first ringed token.
// Returns the seats in the order their turns started.
std::vector<int> PlayUntilDecided(LudoTable& table, int maxFrames = 60000) {
  std::vector<int> turns;
  int lastStep = -1;
  for (int f = 0; f < maxFrames && !Referee().winnerDeclare; ++f) {
    auto& mc = table.mc();
    if (mc.gamePlaystep == GamePlay::RollDice && lastStep != static_cast<int>(GamePlay::RollDice)) {
      turns.push_back(mc.ActivePlayer);
      table.app.Tap(std::string(kPanel[mc.ActivePlayer]) + "/Dice");
    } else if (mc.gamePlaystep == GamePlay::PlayerMovement) {
      // The first ringed token a finger can reach (a token on top of another takes the tap).
      bool tapped = false;
      for (auto* y : mc.yards())
        if (y->movemnt_type == MovementType::Move)
          for (auto& ref : y->All_player)
            if (auto* t = ref.get(); t && t->movement_able && !tapped)
              tapped = table.app.Tap("Board/Tokens/" + t->gameObject().name());
    }
    lastStep = static_cast<int>(mc.gamePlaystep);
    table.app.Frame();
  }
  return turns;
}

// Brings every token of the seated colours near its end, so that a game ends in a few turns.
void NearTheEnd(LudoTable& table, const std::vector<std::string>& colours) {
  for (const auto& c : colours) {
    int k = 0;
    for (auto& ref : table.yard(c).All_player) ref.get()->SetPlayerPosition(50 + 2 * k++);
  }
}

std::string Place(LudoTable& table, const char* panel) {
  auto* place = table.app.engine.scenes().Find(std::string(panel) + "/Place");
  return place && !place->rect().hidden() ? place->GetComponent<eng::Text>()->text : "";
}

TEST(OfflinePlaying, GamesOfTwoThreeAndFourPlayToTheFinishingOrder) {
  struct Case {
    int players;
    std::vector<std::string> colours;
    std::vector<const char*> panels;
  };
  const Case cases[] = {{2, {"blue", "green"}, {"P1", "P3"}},
                        {3, {"blue", "red", "green"}, {"P1", "P2", "P3"}},
                        {4, {"blue", "red", "green", "yellow"}, {"P1", "P2", "P3", "P4"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.players);
    LudoTable table("blue", true, c.players);
    ASSERT_NE(dynamic_cast<OfflinePlaying*>(LudoTableContext::Live()->referee()), nullptr);
    Seeded(100 + c.players);
    NearTheEnd(table, c.colours);
    Referee().SetUTS(0);
    auto turns = PlayUntilDecided(table);
    ASSERT_TRUE(Referee().winnerDeclare);
    const auto& d = table.app.gs->offlinedata;
    std::vector<std::string> order = {d.FirstWinner, d.SecondWinner};
    if (c.players >= 3) order.push_back(d.ThirdWinner);
    if (c.players == 4) order.push_back(d.FourthWinner);
    // Every player has one place, and the places on the panels agree with the record.
    std::vector<std::string> names;
    for (int s = 0; s < 4; ++s)
      if (std::find(c.panels.begin(), c.panels.end(), std::string(kPanel[s])) != c.panels.end())
        names.push_back(Referee().SeatName(s));
    EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), names.begin(), names.end()));
    int crowns = 0;
    for (std::size_t i = 0; i < c.colours.size(); ++i) {
      auto& yard = table.yard(c.colours[i]);
      const bool crowned = !yard.WinnerCrown.get()->rect().hidden();
      crowns += crowned;
      EXPECT_EQ(crowned, yard.playerrank != 0);
      const std::string place = Place(table, table.gm().GetPlayerSetIndex(yard.player)->gameObject().name().c_str());
      const std::string expected = yard.playerrank ? std::to_string(yard.playerrank) : std::to_string(c.players);
      EXPECT_EQ(place.substr(0, 1), expected);
      EXPECT_EQ(order[std::stoi(expected) - 1], Referee().SeatName(yard.player));
    }
    EXPECT_EQ(crowns, c.players - 1);
    table.Shot("OfflinePlaying", "finished_" + std::to_string(c.players));
    // Unused yards never took a turn.
    for (int seat : turns) EXPECT_NE(table.gm().GetPlayerSetIndex(seat)->PlayerHome.get()->player, -1);
    if (c.players == 2) {
      for (int seat : turns) EXPECT_TRUE(seat == 0 || seat == 2);
    }
  }
}

// Three players in blue, green and yellow: the seats of those colours play, in seat order, each
// under its own name; red's seat stays empty.
TEST(OfflinePlaying, ThreePlayersPlayTheColoursTheyPicked) {
  LudoTable table("blue", true, 3, GS::OfflineMode::Single, [](GS& gs) {
    gs.offlinedata.seats = {0, 2, 3};
    gs.offlinedata.ThreeplayerName = "Bilal";
    gs.offlinedata.FourplayerName = "Chen";
  });
  EXPECT_EQ(table.yard("blue").player, 0);
  EXPECT_EQ(table.yard("red").player, -1);
  EXPECT_EQ(table.yard("green").player, 2);
  EXPECT_EQ(table.yard("yellow").player, 3);
  EXPECT_EQ(table.panel("P3").UserName.get()->text, "Bilal");
  EXPECT_EQ(table.panel("P4").UserName.get()->text, "Chen");
  EXPECT_TRUE(table.panel("P2").PlayerHome.get()->PlayerProfile.get()->rect().hidden());
  EXPECT_EQ(Referee().NextSeat(0), 2);
  EXPECT_EQ(Referee().NextSeat(2), 3);
  EXPECT_EQ(Referee().NextSeat(3), 0);
  Seeded(9);
  NearTheEnd(table, {"blue", "green", "yellow"});
  Referee().SetUTS(0);
  for (int seat : PlayUntilDecided(table)) EXPECT_NE(seat, 1);
  ASSERT_TRUE(Referee().winnerDeclare);
  const auto& d = table.app.gs->offlinedata;
  std::vector<std::string> order = {d.FirstWinner, d.SecondWinner, d.ThirdWinner};
  const std::vector<std::string> names = {"Asha", "Bilal", "Chen"};
  EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), names.begin(), names.end()));
  table.Shot("OfflinePlaying", "three_players_picked_colours");
}

TEST(OfflinePlaying, TeamUpEndsWhenBothPartnersAreHome) {
  LudoTable table("blue", true, 4, GS::OfflineMode::Teamup);
  Seeded(5);
  NearTheEnd(table, {"blue", "red", "green", "yellow"});
  Referee().SetUTS(0);
  PlayUntilDecided(table);
  ASSERT_TRUE(Referee().winnerDeclare);
  // One team won: both its colours crowned with "Win", neither of the other two.
  const bool blueGreen = table.yard("blue").teamUPWin && table.yard("green").teamUPWin;
  const bool redYellow = table.yard("red").teamUPWin && table.yard("yellow").teamUPWin;
  EXPECT_NE(blueGreen, redYellow);
  for (const char* c : {"blue", "red", "green", "yellow"}) {
    auto& yard = table.yard(c);
    const bool winner = blueGreen == (std::string(c) == "blue" || std::string(c) == "green");
    EXPECT_EQ(!yard.WinnerCrown.get()->rect().hidden(), winner) << c;
    if (winner) {
      EXPECT_EQ(yard.WinnerNumber.get()->text, "Win");
    }
  }
}

// A roll that moves nothing (a third six, or no token that can move) stays on the dice for the
// players to read, 1.4 s after the roll has stopped, before the next seat plays.
TEST(OfflinePlaying, ARollThatMovesNothingStaysInViewBeforeTheTurnPasses) {
  const struct {
    const char* name;
    std::deque<int> draws;
    int sixesFirst;
    const char* face;
  } cases[] = {
      {"the third six", {6, 6, 6}, 2, "Play/dice_6"},
      {"a three with every token in the base", {2, 3}, 0, "Play/dice_3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LudoTable table("blue", true, 4);
    if (c.sixesFirst) table.token("B1").SetPlayerPosition(3);
    Scripted(c.draws);
    Referee().SetUTS(0);
    for (int six = 0; six < c.sixesFirst; ++six) {
      ASSERT_EQ(table.mc().ActivePlayer, 0);
      table.app.Tap("P1/Dice");
      table.app.Advance(0.35);
      if (table.mc().gamePlaystep == GamePlay::PlayerMovement) table.app.Tap("Board/Tokens/B1");
      table.app.Advance(3.0);
    }
    ASSERT_EQ(table.mc().ActivePlayer, 0);
    const int before = table.token("B1").MovementStep;
    table.app.Tap("P1/Dice");
    table.app.Advance(0.34);  // the roll has stopped on its face
    table.app.Advance(1.36);
    EXPECT_EQ(table.mc().ActivePlayer, 0);
    EXPECT_EQ(table.panel("P1").dice()->image()->sprite, c.face);
    EXPECT_TRUE(table.panel("P1").dice()->image()->enabled());
    table.app.Advance(0.1);
    EXPECT_EQ(table.mc().ActivePlayer, 1);
    EXPECT_EQ(table.token("B1").MovementStep, before);
  }
}

TEST(OfflinePlaying, TheLastTokenHomePassesEvenAfterASix) {
  LudoTable table("blue", true, 4);
  for (int k = 1; k <= 3; ++k) table.token("B" + std::to_string(k)).SetPlayerPosition(57);
  table.token("B4").SetPlayerPosition(51);
  Scripted({6});
  Referee().SetUTS(0);
  table.app.Tap("P1/Dice");
  table.app.Advance(4.0);
  EXPECT_EQ(table.yard("blue").playerrank, 1);
  EXPECT_EQ(table.app.gs->offlinedata.FirstWinner, "Asha");
  EXPECT_EQ(table.mc().ActivePlayer, 1);
}

TEST(OfflinePlaying, TheLocalDrawAvoidsLandingOnAnOwnToken) {
  struct Case {
    const char* name;
    std::vector<int> steps;  // of B1.. (others in the base)
    int drawn, value;
  };
  const Case cases[] = {
      {"5 and 8, a three collides: the smallest free value", {5, 8}, 3, 1},
      {"5 and 6, a one collides, so does the next one: two", {5, 6}, 1, 2},
      {"4 from 5 onto an own token on the Star square 9: the draw stands", {5, 9}, 4, 4},
      {"no collision: the draw stands", {5, 20}, 4, 4},
      {"every face collides: the draw stands", {2, 3, 6, 8}, 1, 1},
  };
  LudoTable table("blue", true, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int k = 1; k <= 4; ++k) {
      int step = k <= static_cast<int>(c.steps.size()) ? c.steps[k - 1] : 0;
      table.token("B" + std::to_string(k)).SetPlayerPosition(step);
    }
    table.mc().ActivePlayer = 0;
    Scripted({c.drawn});
    EXPECT_EQ(Referee().setDiceNumber(), c.value);
  }
}

TEST(OfflinePlaying, WithAllTokensInTheBaseASixComesSevenTimesInTwelve) {
  LudoTable table("blue", true, 2);
  table.mc().ActivePlayer = 0;
  Seeded(42);
  const int draws = 24000;
  int sixes = 0;
  for (int i = 0; i < draws; ++i) sixes += Referee().setDiceNumber() == 6;
  EXPECT_NEAR(static_cast<double>(sixes) / draws, 7.0 / 12.0, 0.01);
}

TEST(OfflinePlaying, ALocalGameIgnoresTableEventsAndAStaleThirdSix) {
  // Set by an earlier online table; the local game's taps still work.
  LudoTable table("blue", true, 2, GS::OfflineMode::Single, [](GS& gs) { gs.IsThirdSix = true; });
  EXPECT_FALSE(table.app.gs->IsThirdSix);
  // The two unused yards hold no seat.
  EXPECT_EQ(table.yard("red").player, -1);
  EXPECT_EQ(table.yard("yellow").player, -1);
  EXPECT_EQ(Referee().NextSeat(0), 2);
  EXPECT_EQ(Referee().NextSeat(1), -1);
  // "TUT" and "LT" from a server do nothing here.
  table.app.Tap("P1/Dice");
  LudoHandlers::screens.LudoMatchController.RESET_turn();
  LudoHandlers::screens.LudoMatchController.RemovePlayerWhenDisconnect(0);
  EXPECT_EQ(table.mc().gamePlaystep, GamePlay::PlayerMovement);
  EXPECT_EQ(table.yard("blue").All_player.size(), 4u);
}

}  // namespace
