/*
 * Drives a Teen Patti table through taps, direct button calls and server events, and checks the
 * requests, popups, badges, shown cards and the winner's payout. Each test starts with three
 * seated players, a finished deal and an empty request log. Reading sent() also empties it, so a
 * check sees just what went out since the last read. Tests that measure time inject the message
 * into the link and run one fine frame themselves, so that the clock is read as the message is
 * handled.
 */
#include <string>
#include <utility>
#include <vector>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SocketHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/loading/LoadingOverlay.h"
#include "teenpatti/table/TableLook.h"
#include "teenpatti/table/TeenPattiMatchController.h"
#include "teenpatti/table/TeenPattiPlayerController.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LogCapture.h"
#include "tests/teenpatti/TableFixture.h"

namespace {

using Strings = std::vector<std::string>;

// Seat 1 is the signed-in player, whose uid is "me"; seats 2 and 3 are opponents, with seat 2 held
// by "u2".
class ActionsTest : public TeenPattiFixture {
 protected:
  void SetUp() override {
    TeenPattiFixture::SetUp();
    OpenTable();
    SeatPlayers(1, {2, 3});
    Event("SC", Deal({1, 2, 3}));
    // Long enough for the deal to end: 0.3 s of boot collection and half a second for each of
    // three seats make 1.8 s.
    app.Advance(2.0);
    // The side show answers carry this id as "tid", so the expected requests below depend on it.
    app.gs->table_ID = "t1";
    // Read and dropped, so that nothing sent while the table was opened and dealt shows up in a
    // test's first check.
    sent();
  }
  std::string popupText(eng::GameObject* popup) const { return popup->GetChild(0)->GetComponent<eng::Text>()->text; }
  // Joined as plain text rather than built as JSON, so a comparison also pins the key order and
  // the spacing.
  static std::string Request(const std::string& en, const std::string& data) {
    return "{\"en\":\"" + en + "\",\"data\":" + data + "}";
  }
  // Face up means any sprite but the card back; it does not say which card is shown.
  bool face(int number, int slot) const {
    return seat(number).slot(slot)->GetComponent<eng::Image>()->sprite != "TeenPatti/backside";
  }
};

TEST_F(ActionsTest, EveryButtonSendsItsRequestAsExactJson) {
  // The seat and the amount given here come back in the requests: 2 as "tu" and 200 as "chal".
  Event("turn", Turn(2, "u2", "1", "1", "1", 200));
  const struct {
    const char* button;
    std::string request;
  } cases[] = {
      {"ChaalBtn", Request("CHAL", R"({"uid":"me","tu":2,"chal":200})")},
      {"See", Request("SEE_CARD", R"({"tu":2,"uid":"me"})")},
      {"UI/Footer/FooterDisplay/Pack", Request("PACK", R"({"uid":"me","tu":2})")},
      {"ShowBtn", Request("SHOW", R"({"oid":""})")},
      {"SideShow", Request("SideShow", R"({"uid":"me"})")},
  };
  // The buttons do not ask whose turn it is: "tu" is the seat in turn, whoever taps.
  table().ShowRaiseSlider();
  // Seat 2's turn does not open the bar, so it was opened by hand; 0.3 s lets it finish sliding
  // before the taps.
  app.Advance(0.3);
  for (const auto& c : cases) {
    // Show and side show share their place; a turn offers one of them.
    TableLook::Hide(find("ShowBtn"));
    TableLook::Hide(find("SideShow"));
    TableLook::Show(find(c.button));
    app.Frame();
    ASSERT_TRUE(app.Tap(c.button)) << c.button;
    EXPECT_EQ(sent(), Strings{c.request}) << c.button;
  }
  EXPECT_TRUE(find("ActionChips")->activeSelf()) << "the bet chips show after an action";
  EXPECT_FALSE(shown("See")) << "See hides as it is tapped";
}

// Without a link each action says so in one line and leaves the table as it was: the bar open,
// See shown, the player at the table.
TEST_F(ActionsTest, WithoutALinkAnActionLogsOneLineAndLeavesTheTableAsItWas) {
  Event("turn", Turn(2, "u2", "1", "1", "1", 200));
  // Opens a side show request, so that the accept button in the list below has something to
  // answer.
  Event("req_sideshow_recive", {{"f_name", "Asha"}, {"sid1", "a1"}, {"sid2", "a2"}});
  table().ShowRaiseSlider();
  app.Advance(0.3);
  LogCapture log;
  // Swaps the global link for null and keeps the old pointer, which must go back before the test
  // ends because the pointer is shared.
  auto* link = std::exchange(SocketHandler::Inst, nullptr);
  for (const char* button : {"Chaal", "See", "Pack", "SideShow", "AccepttSideShow", "exitYes"}) {
    // Cleared for each button, so the count of 1 belongs to that button alone.
    log.Clear();
    table().OnClickButtons(button);
    EXPECT_EQ(log.Count("Teen Patti table: no link to send on"), 1) << button;
  }
  // The link returns before time moves on, so an action that had merely been put off would now
  // send and be caught by the check on sent().
  SocketHandler::Inst = link;
  app.Advance(0.4);
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(shown("See"));
  EXPECT_FALSE(find("ActionChips")->activeSelf()) << "the raise bar stays open";
  EXPECT_EQ(app.Scene(), SceneNames::TeenPattiPlay);
}

TEST_F(ActionsTest, LeavingSendsBlOnceAndLoadsTheLobbyBehindTheOverlay) {
  ASSERT_TRUE(app.Tap("exit"));
  app.Advance(0.6);
  ASSERT_TRUE(app.Tap("exitYes"));
  EXPECT_EQ(sent(), Strings{Request("BL", R"({"uid":"me"})")});
  EXPECT_TRUE(LoadingOverlay::Inst->showing());
  // The lobby loads between 0.3 s and about 0.45 s after the tap. The chips event falls in that
  // gap, when the table is still there and must take it without sending anything.
  app.Advance(0.3);
  Event("chips", {{"ct", 2}, {"chal_bc", 100}, {"tc", 400}, {"chips", 4800}});
  EXPECT_EQ(app.Scene(), SceneNames::TeenPattiPlay);
  app.Advance(0.15);
  // This name and the one the lobby tests load differ in the case of one letter; both lead to the
  // lobby.
  EXPECT_EQ(app.Scene(), SceneNames::TeenPattiDashBoard) << "the alias reaches the lobby";
  EXPECT_TRUE(sent().empty());
}

TEST_F(ActionsTest, StayingClosesTheLeavePopup) {
  ASSERT_TRUE(app.Tap("exit"));
  app.Advance(0.6);
  ASSERT_TRUE(app.Tap("exitNo"));
  // Closing is animated too, so the popup counts as hidden only after a short wait.
  app.Advance(0.35);
  EXPECT_TRUE(table().exitPopUp.get()->rect().hidden());
  EXPECT_TRUE(sent().empty());
}

TEST_F(ActionsTest, AnUnansweredSideShowIsDeclinedAtTenSecondsWithTheLatestIds) {
  // Frames of 0.01 s are needed to tell 9.98 s from 10.02 s.
  FrameStepper fine(app.engine, app.clock, 0.01);
  // Injected and followed by a single frame, so that the time taken next is that of the frame
  // which starts the ten seconds.
  app.link.InjectResponse(MakeEnvelope("req_sideshow_recive", {{"f_name", "Asha"}, {"sid1", "a1"}, {"sid2", "a2"}}));
  fine.Frame();
  const double first = app.clock.now();
  EXPECT_EQ(popupText(table().sideShowPopup.get()), "Asha\nRequested a side show");
  fine.Advance(4);
  // The second request comes about 4 s in. It replaces the name and the ids but not the deadline,
  // which still counts from the first.
  app.link.InjectResponse(MakeEnvelope("req_sideshow_recive", {{"f_name", "Ravi"}, {"sid1", "b1"}, {"sid2", "b2"}}));
  fine.Frame();
  EXPECT_EQ(popupText(table().sideShowPopup.get()), "Ravi\nRequested a side show");
  // One frame of 0.01 s either side of the 10 s.
  while (sent().empty() && app.clock.now() - first < 9.98) fine.Frame();
  // The loop also stops at the first request sent. An answer at 5 s would end it there, and this
  // check would fail with 5 against 9.98.
  EXPECT_GE(app.clock.now() - first, 9.98) << "nothing before 10 s";
  Strings answers;
  // Collects over the whole window instead of stopping at the first answer, so a doubled refusal
  // would show as two entries.
  while (app.clock.now() - first < 10.02) {
    fine.Frame();
    for (auto& r : sent()) answers.push_back(r);
  }
  EXPECT_EQ(answers, Strings{Request("declain_req", R"({"tid":"t1","sid1":"b1","sid2":"b2"})")});
  // A timer of the second request's own would end near 14 s; 11 more seconds run well past that.
  fine.Advance(11);
  EXPECT_TRUE(sent().empty()) << "the second request's own timer was cancelled";
  app.Advance(0.5);
  EXPECT_TRUE(table().sideShowPopup.get()->rect().hidden());
  EXPECT_FALSE(app.Tap("AccepttSideShow")) << "a closed popup takes no taps";
}

// The request shows the time left to answer, running out with the automatic refusal; a second
// request does not give more time.
TEST_F(ActionsTest, TheSideShowRequestShowsItsTimeRunningOut) {
  auto timeLeft = [&] {
    auto* strip = find("SideShowPopup/TimeLeft/Fill");
    // A missing strip gives -1, which lies outside the range of a fill and so fails each of the
    // checks below.
    return strip ? strip->GetComponent<eng::Image>()->fillAmount : -1.0f;
  };
  Event("req_sideshow_recive", {{"f_name", "Asha"}, {"sid1", "a1"}, {"sid2", "a2"}});
  EXPECT_NEAR(timeLeft(), 1, 0.01);
  app.Advance(4);
  // Four of the ten seconds are gone, which leaves 0.6. The second request keeps that clock, so
  // three seconds later it reads 0.3 and not 0.7.
  EXPECT_NEAR(timeLeft(), 0.6, 0.01);
  Event("req_sideshow_recive", {{"f_name", "Ravi"}, {"sid1", "b1"}, {"sid2", "b2"}});
  app.Advance(3);
  EXPECT_NEAR(timeLeft(), 0.3, 0.01);
  // Brings the total to 10.1 s, just past the deadline.
  app.Advance(3.1);
  EXPECT_NEAR(timeLeft(), 0, 0.01);
  ASSERT_EQ(sent().size(), 1u) << "refused as the time ran out";
  Event("req_sideshow_recive", {{"f_name", "Asha"}, {"sid1", "c1"}, {"sid2", "c2"}});
  app.Advance(1);
  EXPECT_NEAR(timeLeft(), 0.9, 0.01) << "a new request starts with the whole time";
}

TEST_F(ActionsTest, ASideShowIsAnsweredOnce) {
  Event("req_sideshow_recive", {{"f_name", "Asha"}, {"sid1", "a1"}, {"sid2", "a2"}});
  app.Advance(0.6);
  table().OnClickButtons("AccepttSideShow");
  // Comes straight after the accept, with no frame between, so the request must count as answered
  // at once and not when the popup has closed.
  table().OnClickButtons("CancleSideShow");
  EXPECT_EQ(sent(), Strings{Request("accept_req", R"({"tid":"t1","sid1":"a1","sid2":"a2"})")});
  app.Advance(11);
  EXPECT_TRUE(sent().empty()) << "no automatic refusal after an answer";
  // A new request can be answered again, and the refusal carries its ids rather than the earlier
  // ones.
  Event("req_sideshow_recive", {{"f_name", "Ravi"}, {"sid1", "b1"}, {"sid2", "b2"}});
  table().OnClickButtons("CancleSideShow");
  EXPECT_EQ(sent(), Strings{Request("declain_req", R"({"tid":"t1","sid1":"b1","sid2":"b2"})")});
}

// Only "declain" reads as a refusal; the made-up type "x" shows that other values are taken as
// acceptance.
TEST_F(ActionsTest, TheSideShowAnswerShowsWhoAnsweredForTwoSeconds) {
  const struct {
    const char* type;
    const char* text;
  } cases[] = {{"declain", "Ravi rejected your request"}, {"accept", "Ravi accepted your request"}, {"x", "Ravi accepted your request"}};
  for (const auto& c : cases) {
    Event("req_respons", {{"type", c.type}, {"t_name", "Ravi"}});
    app.Advance(0.6);
    EXPECT_EQ(popupText(table().AccDenipopup.get()), c.text);
    EXPECT_FALSE(table().AccDenipopup.get()->rect().hidden());
    // Together with the 0.6 s above this makes 2.2 s, just past the two seconds, and the next case
    // then starts with the popup closed.
    app.Advance(1.6);
    EXPECT_TRUE(table().AccDenipopup.get()->rect().hidden()) << c.type;
  }
}

TEST_F(ActionsTest, ATimeOutOfTheOwnSeatLooksLikeAFold) {
  // The number in "data" is the seat, while PACK below names its player by uid.
  Event("timeOutuser", {{"data", 1}});
  EXPECT_FALSE(shown("See"));
  EXPECT_TRUE(seat(1).Cards.get()->rect().hidden());
  EXPECT_EQ(seat(1).status, "pack");
  EXPECT_TRUE(TableLook::Shown(seat(1).PackCircle.get()));
  app.Advance(0.7);
  EXPECT_TRUE(TableLook::Shown(seat(1).Pack.get()));
  Event("PACK", {{"uid", "u2"}});
  EXPECT_EQ(seat(2).status, "pack");
  // A uid that no seat holds must not fold somebody else: seat 3 goes on playing.
  Event("PACK", {{"uid", "nobody"}});
  EXPECT_EQ(seat(3).status, "play");
}

// A badge cleared while its pulse is still growing stays cleared: the next badge shows alone.
TEST_F(ActionsTest, ABadgeClearedMidPulseStaysHidden) {
  const struct {
    const char* what;
    const char* first;
    Json firstData;
  } cases[] = {
      {"seen then packed", "SEE_CARD", {{"userId", "u2"}}},
      {"bet then packed", "chips", {{"ct", 2}, {"chal_bc", 100}, {"tc", 400}, {"chips", 4800}}},
  };
  for (const auto& c : cases) {
    // Both messages are queued before one frame runs, so the fold arrives when the first badge has
    // barely begun to grow.
    app.link.InjectResponse(MakeEnvelope(c.first, c.firstData));
    app.link.InjectResponse(MakeEnvelope("PACK", {{"uid", "u2"}}));
    app.Frame();
    app.Advance(1.0);
    for (auto* badge : {seat(2).CardSeen.get(), seat(2).Blind.get(), seat(2).Chaal.get()})
      EXPECT_TRUE(badge->rect().hidden()) << c.what << ": " << badge->name();
    EXPECT_FLOAT_EQ(seat(2).Pack.get()->rect().scale.x, 1) << c.what;
    if (c.first == std::string("SEE_CARD")) Shot("table-seen-then-packed");
    // Starts the next hand and puts seat 2 back in play, so the second case does not begin with a
    // folded player.
    Event("SG", {{"time", 5}});
    seat(2).status = "play";
  }
}

// The chip shown after an action goes when the next turn starts, and never into the next hand.
TEST_F(ActionsTest, TheActionChipGoesWithTheNextTurnAndTheNextHand) {
  Event("turn", Turn(1, kMe, "0", "1", "1", 100));
  app.Advance(0.3);
  ASSERT_TRUE(app.Tap("ChaalBtn"));
  EXPECT_TRUE(find("ActionChips")->activeSelf());
  Event("turn", Turn(2, "u2"));
  EXPECT_FALSE(find("ActionChips")->activeSelf()) << "a new turn";
  // Calls the handler directly, which needs no button on screen while seat 2 is in turn.
  table().OnClickButtons("Pack");
  EXPECT_TRUE(find("ActionChips")->activeSelf());
  Event("SG", {{"time", 5}});
  EXPECT_FALSE(find("ActionChips")->activeSelf()) << "the next hand";
}

TEST_F(ActionsTest, AfterAShowSeeingTurnsTheOwnCardsWithoutTheSeenBadge) {
  Event("SEE_CARD", {{"userId", "u2"}});
  EXPECT_TRUE(TableLook::Shown(seat(2).CardSeen.get()));
  EXPECT_FALSE(face(2, 0)) << "another player's cards stay down";
  // The show lists seat 3 alone, so the own cards are still down when SEE_CARD arrives for them.
  Event("SHOW", {{"list", EventEnvelope::array({{{"index", 3}, {"card", {"heart-5", "heart-6", "heart-7"}}}})}});
  app.Advance(0.6);
  EXPECT_TRUE(face(3, 0) && face(3, 2));
  Event("SEE_CARD", {{"userId", kMe}});
  app.Advance(0.6);
  EXPECT_TRUE(face(1, 0) && face(1, 1) && face(1, 2));
  EXPECT_FALSE(TableLook::Shown(seat(1).CardSeen.get()));
  EXPECT_NEAR(seat(1).slot(0)->rect().rotation, -17, 0.01);
  // The fan is uneven: the middle card rests at -3.73, not halfway between -17 and 17.
  EXPECT_NEAR(seat(1).slot(1)->rect().rotation, -3.73, 0.01);
  EXPECT_NEAR(seat(1).slot(2)->rect().rotation, 17, 0.01);
}

// A show listing more hands than seats turns each seat's cards once.
TEST_F(ActionsTest, AShowReadsAtMostTheTablesSeatsEachOnce) {
  EventEnvelope shown = EventEnvelope::array();
  // Indices alternate between 2 and 3, so 20000 entries name two seats. The list keeps 2 of them,
  // and the surplus is logged in one line, not one per entry.
  for (int i = 0; i < 20000; ++i) shown.push_back({{"index", 2 + i % 2}, {"card", {"heart-5", "heart-6", "heart-7"}}});
  LogCapture log;
  Event("SHOW", {{"list", shown}});
  EXPECT_EQ(table().list.size(), 2u);
  EXPECT_EQ(log.Count("SHOW: "), 1) << log.text();
  app.Advance(0.6);
  EXPECT_TRUE(face(2, 0) && face(3, 2));
}

TEST_F(ActionsTest, AShowGivesAComputerPlayerItsCards) {
  seat(3).isRobot = 1;
  Event("SHOW", {{"list", EventEnvelope::array({{{"index", 3}, {"card", {"club-1", "club-12", "club-13"}}}})}});
  app.Advance(0.6);
  // The sprite path is the image folder followed by the card's name as sent; slot 1 takes the
  // second card.
  EXPECT_EQ(seat(3).slot(1)->GetComponent<eng::Image>()->sprite, "TeenPatti/Images/club-12");
}

// Builds the winner message: "b" is the seat, "win_card_type" the hand name that pops up, and "pc"
// the chips the seat shows afterwards, 6200 becoming "6200".
EventEnvelope Winner(int seatNumber, const char* hand, int chips) {
  return {{"data", {{"b", seatNumber}, {"win_card_type", hand}, {"pc", chips}}}};
}

TEST_F(ActionsTest, TheWinnerTimeline) {
  FrameStepper fine(app.engine, app.clock, 0.005);
  app.link.InjectResponse(MakeEnvelope("winner", Winner(2, "Pure Sequence", 6200)));
  fine.Frame();
  const double start = app.clock.now();
  // Advances to a time counted from the start, so rounding in one step does not carry into the
  // next. Times must therefore be given in rising order.
  auto at = [&](double t) { fine.Advance(t - (app.clock.now() - start)); };
  EXPECT_TRUE(face(1, 0) && face(2, 1) && face(3, 2)) << "every hand in play is shown at once";
  at(0.79);
  EXPECT_EQ(find("UI")->FindDeep("chipPrefab"), nullptr);
  at(0.81);
  EXPECT_NE(find("UI")->FindDeep("chipPrefab"), nullptr) << "the pot flies to the winner at 0.8 s";
  at(1.39);
  EXPECT_TRUE(TableLook::Shown(table().CenterChips.get()));
  at(1.42);
  EXPECT_FALSE(TableLook::Shown(table().CenterChips.get())) << "the pot goes when the chips have flown";
  EXPECT_NEAR(table().winReason.get()->rect().scale.x, 1.5, 0.01) << "the hand's name pops up";
  EXPECT_EQ(popupText(table().winReason.get()), "Pure Sequence");
  EXPECT_FALSE(TableLook::Shown(seat(2).winnerRing.get()));
  at(1.75);
  EXPECT_TRUE(TableLook::Shown(seat(2).winnerRing.get()));
  EXPECT_TRUE(seat(2).winAnimation.get()->activeSelf());
  EXPECT_EQ(seat(2).storechips, "6200");
  int chips = 0;
  // Children already destroyed can still be listed, so they are left out of the count.
  for (auto& child : find("UI")->children()) chips += child->name() == "chipPrefab" && !child->destroyed();
  EXPECT_EQ(chips, 5);
  // The five chips were all out by 1.75 s; with 1.1 s each, the last is gone by 2.85 s at the
  // latest.
  at(3.0);
  EXPECT_EQ(find("UI")->FindDeep("chipPrefab"), nullptr) << "each chip lives 1.1 s";
}

// An empty hand name skips the popup, but the steps after it must still run: the winner's ring
// shows.
TEST_F(ActionsTest, AWinnerWithoutAHandNameStillPaysOut) {
  Event("winner", Winner(3, "", 5300));
  app.Advance(2.0);
  EXPECT_FALSE(TableLook::Shown(table().winReason.get()));
  EXPECT_TRUE(TableLook::Shown(seat(3).winnerRing.get()));
}

}  // namespace
