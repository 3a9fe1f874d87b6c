// The table as a player sees it: names read whole, nothing the player needs covered or
// touching, a ringed token within the board's frame, the board shrunk on a squat screen, and
// the pictures that must not mislead (a dice before its roll, the player-count tiles).
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "ludo/match/ChatScreenController.h"
#include "ludo/match/LudoEmojiController.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoDice.h"
#include "ludo/table/LudoGS.h"
#include "ludo/table/LudoPlayer.h"
#include "ludo/table/Players.h"
#include "tests/ludo/LudoTable.h"

namespace {

using eng::Rect;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Within(const Rect& inner, const Rect& outer) {
  const float e = 0.5f;
  return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
         inner.y + inner.h <= outer.y + outer.h + e;
}

Rect Of(LudoTable& table, const std::string& path) {
  auto* object = table.app.engine.scenes().Find(path);
  EXPECT_NE(object, nullptr) << path;
  return object ? eng::ScreenRect(*object) : Rect{};
}

// The box a label's text takes, centred in its rectangle.
Rect TextBox(const eng::Text& text) {
  const Rect r = eng::ScreenRect(text.gameObject());
  const eng::Vec2 size = text.PreferredSize(text.wrap ? r.w : 0);
  return {r.x + (r.w - size.x) / 2, r.y + (r.h - size.y) / 2, size.x, size.y};
}

// Every name up to the set-up screen's 14 characters, on every panel: the text fits its place,
// which lies between the picture and the dice ground.
TEST(LudoLook, NamesReadWholeOnEveryPanel) {
  LudoTable table("blue", false);
  table.Seat(0, {0, 1, 2, 3});
  const char* names[] = {"Player 1", "Player 2", "Player 3", "Player 4", "Abcdefghijklmn", "MMMMMMMMMMMMMM",
                         "Asha Devi Rao", "W"};
  for (const char* panelName : {"P1", "P2", "P3", "P4"}) {
    auto& panel = table.panel(panelName);
    for (const char* name : names) {
      SCOPED_TRACE(std::string(panelName) + " " + name);
      panel.ShowName(name);
      const auto& label = *panel.UserName.get();
      const Rect place = eng::ScreenRect(label.gameObject());
      EXPECT_TRUE(Within(TextBox(label), place));
      EXPECT_GE(label.fontSize, Players::kNameMinSize);
      EXPECT_FALSE(Overlap(place, Of(table, std::string(panelName) + "/Avatar")));
      EXPECT_FALSE(Overlap(place, Of(table, std::string(panelName) + "/DiceBG")));
    }
  }
  for (int p = 0; p < 4; ++p) table.gm().player_list[p].get()->ShowName(names[p == 0 ? 4 : p]);
  table.Shot("LudoLook", "names");
}

// In a game on one device the own panel has no auto-play switch: its name takes the middle.
TEST(LudoLook, ALocalGamesOwnNameStandsInTheMiddleOfItsPanel) {
  LudoTable table("blue", true, 2);
  const Rect panel = Of(table, "P1"), name = Of(table, "P1/UserName");
  EXPECT_NEAR(name.y + name.h / 2, panel.y + panel.h / 2, 1);
}

// The turn arrows over the top panels' dice stay clear of the title, and the auto-play switch
// of the own panel clear of its dice ground and picture.
TEST(LudoLook, ArrowsAndTheAutoPlaySwitchTouchNothing) {
  LudoTable table("blue", false);
  table.Seat(0, {0, 1, 2, 3});
  const auto& title = *table.app.engine.scenes().Find("Title")->GetComponent<eng::Text>();
  for (const char* panel : {"P1", "P2", "P3", "P4"}) {
    table.panel(panel).ShowArrow(true);
    EXPECT_FALSE(Overlap(Of(table, std::string(panel) + "/Arrow"), TextBox(title))) << panel;
  }
  const Rect toggle = Of(table, "P1/AutoBtn");
  EXPECT_FALSE(Overlap(toggle, Of(table, "P1/DiceBG")));
  EXPECT_FALSE(Overlap(toggle, Of(table, "P1/Avatar")));
  EXPECT_TRUE(Within(toggle, Of(table, "P1")));
  table.Shot("LudoLook", "arrows");
}

// A token ringed and enlarged on any square of the track's outer rows stays within the board's
// frame, whatever the own colour turns the board to.
TEST(LudoLook, ARingedTokenOnAnEdgeSquareStaysWithinTheFrame) {
  for (const char* colour : {"blue", "green"}) {
    LudoTable table(colour, false);
    table.Seat(0, {0, 1, 2, 3});
    const Rect frame = Of(table, "BoardFrame");
    auto& token = table.token(std::string(1, static_cast<char>(std::toupper(colour[0]))) + "1");
    int edges = 0;
    for (int step = 1; step <= 51; ++step) {
      token.SetPlayerPosition(step);
      token.movement_able = true;
      token.SetPlayerRingAnimation(true);
      const Rect ring = Of(table, "Board/Tokens/" + token.gameObject().name() + "/Ring");
      const Rect image = Of(table, "Board/Tokens/" + token.gameObject().name() + "/Image");
      edges += ring.y < frame.y + 60 || ring.y + ring.h > frame.y + frame.h - 60;
      EXPECT_TRUE(Within(ring, frame)) << colour << " step " << step;
      EXPECT_TRUE(Within(image, frame)) << colour << " step " << step;
      token.SetPlayerRingAnimation(false);
    }
    EXPECT_GT(edges, 4) << "no square on an outer row was tried";
  }
}

// The chat list and the emoji picker leave the own seat panel and its dice in view, and the
// table's eight canned messages each read whole in the list.
TEST(LudoLook, ChatAndEmojiLeaveTheOwnDiceInViewAndEveryLineReads) {
  LudoTable table("blue", false);
  table.Seat(0, {0, 2});
  table.app.link.InjectResponse(MakeEnvelope("GACM", nlohmann::ordered_json::array({"Hello!", "Well played",
                                                                                     "Hurry up!", "Oops",
                                                                                     "Good luck", "Nice move",
                                                                                     "Thank you", "Bye!"})));
  table.app.Advance(0.8);
  ASSERT_EQ(ChatScreenController::Inst->chatCell.size(), 8u);
  const Rect own = Of(table, "P1");
  for (const char* part : {"ChatScreen/BG", "ChatScreen/BackToPlay", "ChatScreen/Shade"})
    EXPECT_FALSE(Overlap(Of(table, part), own)) << part;
  const Rect list = Of(table, "ChatScreen/BG/Messages");
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(Within(Of(table, "ChatScreen/BG/Messages/Viewport/Content/Message" + std::to_string(i)), list)) << i;
  table.Shot("LudoLook", "chat_list");

  ChatScreenController::Inst->Hide();
  LudoEmojiController::Inst->OnCLickEmojiBtn();
  table.app.Advance(0.3);
  EXPECT_FALSE(Overlap(Of(table, "EmojiPicker"), own));
  EXPECT_FALSE(Overlap(Of(table, "EmojiPicker"), Of(table, "P4")));
  table.Shot("LudoLook", "emoji_picker");
}

// The exit popups of the table and the lobby keep Stay on the left and Leave on the right.
TEST(LudoLook, ExitPopupsKeepTheirButtonsOnTheSameSides) {
  LudoTable table("blue", false);
  for (const char* scene : {SceneNames::LudoPlay, SceneNames::LudoDashBoard}) {
    SCOPED_TRACE(scene);
    table.app.Load(scene);
    auto* popup = table.app.engine.scenes().Find("ExitToLobby");
    ASSERT_NE(popup, nullptr);
    popup->rect().SetScale(1);
    popup->Find("BG")->rect().SetScale(1);
    EXPECT_LT(Of(table, "ExitToLobby/BG/exitNo").x, Of(table, "ExitToLobby/BG/exitYes").x);
  }
}

// The board shrinks to 0.95 with its frame on a screen less than 1.4 times as tall as wide
// (7:5 lies just below it in single precision), and keeps its size on a taller one.
TEST(LudoLook, TheBoardShrinksOnASquatScreen) {
  const struct {
    eng::Vec2 display;
    float scale;
  } cases[] = {{{1000, 1400}, 0.95f}, {{1080, 1513}, 1.0f}, {{1080, 1920}, 1.0f}, {{900, 1200}, 0.95f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.display.y);
    LudoTable table("blue", false, 4, GS::OfflineMode::Single,
                    [&c](GS&) { eng::Screen::SetDisplaySize(c.display); });
    table.app.Frame();
    eng::Screen::SetDisplaySize({});
    EXPECT_FLOAT_EQ(table.app.engine.scenes().Find("Board")->rect().scale.x, c.scale);
    EXPECT_FLOAT_EQ(table.app.engine.scenes().Find("BoardFrame")->rect().scale.x, c.scale);
  }
}

// Counts the picture's opaque pixels within `tolerance` of a colour.
int PixelsNear(const std::string& resource, int r, int g, int b, int tolerance = 24) {
  SDL_Surface* loaded = IMG_Load((std::string(TEZRO_RESOURCES) + "/" + resource + ".png").c_str());
  EXPECT_NE(loaded, nullptr) << resource;
  if (!loaded) return 0;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  int n = 0;
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) {
      const auto* px = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
      n += px[3] > 200 && std::abs(px[0] - r) <= tolerance && std::abs(px[1] - g) <= tolerance &&
           std::abs(px[2] - b) <= tolerance;
    }
  SDL_FreeSurface(rgba);
  return n;
}

