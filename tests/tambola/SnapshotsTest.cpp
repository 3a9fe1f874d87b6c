/*
 * Checks how a running table is rebuilt when the client returns to it. Return sets the rejoin
 * flags and loads the table, which asks for its snapshot; a test then raises RJTT with a document
 * built by Snapshot and inspects slots, marks, balls, board and players. TambolaTableState is
 * shared by the whole process: its isCN flag holds back called numbers until a snapshot has been
 * applied, and its row fields remember tickets, which decides the slot a kept ticket returns to.
 * The remaining tests cover the seat event that fills those rows, the match data, and snapshots
 * that are oversized or cannot be applied.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SocketEventReceiver.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/loading/LoadingOverlay.h"
#include "tambola/claims/Prizes.h"
#include "tambola/claims/WinningController.h"
#include "tambola/protocol/TambolaTableState.h"
#include "tambola/snapshot/TableSnapshots.h"
#include "tambola/table/Ball.h"
#include "tambola/table/NumberController.h"
#include "tambola/table/TambolaPlayers.h"
#include "tests/support/LogCapture.h"
#include "tests/tambola/TambolaFixture.h"

namespace {

using Json = TambolaFixture::Json;
using Balls = std::vector<std::pair<std::string, float>>;
using Strings = std::vector<std::string>;

// The client comes back to a running table: the sign-in answer set both flags and loaded it.
void Return(TambolaFixture& t) {
  t.app.gs->isCanRejoin = true;
  t.app.gs->modeValue = "normal";
  t.app.gs->userinfo.ID = "u-1";
  t.app.gs->userinfo.Game_Type = "tambola";
  // Must be set before the load, so the table already finds the wait in force when it starts.
  // Tests that seat a client do so before calling Return, because a seat clears this flag.
  TambolaTableState::Get().isCN = true;
  t.app.Load(SceneNames::TambolaPlay);
  t.app.Frame();
}

// The client sits in seat 2, Asha in seat 0 and seat 1 is free. The number of tickets bought is
// passed separately from the ticket list, so a test can describe a client that bought three and
// kept one. Most amounts are strings and totalc is a number, so both forms are read.
Json Snapshot(int bought, const Json& tickets, const Json& marks, const Json& openSeq) {
  Json own = TambolaFixture::PlayerEntry(2, "Me", tickets);
  own["ticket"] = bought;
  own["check_no"] = marks;
  return {{"si", 2},           {"uid", "u-1"},   {"_id", "table-9"},
          {"pi", Json::array({TambolaFixture::PlayerEntry(0, "Asha"), Json::object(), own})},
          {"tticket", 9},      {"ef", "10"},     {"tl", "20"},        {"bl", "30"}, {"ml", "40"}, {"fc", "50"},
          {"fh", "90"},        {"totalc", 5},    {"early_five", true}, {"top", false}, {"bottom", false},
          {"middle", false},   {"four_cor", false}, {"full_house", false}, {"mode", "normal"}, {"gt", "tambola"},
          {"open_seq", openSeq}};
}

TEST(TambolaSeat, TheSeatKeepsTheTicketsRowsAndEndsAnyWaitForASnapshot) {
  TambolaFixture t;
  // A marker in the third ticket's top row. The seat below brings only two tickets and must leave
  // it alone.
  TambolaTableState::Get().topLine2 = Json::array({7});
  TambolaTableState::Get().isCN = true;
  t.app.gs->modename = "normal";
  t.Event("GTIT", {{"si", 1},
                   {"uid", "u-5"},
                   {"mode", "blitz"},
                   {"_id", "table-3"},
                   {"pi", Json::array({Json::object(), TambolaFixture::PlayerEntry(1, "Me", Json::array({TambolaFixture::Ticket(1), TambolaFixture::Ticket(31)}))})}});
  EXPECT_EQ(t.app.gs->userinfo.Player_Seat, 1);
  EXPECT_EQ(t.app.gs->userinfo.ID, "u-5");
  EXPECT_EQ(t.app.gs->modeValue, "blitz");
  EXPECT_EQ(t.app.gs->table_ID, "table-3");
  // Fields without a suffix belong to ticket 1, suffix 1 to ticket 2 and suffix 2 to ticket 3; so
  // threeLine1 is the third row of the second ticket.
  EXPECT_EQ(TambolaTableState::Get().topLine, TambolaFixture::Ticket(1)[0]);
  EXPECT_EQ(TambolaTableState::Get().threeLine1, TambolaFixture::Ticket(31)[2]);
  EXPECT_EQ(TambolaTableState::Get().topLine2, Json::array({7})) << "ticket 3 keeps its rows";
  EXPECT_FALSE(TambolaTableState::Get().isCN);
}

TEST(TambolaMatchData, ThePlayerCountIsTheSeatedPlayersAndTheOwnRowReadsYou) {
  TambolaFixture t;
  t.SeatAt("normal", Json::array({TambolaFixture::Ticket(1)}), 1);
  // Zeroed so that the "3" below can come only from counting the seated players 0, 1 and 4.
  t.app.gs->MaxPlayer = 0;
  t.MatchData({0, 1, 4});
  auto& table = t.table();
  EXPECT_EQ(table.playerSHow.get()->text, "3");
  EXPECT_EQ(table.ticketText.get()->text, "7 Tickets");
  ASSERT_EQ(table.player_list.size(), 3u);
  EXPECT_EQ(table.player_list[1].get()->gameObject().Find("UserName")->GetComponent<eng::Text>()->text, "You");
  t.Event("LTT", {{"si", 4}});
  // Seat 8 has no row, so this event must do nothing. Seat 4 is the third row because rows are
  // packed in seat order: 0, 1, 4 become rows 0, 1, 2.
  t.Event("LTT", {{"si", 8}});
  EXPECT_TRUE(table.player_list[0].get()->gameObject().activeSelf());
  EXPECT_FALSE(table.player_list[2].get()->gameObject().activeSelf());
}

TEST(TambolaReturn, TheTableAsksForItsSnapshotBehindTheOverlayAndDropsNumbersUntilItComes) {
  TambolaFixture t;
  Return(t);
  EXPECT_EQ(t.Sent("RJT"), (Strings{R"({"_id":"u-1","gt":"tambola"})"}));
  EXPECT_TRUE(LoadingOverlay::Inst->showing());
  t.Call(3);
  // Number 3 was called while isCN was set, so it is dropped and leaves no ball behind.
  EXPECT_TRUE(t.table().balls.empty());
  t.Event("RJTT", Snapshot(1, Json::array({TambolaFixture::Ticket(1)}), Json::array({1, 21}), Json::array({4, 17, 33})));
  EXPECT_FALSE(TambolaTableState::Get().isCN);
  EXPECT_FALSE(t.app.gs->isCanRejoin);
  EXPECT_TRUE(LoadingOverlay::Inst->showing()) << "the first number after it closes the overlay";
  // One ball with the last number and no ring; the board rings the three.
  EXPECT_EQ(t.balls(), (Balls{{"33", -95}}));
  EXPECT_FALSE(t.table().balls[0].get()->gameObject().GetComponent<eng::Image>()->enabled());
  EXPECT_EQ(t.table().dealingNumers.size(), 3u);
  // The board is indexed from 0, so number 17 is element 16.
  EXPECT_TRUE(t.table().allNumbers[16].get()->Ring.get()->enabled());
  // Marks come back without a word to the server; the prize already taken is covered.
  EXPECT_TRUE(t.cellMarked(1, 0, 1));
  EXPECT_TRUE(t.cellMarked(1, 2, 3));
  EXPECT_FALSE(t.cellMarked(1, 0, 3));
  // A mark made by the player is reported with UCN; restoring marks the server already knows must
  // not send them back.
  EXPECT_TRUE(t.Sent("UCN").empty());
  // The snapshot sets early_five and leaves the other prizes false, so this cover must be showing
  // from the start.
  EXPECT_FALSE(t.slot(1)->winning()->covers[Prize::EarlyFive][0].get()->rect().hidden());
  EXPECT_EQ(t.table().claimText.get()->text, "5 Claims");
  EXPECT_EQ(t.slot(1)->fc.get()->text, "50") << "the prize amounts reach the slots the snapshot opened";

  // One more frame lets the new slot run its start step, which could otherwise wipe marks restored
  // before it.
  t.app.Frame();
  EXPECT_TRUE(t.cellMarked(1, 0, 1)) << "the slot's own start keeps the restored marks";
  // Brings the fixture's record of called numbers level with the snapshot before the next call.
  t.called = {4, 17, 33};
  t.Call(40);
  // 40 is the first number called after the snapshot, and it is what finally closes the overlay.
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
  EXPECT_EQ(t.table().balls.back().get()->gameObject().Find("Face")->GetComponent<eng::Image>()->sprite,
            "Tambola/ball1");
}

// Started again, the client holds no game mode, so its table opened without a board: the
// snapshot's mode builds it, with the called numbers rung. A board that stands is kept.
TEST(TambolaReturn, AClientStartedAgainBuildsItsBoardFromTheSnapshotsMode) {
  for (const char* mode : {"blitz", "normal"}) {
    SCOPED_TRACE(mode);
    TambolaFixture t;
    Return(t);
    // Return sets a mode and loads the table with it, so the mode is emptied afterwards and the
    // scene loaded a second time to get a table without a board.
    t.app.gs->modeValue = "";
    t.app.Load(SceneNames::TambolaPlay);
    t.app.Frame();
    ASSERT_TRUE(t.table().allNumbers.empty());
    Json snapshot = Snapshot(1, Json::array({TambolaFixture::Ticket(1)}), Json::array(), Json::array({4, 17, 33}));
    snapshot["mode"] = mode;
    t.Event("RJTT", snapshot);
    EXPECT_EQ(t.app.gs->modeValue, mode);
    // The board size shows which mode was used: 50 numbers for blitz and 90 for normal.
    EXPECT_EQ(t.table().allNumbers.size(), std::string(mode) == "blitz" ? 50u : 90u);
    EXPECT_TRUE(t.table().allNumbers[16].get()->Ring.get()->enabled());
    EXPECT_EQ(t.table().dealingNumers.size(), 3u);
  }
  TambolaFixture kept;
  Return(kept);
  Json snapshot = Snapshot(1, Json::array({TambolaFixture::Ticket(1)}), Json::array(), Json::array({4}));
  snapshot["mode"] = "blitz";
  kept.Event("RJTT", snapshot);
  // This table already had its normal board, so a snapshot saying "blitz" neither rebuilds it at
  // 50 numbers nor changes the mode.
  EXPECT_EQ(kept.table().allNumbers.size(), 90u);
  EXPECT_EQ(kept.app.gs->modeValue, "normal");
}

TEST(TambolaReturn, AnEmptySequenceShowsNoBallAndRingsNothing) {
  TambolaFixture t;
  Return(t);
  t.Event("RJTT", Snapshot(1, Json::array({TambolaFixture::Ticket(1)}), Json::array(), Json::array()));
  // With no number called there is no last one to show, yet the snapshot still counts as applied
  // and ends the wait.
  EXPECT_TRUE(t.table().balls.empty());
  EXPECT_TRUE(t.table().dealingNumers.empty());
  EXPECT_FALSE(TambolaTableState::Get().isCN);
}

TEST(TambolaReturn, ASnapshotMissingAKeyKeepsTheNumbersGated) {
  TambolaFixture t;
  Return(t);
  Json snapshot = Snapshot(1, Json::array({TambolaFixture::Ticket(1)}), Json::array(), Json::array({5}));
  snapshot.erase("open_seq");
  t.Event("RJTT", snapshot);
  // A snapshot without open_seq is not accepted, so the wait goes on and the following call of 6
  // is dropped.
  EXPECT_TRUE(TambolaTableState::Get().isCN);
  t.Call(6);
  EXPECT_TRUE(t.table().balls.empty());
}

TEST(TambolaReturn, TicketsAreReconciledByTheEntriesTheSnapshotBrings) {
  const Json blank = Json::array();
  const Json a = TambolaFixture::Ticket(1), b = TambolaFixture::Ticket(31), c = TambolaFixture::Ticket(61);
  struct Case {
    int bought;
    Json tickets;
    std::vector<int> shown;    // slots on screen afterwards
    std::vector<int> blocked;  // of those, dimmed
    std::string slot1First;    // the first number of slot 1's top row ("" when slot 1 is gone)
  };
  // A blank entry keeps its place but is dimmed: {a, blank, c} shows three slots with slot 2
  // blocked. A shorter list removes slots: {a, b} with three bought leaves 1 and 2. An empty list
  // leaves none.
  const Case cases[] = {
      {3, Json::array({a, blank, c}), {1, 2, 3}, {2}, "1"},
      {3, Json::array({a, b}), {1, 2}, {}, "1"},
      // Rows this run never held: the kept tickets take the first slots, with their numbers.
      {3, Json::array({b}), {1}, {}, "31"},
      {2, Json::array({b}), {1}, {}, "31"},
      {1, Json::array(), {}, {}, ""},
  };
  for (const auto& k : cases) {
    TambolaFixture t;
    // A ticket of an earlier game stands in the rows of slot 3; a blank cell must not show it.
    TambolaTableState::Get().topLine2 = Json::array({0, 62, 0, 64, 0, 66, 0, 68, 0});
    Return(t);
    t.Event("RJTT", Snapshot(k.bought, k.tickets, Json::array(), Json::array({5})));
    t.app.Frame();
    const std::string tag = std::to_string(k.bought) + " bought, " + k.tickets.dump().substr(0, 20);
    for (int n = 1; n <= 3; ++n) {
      auto* slot = t.slot(n);
      // A slot that no longer exists and one that is inactive both count as not shown, so the test
      // accepts either way of removing it.
      const bool shown = slot && slot->gameObject().activeInHierarchy();
      const bool want = std::count(k.shown.begin(), k.shown.end(), n) == 1;
      EXPECT_EQ(shown, want) << tag << " slot " << n;
      // Dimming is read from the slot itself, which may be null when it is not shown.
      if (!shown) continue;
      const bool dim = !slot->TranparentLayer.get()->rect().hidden();
      EXPECT_EQ(dim, std::count(k.blocked.begin(), k.blocked.end(), n) == 1) << tag << " slot " << n;
    }
    if (!k.slot1First.empty()) {
      EXPECT_EQ(t.cellText(1, 0, 1), k.slot1First) << tag;
    }
    if (k.shown.size() == 3) {
      EXPECT_EQ(t.cellText(3, 0, 1), "61");
      // Cells count from 1, so cell 2 is index 1 of the row. The earlier ticket had 62 there and
      // the new row has 0, so any text here would be left over from the old one.
      EXPECT_EQ(t.cellText(3, 0, 2), "") << "a blank cell shows nothing of an earlier ticket";
    }
  }
}

// Bought three, some deleted or blocked, then the link came back: the snapshot lists only the
// kept tickets, and each goes back to the slot it had, under its own number.
TEST(TambolaReturn, KeptTicketsGoBackToTheirOwnSlots) {
  const Json blank = Json::array();
  const Json a = TambolaFixture::Ticket(1), b = TambolaFixture::Ticket(31), c = TambolaFixture::Ticket(61);
  struct Case {
    Json tickets;
    std::vector<int> shown, blocked;
  };
  // The rows of all three tickets are known here, so an entry is matched by its numbers: {b} alone
  // goes to slot 2, not slot 1. A blank has no numbers to match and takes the slot after its
  // neighbour, so {b, blank} gives slots 2 and 3 with 3 dimmed.
  const Case cases[] = {
      {Json::array({b}), {2}, {}},
      {Json::array({c}), {3}, {}},
      {Json::array({a, c}), {1, 3}, {}},
      {Json::array({b, blank}), {2, 3}, {3}},
      {Json::array({a, b, c}), {1, 2, 3}, {}},
  };
  // Indexed by slot, so a ticket that lands in another ticket's slot fails on its first number.
  const char* firsts[] = {"1", "31", "61"};
  for (const auto& k : cases) {
    TambolaFixture t;
    // Seating comes first to fill the remembered rows with a, b and c. Return then loads the table
    // again, and those rows are what the snapshot is compared with.
    t.SeatAt("normal", Json::array({a, b, c}), 2);
    Return(t);
    t.Event("RJTT", Snapshot(3, k.tickets, Json::array(), Json::array({5})));
    t.app.Frame();
    const std::string tag = k.tickets.dump().substr(0, 30);
    for (int n = 1; n <= 3; ++n) {
      auto* slot = t.slot(n);
      const bool shown = slot && slot->gameObject().activeInHierarchy();
      ASSERT_EQ(shown, std::count(k.shown.begin(), k.shown.end(), n) == 1) << tag << " slot " << n;
      if (!shown) continue;
      EXPECT_EQ(t.cellText(n, 0, 1), firsts[n - 1]) << tag << " slot " << n;
      EXPECT_EQ(slot->gameObject().Find("Band/Title")->GetComponent<eng::Text>()->text, "TICKET " + std::to_string(n));
      const bool dim = !slot->TranparentLayer.get()->rect().hidden();
      EXPECT_EQ(dim, std::count(k.blocked.begin(), k.blocked.end(), n) == 1) << tag << " slot " << n;
    }
  }
}

TEST(TambolaReturn, AKeptTicketWithCellsBeyondItsRowsStillFindsItsSlot) {
  Json wide = TambolaFixture::Ticket(31);
  // Widens each row from nine cells to ten. Only nine are kept in the state, so matching has to
  // ignore the extra cell; comparing the full row would find no slot for this ticket.
  for (auto& row : wide) row.push_back(0);
  TambolaFixture t;
  t.SeatAt("normal", Json::array({TambolaFixture::Ticket(1), wide, TambolaFixture::Ticket(61)}), 2);
  Return(t);
  t.Event("RJTT", Snapshot(3, Json::array({wide}), Json::array(), Json::array({5})));
  t.app.Frame();
  EXPECT_FALSE(t.slot(1)->gameObject().activeInHierarchy());
  ASSERT_TRUE(t.slot(2)->gameObject().activeInHierarchy());
  EXPECT_EQ(t.cellText(2, 0, 1), "31");
  EXPECT_FALSE(t.slot(3)->gameObject().activeInHierarchy());
}

TEST(TambolaReturn, MarksReachEveryOwnedTicketThatHoldsTheNumber) {
  TambolaFixture t;
  Return(t);
  Json second = TambolaFixture::Ticket(31);
  // Puts 5 on both tickets. Rows count from 0 and cells from 1 in cellMarked, so this position is
  // cell (2, 0, 1), while ticket 1 has its 5 at (1, 0, 5).
  second[0][0] = 5;
  t.Event("RJTT", Snapshot(2, Json::array({TambolaFixture::Ticket(1), second}), Json::array({5, 17}), Json::array({5})));
  EXPECT_TRUE(t.cellMarked(1, 0, 5));   // 5 on ticket 1
  EXPECT_TRUE(t.cellMarked(2, 0, 1));   // 5 on ticket 2
  EXPECT_TRUE(t.cellMarked(1, 1, 8));   // 17
  // 17 is not on the second ticket, so only the 5 is counted as selected there.
  EXPECT_EQ(t.slot(2)->ticket1SelectedNumbers.size(), 1u);
  EXPECT_TRUE(t.Sent("UCN").empty());
}

}  // namespace

namespace {

// A hostile snapshot's huge fields are read as far as the screen can use them: three tickets of
// nine cells a row, one row a seat, numbers 1 to 90 once.
TEST(TambolaReturn, AHugeSnapshotKeepsOnlyWhatTheTableCanShow) {
  TambolaFixture t;
  Return(t);
  Json tickets = Json::array();
  Json longRows = TambolaFixture::Ticket(1);
  // The first row grows to 10009 cells, of which the table keeps nine.
  for (int i = 0; i < 10000; ++i) longRows[0].push_back(7);
  tickets.push_back(longRows);
  for (int i = 0; i < 1000; ++i) tickets.push_back(TambolaFixture::Ticket(31));
  Json seq = Json::array(), marks = Json::array();
  for (int i = 0; i < 20000; ++i) {
    // Yields 1 to 120 over and over, and the marks below 1 to 95. Dropping what lies above 90 and
    // every repeat leaves exactly 90 in both lists.
    seq.push_back(1 + i % 120);
    marks.push_back(1 + i % 95);
  }
  Json snapshot = Snapshot(3, tickets, marks, seq);
  // Adds 5000 more entries for seat 0 to the three already there. Seats 0 and 2 remain as two
  // rows, and the repeats are logged once altogether instead of 5000 times.
  for (int i = 0; i < 5000; ++i) snapshot["pi"].push_back(TambolaFixture::PlayerEntry(0, "Asha"));
  LogCapture log;
  t.Event("RJTT", snapshot);
  EXPECT_FALSE(TambolaTableState::Get().isCN) << log.text();
  EXPECT_EQ(TambolaTableState::Get().topLine.size(), 9u);
  EXPECT_EQ(TambolaTableState::Get().User_check.size(), 90u);
  EXPECT_EQ(t.table().dealingNumers.size(), 90u);
  EXPECT_EQ(t.table().player_list.size(), 2u);
  EXPECT_EQ(log.Count("repeating a seat ignored"), 1) << log.text();
}

// A snapshot that contradicts the table closes the wait at once, so the exit can be reached.
TEST(TambolaReturn, ASnapshotThatCannotBeAppliedClosesTheOverlayWithOneLine) {
  TambolaFixture t;
  Return(t);
  ASSERT_TRUE(LoadingOverlay::Inst->showing());
  LogCapture log;
  // The only ticket has a single row of two cells, where three rows are needed.
  t.Event("RJTT", Snapshot(1, Json::array({Json::array({Json::array({1, 2})})}), Json::array(), Json::array({5})));
  // A snapshot that is applied keeps the overlay up until the next number; a rejected one must
  // close it right away, with no number called.
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
  EXPECT_EQ(log.Count("RJTT not applied: ticket 1 has no three rows"), 1) << log.text();
  EXPECT_EQ(log.Count("____exxx"), 0) << log.text();
}

}  // namespace
