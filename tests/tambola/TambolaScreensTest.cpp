/*
 * Walks the Tambola screens through typical states and saves a picture of each. A test sets the
 * global state, loads a scene, then alternates taps with injected server events, advancing the
 * clock before most pictures so that animations can play. The pictures are the main result, as a
 * single tap is the only thing asserted. The order of steps matters, since later panels are
 * reached from earlier ones.
 */
#include <gtest/gtest.h>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "tests/tambola/TambolaFixture.h"

namespace {

TEST(TambolaScreens, TableMidGame) {
  TambolaFixture t;
  using Json = TambolaFixture::Json;
  // First numbers 1, 31 and 61 keep the tickets apart: they span 1 to 27, 31 to 57 and 61 to 87,
  // so a called number belongs to one ticket at most.
  t.SeatAt("normal", Json::array({TambolaFixture::Ticket(1), TambolaFixture::Ticket(31), TambolaFixture::Ticket(61)}));
  t.MatchData({0, 1, 2});
  // 5, 33, 47 and 61 are on the tickets; 12 and 88 are on none of them, so the strip also shows
  // numbers the player cannot mark.
  for (int no : {5, 12, 33, 47, 61, 88}) {
    t.Call(no);
    t.app.Advance(1);
  }
  EXPECT_TRUE(t.app.Tap("TambolaPlay/LeftSlider/Number"));
  t.app.Advance(1);
  t.Shot("table");

  // These cells hold 5, 33 and 47, which have all been called: the last is 31 + 9 + 7, middle row,
  // eighth column.
  t.app.Tap(t.cell(1, 0, 5)->path());
  t.app.Tap(t.cell(2, 0, 3)->path());
  t.app.Tap(t.cell(2, 1, 8)->path());
  // Seat 1 is another player, as SeatAt put this client on seat 0.
  t.Event("CLAIM", {{"status", true}, {"claim", "top"}, {"ticketNo", 0}, {"totalc", 5}, {"user", {{"si", 1}}}});
  t.app.Advance(0.6);
  t.Shot("claim-banner");
  t.app.Advance(2);
  // An accepted and a refused claim of the player's own seat arrive back to back, so one picture
  // covers both outcomes.
  t.Event("CLAIM", {{"status", true}, {"claim", "early_five"}, {"ticketNo", 2}, {"totalc", 4}, {"user", {{"si", 0}}}});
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
  // The player's details are set before the load so that the lobby has them when it starts.
  t.app.gs->userinfo.Name = "Asha";
  t.app.gs->userinfo.Chips = 12500;
  t.app.gs->winAmount = "Won 3400";
  t.app.Load(SceneNames::TambolaDashBoard);
  t.app.Advance(0.5);
  t.Shot("lobby");
  t.app.Tap("TambolaLobby/Play");
  // The three offers answer the tap on Play and give the buy panel its fees.
  t.Event("GAT", {{"tickets", TambolaFixture::Json::array({{{"_id", "a"}, {"fee", 10}, {"ticket", 1}},
                                                          {{"_id", "b"}, {"fee", 20}, {"ticket", 2}},
                                                          {{"_id", "c"}, {"fee", 30}, {"ticket", 3}}})}});
  t.app.Advance(0.6);
  t.Shot("buy-panel");
  t.app.Tap("SelectTickets/BG/TicketBack");
  t.app.Advance(0.4);
  t.app.Tap("TambolaLobby/Setting");
  t.app.Advance(0.6);
  t.Shot("settings");
}

}  // namespace

namespace {

TEST(TambolaScreens, PrivateRoomPanels) {
  using Json = TambolaFixture::Json;
  TambolaFixture t;
  // The same id comes back as adminID in the GTIT event below, which makes this player the owner
  // of the private room.
  t.app.gs->userinfo.ID = "u-1";
  t.app.gs->userinfo.Chips = 12500;
  t.app.Load(SceneNames::TambolaDashBoard);
  t.app.Tap("TambolaLobby/Party");
  t.Event("GAT", {{"tickets", Json::array({{{"_id", "a"}, {"fee", 1000}, {"ticket", 1}},
                                          {{"_id", "b"}, {"fee", 2000}, {"ticket", 2}},
                                          {{"_id", "c"}, {"fee", 3000}, {"ticket", 3}}})}});
  t.app.Advance(0.6);
  t.Shot("room-choice");
  t.app.Tap("CreateJoin/BG/Create");
  t.app.Advance(0.6);
  t.app.Tap("CreatePopup/BG/createTicket2");
  t.Shot("room-create");
  t.Event("GTIT", {{"si", 0}, {"uid", "u-1"}, {"mode", "normal"}, {"_id", "room-1"},
                   {"pi", Json::array({TambolaFixture::PlayerEntry(0, "Me"), TambolaFixture::PlayerEntry(1, "Ravi")})},
                   {"gt", "private"}, {"adminID", "u-1"}, {"code", "KQ7Z2"}});
  // A third player takes seat 2, next to seats 0 and 1 from the GTIT event; the IFPT request that
  // follows names the same room, room-1.
  t.Event("JTT", {{"_id", "x"}, {"si", 2}, {"ap", 3}, {"un", "Zoya"}, {"pp", ""}, {"ult", "guest"}});
  t.Event("IFPT", {{"_id", "req-1"}, {"t_id", "room-1"}, {"bv", 2000}, {"msg", "Kabir wants to join your room"}, {"s", "3"}});
  t.app.Advance(0.6);
  t.Shot("room-waiting-request");
}

TEST(TambolaScreens, PrivateRoomJoinSide) {
  TambolaFixture t;
  t.app.gs->userinfo.ID = "u-1";
  t.app.Load(SceneNames::TambolaDashBoard);
  t.app.Tap("TambolaLobby/Party");
  t.app.Advance(0.6);
  t.app.Tap("CreateJoin/BG/Join");
  t.app.Advance(0.6);
  // Tapped without entering a room code first; the picture that follows is of the alert.
  t.app.Tap("JoinPopup/BG/joinTable");
  t.app.Advance(0.6);
  t.Shot("room-join-alert");
  t.app.Tap("JoinPopup/BG/Alert/Ok");
  // The alert is closed first, then the server's two events take the join side to its accepted
  // state.
  t.Event("WFP", {{"_id", "room-1"}, {"bv", 1000}, {"code", "KQ7Z2"}});
  t.Event("DJB", TambolaFixture::Json::object());
  t.app.Advance(0.6);
  t.Shot("room-join-accepted");
}

}  // namespace
