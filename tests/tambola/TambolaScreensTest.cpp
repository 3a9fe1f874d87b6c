/*
 * Plays whole scenes of the Tambola client, from table to lobby to private room, by mixing taps
 * with injected server events, and saves a screenshot at each stage. The helpers look objects up
 * by path and turn a missing one into false or a readable message, so a wrong path fails a
 * comparison instead of crashing. Order matters within each test, because every stage builds on
 * the panels and data left by the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "engine/scene/FindTarget.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tambola/room/TambolaCreateJoinController.h"
#include "tests/tambola/TambolaFixture.h"

namespace {

// What a player sees of the object at `path`: whether it shows, its text and its picture.
eng::GameObject* At(TambolaFixture& t, const std::string& path) { return eng::FindTarget(t.app.engine.scenes(), path); }
// False means either hidden or not found, so an expectation that something is hidden also passes
// for a path that does not exist.
bool Shown(TambolaFixture& t, const std::string& path) {
  auto* o = At(t, path);
  return o && o->visibleInHierarchy();
}
std::string TextOf(TambolaFixture& t, const std::string& path) {
  auto* o = At(t, path);
  auto* text = o ? o->GetComponent<eng::Text>() : nullptr;
  // The fallback names the path, so a failed comparison shows which object or component was
  // missing.
  return text ? text->text : "(no text at " + path + ")";
}
std::string SpriteOf(TambolaFixture& t, const std::string& path) {
  auto* o = At(t, path);
  auto* image = o ? o->GetComponent<eng::Image>() : nullptr;
  return image ? image->sprite : "(no image at " + path + ")";
}

TEST(TambolaScreens, TableMidGame) {
  TambolaFixture t;
  using Json = TambolaFixture::Json;
  t.SeatAt("normal", Json::array({TambolaFixture::Ticket(1), TambolaFixture::Ticket(31), TambolaFixture::Ticket(61)}));
  t.MatchData({0, 1, 2});
  // Of these, 5 is on the first ticket, 33 and 47 on the second and 61 on the third; 12 and 88 are
  // on none.
  for (int no : {5, 12, 33, 47, 61, 88}) {
    t.Call(no);
    t.app.Advance(1);
  }
  EXPECT_TRUE(t.app.Tap("TambolaPlay/LeftSlider/Number"));
  t.app.Advance(1);
  t.Shot("table");

  // Marks the called numbers 5, 33 and 47, found at top C5 of slot 1 and at top C3 and middle C8
  // of slot 2. The called 61 on the third ticket stays unmarked.
  t.app.Tap(t.cell(1, 0, 5)->path());
  t.app.Tap(t.cell(2, 0, 3)->path());
  t.app.Tap(t.cell(2, 1, 8)->path());
  // Seat 1 is another player, so this shows someone else's claim. The two claims further down come
  // from the player's own seat 0.
  t.Event("CLAIM", {{"status", true}, {"claim", "top"}, {"ticketNo", 0}, {"totalc", 5}, {"user", {{"si", 1}}}});
  t.app.Advance(0.6);
  t.Shot("claim-banner");
  t.app.Advance(2);
  t.Event("CLAIM", {{"status", true}, {"claim", "early_five"}, {"ticketNo", 2}, {"totalc", 4}, {"user", {{"si", 0}}}});
  // Follows the won claim with no clock advance between them, so one picture shows both outcomes.
  // The refusal leaves totalc at 4.
  t.Event("CLAIM", {{"status", false}, {"claim", "bottom"}, {"ticketNo", 3}, {"totalc", 4}, {"user", {{"si", 0}}}});
  t.app.Advance(0.6);
  t.Shot("claim-won-and-refused");
  t.app.Advance(3);
  t.Event("WINT", {{"chips", 250}, {"claim", "Early Five"}});
  t.app.Advance(0.6);
  t.Shot("result-won");
}

TEST(TambolaScreens, LobbyAndBuyPanel) {
  TambolaFixture t;
  // The profile values are set before the scene loads, so the lobby has them when it fills its
  // labels.
  t.app.gs->userinfo.Name = "Asha";
  t.app.gs->userinfo.Chips = 12500;
  t.app.gs->winAmount = "Won 3400";
  t.app.Load(SceneNames::TambolaDashBoard);
  t.app.Advance(0.5);
  t.Shot("lobby");
  EXPECT_EQ(TextOf(t, "TambolaLobby/Profile/UserName"), "Asha");
  EXPECT_EQ(TextOf(t, "TambolaLobby/RightInfo/Coins/coinText"), "12500");
  EXPECT_EQ(TextOf(t, "TambolaLobby/Profile/Winnings"), "Won 3400");
  // The panel is hidden before the tap on Play and is expected only after that tap and the offers
  // that answer it.
  EXPECT_FALSE(Shown(t, "SelectTickets/BG"));
  EXPECT_TRUE(t.app.Tap("TambolaLobby/Play"));
  t.Event("GAT", {{"tickets", TambolaFixture::Json::array({{{"_id", "a"}, {"fee", 10}, {"ticket", 1}},
                                                          {{"_id", "b"}, {"fee", 20}, {"ticket", 2}},
                                                          {{"_id", "c"}, {"fee", 30}, {"ticket", 3}}})}});
  t.app.Advance(0.6);
  t.Shot("buy-panel");
  EXPECT_TRUE(Shown(t, "SelectTickets/BG"));
  EXPECT_EQ(TextOf(t, "SelectTickets/BG/Coins/coinText"), "12500");
  // Offers land on the labels in list order, so the fee of 30 in the third entry belongs to
  // Ticket3.
  const std::vector<std::string> fees = {TextOf(t, "AllTickets/Ticket1/Fee"), TextOf(t, "AllTickets/Ticket2/Fee"),
                                         TextOf(t, "AllTickets/Ticket3/Fee")};
  EXPECT_EQ(fees, (std::vector<std::string>{"10", "20", "30"}));
  EXPECT_TRUE(t.app.Tap("SelectTickets/BG/TicketBack"));
  // Gives the buy panel time to go away before a lobby button is tapped again.
  t.app.Advance(0.4);
  EXPECT_TRUE(t.app.Tap("TambolaLobby/Setting"));
  t.app.Advance(0.6);
  t.Shot("settings");
  EXPECT_TRUE(Shown(t, "SettingScreen/BG"));
}

}  // namespace

namespace {

TEST(TambolaScreens, PrivateRoomPanels) {
  using Json = TambolaFixture::Json;
  TambolaFixture t;
  t.app.gs->userinfo.ID = "u-1";
  t.app.gs->userinfo.Chips = 12500;
  t.app.Load(SceneNames::TambolaDashBoard);
  EXPECT_TRUE(t.app.Tap("TambolaLobby/Party"));
  // The same event opens the buy panel after a tap on Play. After Party, one list fills the fee
  // labels of both the create and the join popup.
  t.Event("GAT", {{"tickets", Json::array({{{"_id", "a"}, {"fee", 1000}, {"ticket", 1}},
                                          {{"_id", "b"}, {"fee", 2000}, {"ticket", 2}},
                                          {{"_id", "c"}, {"fee", 3000}, {"ticket", 3}}})}});
  t.app.Advance(0.6);
  t.Shot("room-choice");
  EXPECT_TRUE(Shown(t, "CreateJoin/BG/Create"));
  EXPECT_TRUE(Shown(t, "CreateJoin/BG/Join"));
  EXPECT_FALSE(Shown(t, "SelectTickets/BG")) << "the offers go to the room's fee labels";
  EXPECT_EQ(TextOf(t, "CreatePopup/BG/createTicket3/Fee"), "3000");
  EXPECT_EQ(TextOf(t, "JoinPopup/BG/joinTicket2/Fee"), "2000");
  EXPECT_TRUE(t.app.Tap("CreateJoin/BG/Create"));
  t.app.Advance(0.6);
  EXPECT_TRUE(t.app.Tap("CreatePopup/BG/createTicket2"));
  t.Shot("room-create");
  EXPECT_TRUE(Shown(t, "CreatePopup/BG"));
  // The two sprites together show a single choice: selecting ticket 2 turns its radio on and
  // leaves that of ticket 1 off.
  EXPECT_EQ(SpriteOf(t, "createTicket2/Radio"), "Tambola/ticket_radio_on");
  EXPECT_EQ(SpriteOf(t, "createTicket1/Radio"), "Tambola/ticket_radio_off");
  // The room arrives with two players and an adminID equal to the user's own ID. It replaces the
  // create popup with the waiting screen, and the events after it add a third player and a join
  // request.
  t.Event("GTIT", {{"si", 0}, {"uid", "u-1"}, {"mode", "normal"}, {"_id", "room-1"},
                   {"pi", Json::array({TambolaFixture::PlayerEntry(0, "Me"), TambolaFixture::PlayerEntry(1, "Ravi")})},
                   {"gt", "private"}, {"adminID", "u-1"}, {"code", "KQ7Z2"}});
  t.Event("JTT", {{"_id", "x"}, {"si", 2}, {"ap", 3}, {"un", "Zoya"}, {"pp", ""}, {"ult", "guest"}});
  t.Event("IFPT", {{"_id", "req-1"}, {"t_id", "room-1"}, {"bv", 2000}, {"msg", "Kabir wants to join your room"}, {"s", "3"}});
  t.app.Advance(0.6);
  t.Shot("room-waiting-request");
  EXPECT_TRUE(Shown(t, "WaitingFoPlayers/BG"));
  EXPECT_FALSE(Shown(t, "CreatePopup/BG"));
  EXPECT_EQ(TextOf(t, "WaitingFoPlayers/BG/YourCode/Text"), "Your room code : KQ7Z2");
  std::vector<std::string> rows;
  for (auto& row : TambolaCreateJoinController::Inst->waitPlayerList)
    rows.push_back(row.get()->GetChild(1)->GetComponent<eng::Text>()->text);
  // The player's own row reads "You" although the event calls that player "Me"; the others keep
  // their names in order of arrival.
  EXPECT_EQ(rows, (std::vector<std::string>{"You", "Ravi", "Zoya"}));
  EXPECT_TRUE(Shown(t, "NotificatioPopUp/AcceptButton"));
  EXPECT_EQ(TextOf(t, "NotificatioPopUp/Text"), "Kabir wants to join your room");
}

TEST(TambolaScreens, PrivateRoomJoinSide) {
  TambolaFixture t;
  t.app.gs->userinfo.ID = "u-1";
  t.app.Load(SceneNames::TambolaDashBoard);
  EXPECT_TRUE(t.app.Tap("TambolaLobby/Party"));
  t.app.Advance(0.6);
  EXPECT_TRUE(t.app.Tap("CreateJoin/BG/Join"));
  t.app.Advance(0.6);
  // No code has been typed, so the tap must bring up the alert. It is closed before the events
  // below go on with the join.
  EXPECT_TRUE(t.app.Tap("JoinPopup/BG/joinTable"));
  t.app.Advance(0.6);
  t.Shot("room-join-alert");
  EXPECT_TRUE(Shown(t, "JoinPopup/BG/Alert"));
  EXPECT_EQ(TextOf(t, "JoinPopup/BG/Alert/titleText"), "Please enter room code");
  EXPECT_TRUE(t.app.Tap("JoinPopup/BG/Alert/Ok"));
  // The code shown on the waiting screen comes from this event, since nothing was entered in the
  // popup. The acceptance follows it with empty data, so the notice text cannot come from the
  // server.
  t.Event("WFP", {{"_id", "room-1"}, {"bv", 1000}, {"code", "KQ7Z2"}});
  t.Event("DJB", TambolaFixture::Json::object());
  t.app.Advance(0.6);
  t.Shot("room-join-accepted");
  EXPECT_TRUE(Shown(t, "WaitingFoPlayers/BG"));
  EXPECT_EQ(TextOf(t, "WaitingFoPlayers/BG/YourCode/Text"), "Your room code : KQ7Z2");
  EXPECT_EQ(TextOf(t, "NotificatioPopUpOpponent/Text"), "Admin accept your request");
  // Looks at the Image component's enabled flag, because an object can be active while its picture
  // is switched off.
  EXPECT_TRUE(At(t, "WaitingFoPlayers/BG/JoinBtn")->GetComponent<eng::Image>()->enabled()) << "the join button shows";
}

}  // namespace
