// The frame of the match screen: exit popup and back key, the result screens, chat and emoji.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/EventEnvelope.h"
#include "core/SceneNames.h"
#include "core/SocketHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/match/ChatScreenController.h"
#include "ludo/match/LudoEmojiController.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/Players.h"
#include "tests/ludo/LudoTable.h"
#include "tests/support/LogCapture.h"

namespace {

using Json = nlohmann::ordered_json;
using Requests = std::vector<std::string>;

// Drives the match screen of a server-run table from outside: tests tap buttons by scene path,
// feed in server messages through send(), move simulated time with Advance(), then read the scene
// and the requests that went out. gtest builds a new fixture for each test, so no popup, chat list
// or picker carries over from one test to the next. Inside a test the order matters, because
// popups, the chat fill and the bubbles change with time, and request checks count from the last
// ClearSent().
class MatchFrame : public ::testing::Test {
 protected:
  MatchFrame() : table("red", false) {
    table.app.gs->userinfo.ID = "u-asha";
    // This id comes back as "t_id" in the chat and emoji requests that the tests compare as whole
    // strings.
    table.app.gs->gameinfo.tabelId = "tb-1";
    table.Seat(0, {0, 1, 2, 3});
    // Must stay last: the exit test expects exactly one request in total, so anything sent during
    // setup has to be dropped here.
    table.app.link.ClearSent();
  }
  // Takes the path of a real answer: the envelope enters at the link and a frame runs before
  // returning, so callers can check the scene straight away.
  void send(const std::string& en, const Json& data) {
    table.app.link.InjectResponse(MakeEnvelope(en, data));
    table.app.step.Settle([] { return true; });
    table.app.Frame();
  }
  eng::GameObject* find(const std::string& path) { return table.app.engine.scenes().Find(path); }
  // A missing object counts as not shown, so a mistyped path would satisfy an EXPECT_FALSE.
  // Callers that use find() directly have no such guard and need the path to exist.
  bool shown(const std::string& path) {
    auto* o = find(path);
    return o && !o->rect().hidden();
  }
  void back() { table.app.engine.events().backPressed.Raise(); }

