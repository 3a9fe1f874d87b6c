#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoDice.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoPlayer.h"
#include "ludo/table/Players.h"
#include "tests/ludo/LudoTable.h"

namespace {

// A table some way into a game: tokens on the track, in a home column and on the Destination,
// two tokens sharing a square, a ring, a rolling die and a turn timer part run.
TEST(LudoPlayScreen, MidGameScreenshotsForEachOwnColour) {
  for (const char* colour : {"blue", "red", "green", "yellow"}) {
    LudoTable table(colour, false);
    table.Seat(0, {0, 1, 2, 3});
    const char* names[] = {"Asha", "Ravi", "Meera", "Kabir"};
    for (int p = 0; p < 4; ++p) table.gm().player_list[p].get()->UserName.get()->text = names[p];
    auto letter = [&](int panel) {
      return std::string(1, static_cast<char>(std::toupper(table.gm().player_list[panel].get()->tokenColor[0])));
    };
    const std::string own = letter(0), next = letter(1), across = letter(2), last = letter(3);
    table.token(own + "1").SetPlayerPosition(8);
    table.token(own + "2").SetPlayerPosition(54);
    table.token(own + "3").SetPlayerPosition(57);
    table.token(next + "1").SetPlayerPosition(17);
    table.token(across + "1").SetPlayerPosition(4);  // on the square of next's step 17
    table.token(across + "2").SetPlayerPosition(20);
    table.token(last + "1").SetPlayerPosition(45);
    table.token(own + "1").movement_able = true;
    table.token(own + "1").SetPlayerRingAnimation(true);
    table.mc().WhenTimerStarted(13, 0);
    table.mc().dicenumber = 4;
    auto& dice = *table.panel("P1").dice();
    dice.image()->SetEnabled(true);
    dice.ReceiveRollDice(false);
    table.app.Advance(0.1);
    EXPECT_TRUE(dice.rolling());
    const auto path = table.Shot("LudoPlayScreen", std::string("midgame_") + colour);
    EXPECT_TRUE(std::filesystem::exists(path));
  }
}

}  // namespace