// A dice that has not been rolled shows no value: the picture it shows before a roll has no
// pips (a face does), and no dice shows a face before its first roll.
TEST(LudoLook, ADiceBeforeItsRollShowsNoValue) {
  EXPECT_GT(PixelsNear("Play/dice_5", 34, 36, 52), 500);
  EXPECT_EQ(PixelsNear("Play/dice_ready", 34, 36, 52), 0);
  LudoTable table("blue", true, 2);
  for (const char* panel : {"P1", "P2", "P3", "P4"}) {
    auto* image = table.panel(panel).dice()->image();
    for (const auto& face : table.looks().dice_image)
      EXPECT_FALSE(image->enabled() && image->sprite == face) << panel;
  }
  EXPECT_EQ(table.panel("P1").dice()->image()->sprite, table.looks().ReloadDice);
  table.Shot("LudoLook", "before_the_first_roll");
}

// The two-player tile of the local set-up shows the colours two players play: blue and green.
TEST(LudoLook, TheTwoPlayerTileShowsBlueAndGreen) {
  EXPECT_GT(PixelsNear("Dashboard/2P_enable", 48, 112, 220), 200);
  EXPECT_GT(PixelsNear("Dashboard/2P_enable", 46, 170, 80), 200);
  EXPECT_EQ(PixelsNear("Dashboard/2P_enable", 222, 58, 58), 0);
}

}  // namespace