  LudoTable table;
};

TEST_F(MatchFrame, ExitPopupByButtonAndBackKeyAndTheWayBackToTheLobby) {
  back();
  EXPECT_TRUE(shown("ExitToLobby"));
  table.app.Advance(0.6);
  back();  // already open: nothing
  EXPECT_TRUE(shown("ExitToLobby"));
  ASSERT_TRUE(table.app.Tap("ExitToLobby/BG/exitNo"));
  // Brackets the closing time: the popup is still there at 0.28 s and gone by 0.32 s.
  table.app.Advance(0.28);
  EXPECT_TRUE(shown("ExitToLobby"));
  table.app.Advance(0.04);
  EXPECT_FALSE(shown("ExitToLobby"));
  back();
  EXPECT_TRUE(shown("ExitToLobby"));
  table.app.Advance(0.6);
  ASSERT_TRUE(table.app.Tap("ExitToLobby/BG/exitYes"));
  EXPECT_EQ(table.app.Requests().size(), 1u);
  // rfind with position 0 is a starts-with test, so only the event name is fixed here and the data
  // may vary.
  EXPECT_EQ(table.app.Requests()[0].rfind(R"({"en":"LT",)", 0), 0u);
  // No server answer is fed in between, so the lobby has to load without waiting for a reply to
  // "LT".
  table.app.Advance(0.4);
  EXPECT_EQ(table.app.Scene(), SceneNames::LudoDashBoard);
}

TEST_F(MatchFrame, ResultScreensByTheOwnEntry) {
  // The own entry (seat 0) stands last, after an empty object and the winner's entry. Choosing by
  // position would give rank 1 and 900 coins instead of rank 2 and 150.
  send("WD", {{"pi", Json::array({Json::object(), {{"si", 1}, {"status", "firstwinner"}, {"chips", "900"}},
                                   {{"si", 0}, {"status", "secondwinner"}, {"chips", "150"}}})}});
  EXPECT_TRUE(shown("WinningScreen"));
  EXPECT_FALSE(shown("LoseScreen"));
  EXPECT_EQ(find("WinningScreen/BG/rank")->GetComponent<eng::Text>()->text, "RANK : 2");
  EXPECT_EQ(find("WinningScreen/BG/Coins")->GetChild(1)->GetComponent<eng::Text>()->text, "You win 150 coins");
  // Second place counts as a win too; the flag is not kept for "firstwinner" alone.
  EXPECT_TRUE(table.gm().isWinner);
  table.app.Advance(0.6);
  table.Shot("MatchFrame", "win");
  // Puts the first result away by hand, so that the losing result is tried on the same table.
  find("WinningScreen")->rect().SetScale(0);
  send("WD", {{"pi", Json::array({{{"si", 0}, {"status", "loser"}, {"chips", "0"}}})}});
  EXPECT_TRUE(shown("LoseScreen"));
  table.app.Advance(0.6);
  table.Shot("MatchFrame", "lose");
}

TEST_F(MatchFrame, ChatListFillsOneCellAtATimeAndABubbleShowsOnTheSendersPanel) {
  ASSERT_TRUE(table.app.Tap("P1/BG/ChatOption"));
  EXPECT_EQ(table.app.Requests(), (Requests{R"({"en":"GACM","data":{}})"}));
  const Json messages = Json::array({"Hello", "Well played", "Hurry up", "Oops"});
  send("GACM", messages);
  send("GACM", messages);  // a second answer restarts the fill: no doubled cells
  auto& chat = *ChatScreenController::Inst;
  table.app.Advance(0.2);
  ASSERT_EQ(chat.chatCell.size(), 4u);
  // Counts the scene's children as well as the list, since cells dropped from chatCell but left
  // under the parent would still be on screen.
  EXPECT_EQ(chat.Chatparent.get()->childCount(), 4);
  table.app.Advance(0.5);
  table.Shot("MatchFrame", "chat_list");
  table.app.link.ClearSent();
  // Message names count from zero, so Message1 is the second line, "Well played".
  ASSERT_TRUE(table.app.Tap("ChatScreen/BG/Messages/Viewport/Content/Message1"));
  EXPECT_EQ(table.app.Requests(), (Requests{R"({"en":"SMIT","data":{"t_id":"tb-1","text":"Well played"}})"}));
  // The message comes back: the list closes, the bubble shows on the sender's panel.
  send("SMIT", {{"si", 0}, {"text", "Well played"}});
  EXPECT_FALSE(shown("ChatScreen"));
  table.app.Advance(1.0);
  send("SMIT", {{"si", 2}, {"text", "Hurry up"}});
  table.app.Advance(0.5);
  EXPECT_TRUE(shown("P1/ChatBubble/Box"));
  table.Shot("MatchFrame", "chat_bubbles");
  // 1.0 + 0.5 + 0.6 puts this 2.1 s after seat 0's message but only 1.1 s after seat 2's, yet P3's
  // bubble must be gone as well: the first message's timer clears them all.
  table.app.Advance(0.6);  // two seconds after the first: every bubble goes
  EXPECT_FALSE(shown("P1/ChatBubble/Box"));
  EXPECT_FALSE(shown("P3/ChatBubble/Box"));
  send("SMIT", {{"si", 9}, {"text", "x"}});  // no such seat: nothing shown
  EXPECT_FALSE(shown("P1/ChatBubble/Box"));
}

// A chat answer nobody asked for, of a hundred thousand lines, lists a sane few and never
// stands between the player and the exit.
TEST_F(MatchFrame, AnUnaskedHugeChatListKeepsTheExitOnTop) {
  Json lines = Json::array();
  for (int i = 0; i < 100000; ++i) lines.push_back("line " + std::to_string(i));
  send("GACM", lines);
  table.app.Advance(3);
  auto& chat = *ChatScreenController::Inst;
  EXPECT_EQ(chat.chatCell.size(), ChatScreenController::kMaxMessages);
  // The kept texts are capped along with the cells, so the surplus lines are not held in memory
  // behind a short list.
  EXPECT_EQ(chat.msgList.size(), ChatScreenController::kMaxMessages);
  ASSERT_TRUE(shown("ChatScreen"));
  ASSERT_TRUE(table.app.Tap("exit"));
  table.app.Advance(0.6);
  // The tap has to reach the button through whatever lies above it, which makes its result the
  // check on drawing order.
  ASSERT_TRUE(table.app.Tap("ExitToLobby/BG/exitYes")) << "the chat list lies over the exit popup";
  EXPECT_EQ(table.app.Requests().back().rfind(R"({"en":"LT",)", 0), 0u);
}

TEST_F(MatchFrame, EmojiPickerAndReceivedEmoji) {
  ASSERT_TRUE(table.app.Tap("P1/Emoji"));
  auto& picker = *LudoEmojiController::Inst;
  ASSERT_EQ(picker.emojiList.size(), 30u);
  table.app.Frame();
  table.Shot("MatchFrame", "emoji_picker");
  ASSERT_TRUE(table.app.Tap("P1/Emoji"));  // open: closes and destroys its buttons
  EXPECT_TRUE(picker.emojiList.empty());
  EXPECT_FALSE(shown("EmojiPicker"));

  table.app.Tap("P1/Emoji");
  table.app.Frame();
  table.app.link.ClearSent();
  ASSERT_TRUE(table.app.Tap("EmojiPicker/Scroll/Viewport/Content/Emoji_7"));
  EXPECT_EQ(table.app.Requests(), (Requests{R"({"en":"SEMOJI","data":{"t_id":"tb-1","eid":"Emoji_7"}})"}));
  send("SEMOJI", {{"eid", "Emoji_7"}, {"si", 1}});
  EXPECT_FALSE(shown("EmojiPicker"));
  // Receiving an emoji hides the picker at once but leaves its thirty buttons in place; they go
  // later, and the list is found empty after the 0.6 s and 2.0 s steps below.
  EXPECT_EQ(picker.emojiList.size(), 30u);
  auto* show = table.panel("P2").EmojiShow.get();
  EXPECT_EQ(show->GetComponent<eng::Image>()->sprite, "emoji/Emoji_7");
  table.app.Advance(0.6);
  EXPECT_FALSE(show->rect().hidden());
  table.Shot("MatchFrame", "emoji_received");
  table.app.Advance(2.0);
  EXPECT_TRUE(picker.emojiList.empty());
  // Names that are not the table's emoji never form a path.
  for (const char* eid : {"../../config", "Emoji_30", "Emoji_-1", ""}) {
    // Seat 2 has received nothing earlier in this test, so a picture showing on P3 could only come
    // from one of these names.
    send("SEMOJI", {{"eid", eid}, {"si", 2}});
    EXPECT_NE(table.panel("P3").EmojiShow.get()->GetComponent<eng::Image>()->sprite.find("config"), 0u) << eid;
    EXPECT_TRUE(table.panel("P3").EmojiShow.get()->rect().hidden()) << eid;
  }
}

// A received emoji that cannot be shown (an unknown name, a seat without a panel) still takes
// the hidden picker's buttons with it, so the next opening holds thirty again.
TEST_F(MatchFrame, AnEmojiThatCannotBeShownTakesThePickersButtonsWithIt) {
  auto& picker = *LudoEmojiController::Inst;
  // One fault at a time: an unknown name for a seat that has a panel, then a known name for seat
  // 7, which has none.
  for (const Json& bad : {Json{{"eid", "Emoji_99"}, {"si", 1}}, Json{{"eid", "Emoji_3"}, {"si", 7}}}) {
    SCOPED_TRACE(bad.dump());
    ASSERT_TRUE(table.app.Tap("P1/Emoji"));
    ASSERT_EQ(picker.emojiList.size(), 30u);
    send("SEMOJI", bad);
    EXPECT_FALSE(shown("EmojiPicker"));
    EXPECT_TRUE(picker.emojiList.empty());
    table.app.Frame();
    // An empty emojiList does not prove that the objects are gone, so the scene's own children are
    // counted too.
    EXPECT_EQ(find("EmojiPicker/Scroll/Viewport/Content")->childCount(), 0);
  }
  ASSERT_TRUE(table.app.Tap("P1/Emoji"));
  table.app.Frame();
  EXPECT_EQ(find("EmojiPicker/Scroll/Viewport/Content")->childCount(), 30);
}

// Without a link each button of the table that sends says so in one line naming its sender and
// sends nothing.
TEST_F(MatchFrame, WithoutALinkEachSendingButtonLogsOneLineAndSendsNothing) {
  // The cases run in order on one table, so whatever a case leaves open is still there for the
  // next one.
  const struct {
    const char* who;
    std::function<void()> show;  // what the button needs on screen, set up with the link
    const char* button;
  } cases[] = {
      {"LudoBoardController", [] {}, "P1/AutoBtn"},
      {"GameManager", [] {}, "P1/BG/ChatOption"},
      {"LudoEmojiController", [this] { table.app.Tap("P1/Emoji"); table.app.Frame(); },
       "EmojiPicker/Scroll/Viewport/Content/Emoji_7"},
      {"ChatScreenController", [this] { send("GACM", Json::array({"Hello"})); table.app.Advance(0.7); },
       "ChatScreen/BG/Messages/Viewport/Content/Message0"},
      {"GameManager", [this] { table.app.Tap("exit"); table.app.Advance(0.6); }, "ExitToLobby/BG/exitYes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    c.show();
    table.app.link.ClearSent();
    // Created after show(), so that only lines logged by the tap itself are counted.
    LogCapture log;
    auto* link = std::exchange(SocketHandler::Inst, nullptr);
    const bool tapped = table.app.Tap(c.button);
    // The link goes back before the ASSERT, which returns from the test when it fails and would
    // otherwise leave the global pointer null for later tests.
    SocketHandler::Inst = link;
    ASSERT_TRUE(tapped);
    // The two counts work together: one such line in all, and that one carries the expected
    // sender's name, so a second class reporting the same tap would fail.
    EXPECT_EQ(log.Count("no link to send on"), 1);
    EXPECT_EQ(log.Count(std::string(c.who) + ": no link to send on"), 1);
    EXPECT_TRUE(table.app.Requests().empty());
  }
}

}  // namespace
