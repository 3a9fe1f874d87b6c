/*
 * Feeds server events to an open Teen Patti table and checks what the seats, buttons, wild cards,
 * texts and user data show afterwards. Most cases start from one rejoin snapshot with three
 * players, which a test edits before sending it as "RJTP" or, wrapped, as "WATCH". Others seat
 * players first and then send updates, removals or malformed data. Time moves only when a test
 * advances it, so checks on slides, rings and delayed scene loads follow an Advance. The last test
 * needs no table and checks how cards are blanked in logged text.
 */
#include <string>
#include <vector>

#include "core/GS.h"
#include "core/LogMask.h"
#include "core/SceneNames.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/loading/LoadingOverlay.h"
#include "teenpatti/table/HiddenCardsMask.h"
#include "teenpatti/table/TableLook.h"
#include "teenpatti/table/TeenPattiMatchController.h"
#include "teenpatti/table/TeenPattiPlayerController.h"
#include "tests/teenpatti/TableFixture.h"

namespace {

using Strings = std::vector<std::string>;

class SnapshotsTest : public TeenPattiFixture {
 protected:
  // The base set-up must come first, as it prepares the client in which the table is then opened;
  // table() and seat() are usable from the first line of each test.
  void SetUp() override {
    TeenPattiFixture::SetUp();
    OpenTable();
  }
  // Works on its own copy of the entry. A c_see of 1 marks a hand its player has looked at, 0 one
  // still unseen.
  static Json Holding(Json entry, int seen) {
    entry["cards"] = {"heart-2", "heart-3", "heart-4"};
    entry["c_see"] = seen;
    return entry;
  }
  // A rejoin snapshot with the player at seat 1 and two others holding cards.
  static Json Snapshot(const char* state, Json timer, int turn, int ownSeen, const char* pot = "300") {
    // The own player is always plyer[0], with u2 and u3 after it; tests edit entries by these
    // positions. Timer is taken as JSON so that a test can pass 20 as well as 20.5, and the pot
    // travels as a string.
    return {{"_id", "t9"},     {"gt", "tnormal"}, {"tst", state},
            {"plyer", {Holding(Player(kMe, 1), ownSeen), Holding(Player("u2", 2), 1), Holding(Player("u3", 3), 0)}},
            {"max_chal", 1600}, {"chal_bc", 100}, {"bv", 50},       {"t_chips", pot},
            {"c_turn", turn},   {"Timer", timer}, {"seen_chal", 200}, {"joker", Json::array()}};
  }
  std::string sprite(int number, int slot) const {
    return seat(number).slot(slot)->GetComponent<eng::Image>()->sprite;
  }
  // The height at which the raise menu lies, compared with kBarOpen and kBarClosed. Tests let 0.3
  // s pass before reading it, so that the bar has come to rest.
  float bar() const { return table().raiseMenu.get()->rect().anchoredPosition.y; }
  // Puts the waiting overlay up first; without it, a check that a handler closed the overlay would
  // prove nothing.
  void OverlayUp() { LoadingOverlay::Inst->OpenLoadingScreen(LoadingOverlay::kPleaseWait); }
};

TEST_F(SnapshotsTest, RejoinMidHandOnTheOwnTurnRestoresTheHand) {
  // The second pass runs on the table the first one left, so the unseen hand must turn the cards
  // back down and bring the See button back.
  for (int seen : {1, 0}) {
    OverlayUp();
    Event("RJTP", Snapshot("RoundStarted", 20, 1, seen));
    EXPECT_FALSE(app.gs->isCanRejoin);
    EXPECT_EQ(app.gs->table_ID, "t9");
    EXPECT_EQ(sprite(1, 0), seen ? "TeenPatti/Images/heart-2" : "TeenPatti/backside") << seen;
    EXPECT_EQ(shown("See"), !seen) << seen;
    EXPECT_EQ(sprite(2, 0), "TeenPatti/backside") << "another seat's hand stays down";
    EXPECT_TRUE(seat(2).cardSeenOrNot) << "a seen hand counts as turned";
    // The ring is full at 30 s, so 20 s left fills it to about 0.67.
    EXPECT_NEAR(seat(1).timerFill.get()->fillAmount, 20.0 / 30, 0.01);
    app.Advance(0.3);
    EXPECT_EQ(bar(), TeenPattiMatchController::kBarOpen);
    EXPECT_TRUE(TableLook::Shown(table().sideShowButton.get())) << "three in the hand";
    EXPECT_FALSE(TableLook::Shown(table().Showbutton.get()));
    EXPECT_TRUE(TableLook::Shown(table().ChaalButton.get()));
    // The amount is the snapshot's seen_chal of 200, not its chal_bc of 100, on both passes; the
    // step below is its bv of 50.
    EXPECT_EQ(table().chaalValue.get()->text, "200");
    EXPECT_EQ(table().plusAmount, 50);
    EXPECT_FALSE(LoadingOverlay::Inst->showing());
  }
  // 150 chips against a seen bet of 200, so the bet button must go although the turn is still the
  // own player's.
  Json poor = Snapshot("RoundStarted", 20, 1, 1);
  poor["plyer"][0]["chips"] = 150;  // the own seat's chips become the user's
  Event("RJTP", poor);
  EXPECT_FALSE(TableLook::Shown(table().ChaalButton.get())) << "chips not above the seen bet";
}

TEST_F(SnapshotsTest, RejoinDuringTheCountdown) {
  // The text runs five seconds behind the timer: 12 left reads as 7, and one second later as 6.
  Event("RJTP", Snapshot("RoundTimerStarted", 12, 2, 0));
  EXPECT_EQ(table().gameStartText.get()->text, "NEW GAME BEGINS IN 7 SECONDS");
  app.Advance(1.0);
  EXPECT_EQ(table().gameStartText.get()->text, "NEW GAME BEGINS IN 6 SECONDS");

  // With 4 left, less than those five seconds, there is no number to show and the boot text stands
  // instead.
  Event("RJTP", Snapshot("RoundTimerStarted", 4, 2, 0, "0"));
  EXPECT_EQ(table().gameStartText.get()->text, TeenPattiMatchController::kBootCollection);
  EXPECT_TRUE(shown("GameStartText"));
  EXPECT_FALSE(TeenPattiMatchController::Running(table().cancelTimer)) << "no ring before the boot";
}

TEST_F(SnapshotsTest, EveryWayOutOfARejoinClosesTheOverlay) {
  // Each case leaves the handler by a different way. The two edited snapshots are built by lambdas
  // called on the spot, since the change has to happen inside the initializer.
  const struct {
    const char* what;
    Json snapshot;
  } cases[] = {
      {"fractional timer", Snapshot("RoundTimerStarted", 4.5, 2, 0)},
      {"unknown state", Snapshot("Finished", 4, 2, 0)},
      {"seat out of range", [] {
         Json s = Snapshot("RoundStarted", 20, 1, 0);
         s["plyer"][1]["index"] = 9;
         return s;
       }()},
      {"missing pot", [] {
         Json s = Snapshot("RoundStarted", 20, 1, 0);
         s.erase("t_chips");
         return s;
       }()},
  };
  for (const auto& c : cases) {
    // Raised again for each case, because the case before should have closed it.
    OverlayUp();
    Event("RJTP", c.snapshot);
    EXPECT_FALSE(LoadingOverlay::Inst->showing()) << c.what;
  }
}

TEST_F(SnapshotsTest, TwoInTheHandOfferTheShow) {
  Json snapshot = Snapshot("RoundStarted", 20, 2, 0);
  // Drops u3, the third entry, which leaves two hands; with two the show is offered in place of
  // the side show.
  snapshot["plyer"].erase(2);
  Event("RJTP", snapshot);
  EXPECT_TRUE(TableLook::Shown(table().Showbutton.get()));
  EXPECT_FALSE(TableLook::Shown(table().sideShowButton.get()));
  app.Advance(0.3);
  EXPECT_EQ(bar(), TeenPattiMatchController::kBarClosed) << "not the own turn";
}

TEST_F(SnapshotsTest, WatchingARunningHandLeavesTheOwnSeatAlone) {
  Json info = Snapshot("RoundStarted", 25, 2, 0);
  // An empty hand and the status "watch" make the own player an onlooker while u2 and u3 play on.
  info["plyer"][0]["cards"] = Json::array();
  info["plyer"][0]["status"] = "watch";
  // "WATCH" carries the table under data.tableInfo, whereas "RJTP" has the same fields at the top
  // level.
  Event("WATCH", {{"data", {{"tableInfo", info}}}});
  EXPECT_EQ(seat(1).status, "watch");
  EXPECT_TRUE(TableLook::Shown(seat(1).Watch.get()));
  EXPECT_FALSE(TableLook::Shown(seat(1).Cards.get()));
  EXPECT_TRUE(TableLook::Shown(seat(2).Cards.get()));
  EXPECT_EQ(table().Active_player, 2);
  EXPECT_NEAR(seat(2).timerFill.get()->fillAmount, 25.0 / 30, 0.01);
  EXPECT_EQ(table().centerChipsText.get()->text, "300");
}

// A turn's seconds left may come with a fraction; the snapshot goes on to the ring, the buttons
// and the wild cards.
TEST_F(SnapshotsTest, ARunningTurnsTimerMayHaveAFraction) {
  app.gs->teenPattiType = GS::TeenPattiType::Variation;
  const struct {
    const char* event;
    int turn;
  } cases[] = {{"RJTP", 1}, {"WATCH", 2}};
  for (const auto& c : cases) {
    Json info = Snapshot("RoundStarted", 20.5, c.turn, 0);
    info["gt"] = "revolving";
    info["joker"] = {"heart-9", "club-4", "spade-11"};
    Event(c.event, std::string(c.event) == "WATCH" ? Json{{"data", {{"tableInfo", info}}}} : info);
    EXPECT_NEAR(seat(c.turn).timerFill.get()->fillAmount, 20.5 / 30, 0.01) << c.event;
    EXPECT_EQ(table().chaalValue.get()->text, "200") << c.event;
    EXPECT_TRUE(TableLook::Shown(table().sideShowButton.get())) << c.event;
    EXPECT_TRUE(table().wildCard2.get()->activeSelf()) << c.event;
    // Spoils the amount and hides the button, so the second event must set them itself and cannot
    // pass on what the first one left.
    table().chaalValue.get()->text = "0";
    TableLook::Hide(table().sideShowButton.get());
  }
}

// Watching from the middle of a turn: the ring of the turn before stops, one ring runs.
TEST_F(SnapshotsTest, WatchingMidTurnStopsTheRingOfTheTurnBefore) {
  SeatPlayers(1, {2, 3});
  Event("SC", Deal({1, 2, 3}));
  app.Advance(2.0);
  Event("turn", Turn(3, "u3"));
  app.Advance(2.0);
  // Makes sure the earlier ring is really running; otherwise finding it empty later would say
  // nothing.
  ASSERT_GT(seat(3).timerFill.get()->fillAmount, 0.5f);
  Json info = Snapshot("RoundStarted", 25, 2, 0);
  Event("WATCH", {{"data", {{"tableInfo", info}}}});
  app.Advance(1.0);
  EXPECT_EQ(seat(3).timerFill.get()->fillAmount, 0) << "the earlier ring";
  EXPECT_FALSE(TableLook::Shown(seat(3).timerGlow.get()));
  // 25 s in the snapshot less the second just advanced: 24 / 30 = 0.8.
  EXPECT_NEAR(seat(2).timerFill.get()->fillAmount, 24.0 / 30, 0.01) << "the turn in the snapshot";
}

TEST_F(SnapshotsTest, NewWatchersShowTheirBadgeOnlyOutsideACountdown) {
  SeatPlayers(1, {});
  Json watcher = Player("u4", 4);
  watcher["status"] = "watch";
  Event("NU", Json::array({watcher}));
  app.Advance(0.25);
  EXPECT_EQ(seat(4).status, "watch");
  EXPECT_TRUE(TableLook::Shown(seat(4).Watch.get()));

  // From here a countdown runs, so a newcomer marked "watch" is seated as "play" and gets no
  // badge.
  Event("SG", {{"time", 5}});
  Json late = Player("u5", 5);
  late["status"] = "watch";
  Event("NU", Json::array({late, {{"userIs", "0"}, {"index", 2}}}));
  app.Advance(0.25);
  EXPECT_EQ(seat(5).status, "play");
  EXPECT_FALSE(TableLook::Shown(seat(5).Watch.get()));
  EXPECT_EQ(seat(2).status, "none") << "entries not seated are skipped";
}

TEST_F(SnapshotsTest, ChipUpdatesReachTheRightSeat) {
  SeatPlayers(1, {2});
  // The own update reaches the footer, shortened from 7300 to "7.3 K", and the stored user data.
  // For u2 the seat's text changes instead, and 450 is written in full.
  Event("UC", {{"_id", kMe}, {"Chips", 7300}, {"winChips", "900"}});
  EXPECT_EQ(text("UI/Footer/Chips/ChipsValue"), "7.3 K");
  EXPECT_EQ(app.gs->userinfo.Chips, 7300);
  Event("UC", {{"_id", "u2"}, {"Chips", 450}, {"winChips", "900"}});
  EXPECT_EQ(seat(2).chipsText.get()->text, "450");
  EXPECT_EQ(app.gs->winAmount, "900");
}

TEST_F(SnapshotsTest, RemovalEmptiesTheSeatAndSendsTheOwnPlayerToTheLobby) {
  SeatPlayers(1, {2});
  Event("SC", Deal({1, 2}));
  app.Advance(1.5);
  Event("removeUser", {{"uid", "u2"}});
  EXPECT_TRUE(TableLook::Shown(seat(2).NotSeat.get()));
  EXPECT_FALSE(TableLook::Shown(seat(2).userChips.get()));
  EXPECT_FALSE(TableLook::Shown(seat(2).Cards.get()));
  EXPECT_EQ(seat(2).status, "none");
  // For the own player the overlay comes up at once and the lobby loads a little later, within
  // 0.45 s. The server did the removing, so no request goes out.
  Event("removeUser", {{"uid", kMe}});
  EXPECT_TRUE(LoadingOverlay::Inst->showing());
  EXPECT_TRUE(sent().empty()) << "no BL";
  app.Advance(0.45);
  EXPECT_EQ(app.Scene(), SceneNames::TeenPattiDashBoard);
}

TEST_F(SnapshotsTest, EventsForATableLeftMeanwhileAreDropped) {
  SeatPlayers(1, {2});
  // Delivered for one frame, then the scene changes, so whatever the event still had pending meets
  // a table that is gone.
  app.link.InjectResponse(MakeEnvelope("NU", Json::array({Player("u3", 3)})));
  app.Frame();
  app.Load(SceneNames::TeenpattiDashBoard);
  app.Advance(0.3);
  EXPECT_EQ(TeenPattiMatchController::Inst, nullptr);
  // With no table instance, each event must end quietly; the payload is a mixture that does not
  // fit them all.
  for (const char* en : {"SG", "turn", "chips", "SEE_CARD", "winner", "RJTP", "removeUser", "SC"})
    Event(en, {{"time", 3}, {"data", {{"ct", 1}}}});
  app.Advance(1.0);
  EXPECT_EQ(app.Scene(), SceneNames::TeenpattiDashBoard);
}

TEST_F(SnapshotsTest, ShortWildCardListsAndUnknownSeatsEndTheirHandler) {
  app.gs->teenPattiType = GS::TeenPattiType::Variation;
  app.gs->variatoinsType = GS::VariatoinsType::REVOLVING;
  SeatPlayers(1, {2});
  Json deal = Deal({1, 2});
  // One wild card where a revolving table takes three.
  deal["joker"] = {"heart-9"};
  Event("SC", deal);
  app.Advance(1.5);
  EXPECT_FALSE(table().wildCard.get()->activeSelf());
  EXPECT_FALSE(shown("See")) << "the deal ended at the short list";

  // The same table must accept a full list afterwards. The entries go to the cards in order, so
  // club-4, the second, lands on wildCard1.
  deal["joker"] = {"heart-9", "club-4", "spade-11"};
  Event("SC", deal);
  app.Advance(1.5);
  EXPECT_TRUE(table().wildCard2.get()->activeSelf());
  EXPECT_EQ(table().wildCard1.get()->GetComponent<eng::Image>()->sprite, "TeenPatti/Images/club-4");

  // Neither 7 nor -3 is a seat, and both players must keep their status.
  Event("chips", {{"ct", 7}, {"chal_bc", 100}, {"tc", 400}, {"chips", 4800}});
  Event("timeOutuser", {{"data", -3}});
  app.Advance(1.0);
  EXPECT_EQ(seat(1).status, "play");
  EXPECT_EQ(seat(2).status, "play");
}

TEST(HiddenCardsInTheLog, OtherPlayersCardsAreBlanked) {
  GS gs;
  // The mask learns who the own player is from this local object. The test uses EXPECT, not
  // ASSERT, so a failed check still reaches the reset at the end and no pointer to a dead object
  // stays behind.
  GS::Inst = &gs;
  gs.userinfo.ID = "me";
  HiddenCardsMask::Install();
  auto entry = [](const char* id, int index) {
    return EventEnvelope{{"userId", id}, {"index", index}, {"cards", {"heart-2", "club-3", "spade-4"}}};
  };
  // Compared as text, so these must match the dumped JSON exactly, without spaces. Three cards
  // become three blanks.
  const std::string own = R"("cards":["heart-2","club-3","spade-4"])";
  const std::string blank = R"("cards":["***","***","***"])";
  const std::string rejoin = LogMask::Text(MakeEnvelope("RJTP", {{"plyer", {entry("me", 1), entry("u2", 2)}}}));
  EXPECT_NE(rejoin.find(own), std::string::npos) << rejoin;
  EXPECT_NE(rejoin.find(blank), std::string::npos) << rejoin;
  const std::string deal = LogMask::Text(MakeEnvelope("SC", {{"users", {entry("x", 1), entry("y", 2)}}}));
  EXPECT_EQ(deal.find("heart-2"), std::string::npos) << "without a table no seat is known to be ours";
  const std::string show = LogMask::Text(MakeEnvelope("SHOW", {{"list", {{{"index", 2}, {"card", {"heart-2"}}}}}}));
  EXPECT_NE(show.find("heart-2"), std::string::npos) << "a show is public";
  GS::Inst = nullptr;
}

}  // namespace
