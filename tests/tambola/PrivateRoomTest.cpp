/*
 * Exercises the private room panel from both sides: the creator makes a code, answers join
 * requests and starts the game, while the joiner types a code, waits for the answer and joins.
 * Tests tap buttons and raise server events, then check the panel's popups, its fields and the
 * exact messages sent. SetUp opens the panel through the Party button and feeds it a GAT answer,
 * so each fixture test starts at the choice between Create and Join. That choice matters later,
 * because the same IFPT event opens a popup for a creator and none for a joiner. The shared mode,
 * ticket number and player count in gs are checked along with the panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "engine/platform/Random.h"
#include "engine/scene/FindTarget.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/loading/LoadingOverlay.h"
#include "tambola/room/TambolaCreateJoinController.h"
#include "tests/tambola/TambolaFixture.h"

namespace {

using Json = TambolaFixture::Json;
using Strings = std::vector<std::string>;
using Room = TambolaCreateJoinController;

class PrivateRoomTest : public ::testing::Test {
 protected:
  // Party has to be tapped before the GAT event, since the mode it sets sends the fees to the room
  // instead of the lobby cards. The 0.6 s lets the panel finish opening, and the sent list is then
  // cleared so that tests can compare whole request lists.
  void SetUp() override {
    t.app.gs->userinfo.ID = "u-1";
    t.app.Load(SceneNames::TambolaDashBoard);
    room = Room::Inst;
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(t.app.Tap("TambolaLobby/Party"));
    t.Event("GAT", {{"tickets", Json::array({{{"_id", "a"}, {"fee", 1000}, {"ticket", 1}},
                                            {{"_id", "b"}, {"fee", 2000}, {"ticket", 2}},
                                            {{"_id", "c"}, {"fee", 3000}, {"ticket", 3}}})}});
    t.app.Advance(0.6);
    t.app.link.ClearSent();
  }
  // Returns whether the tap was taken, then lets 0.6 s pass so popups settle. Tests that depend on
  // finer timing must call t.app.Tap or advance the clock themselves.
  bool Tap(const std::string& path) {
    const bool took = t.app.Tap(path);
    t.app.Advance(0.6);
    return took;
  }
  // Types into a field as a player does; the edit ends when the next tap lands elsewhere.
  void Type(const std::string& path, const std::string& text) {
    ASSERT_TRUE(t.app.engine.events().Type(eng::FindTarget(t.app.engine.scenes(), path), text, t.app.engine.roots()));
  }
  bool shown(const eng::Ref<eng::GameObject>& o) { return !o.get()->rect().hidden(); }
  // Play and Join are shown or hidden by their Image being enabled, not by the rect, so shown()
  // would give the wrong answer for them.
  bool buttonShown(const eng::Ref<eng::GameObject>& o) { return o.get()->GetComponent<eng::Image>()->enabled(); }
  Strings rows() {
    Strings out;
    // Child 1 of a row is taken to be its name label; reordering the row's children breaks this
    // helper.
    for (auto& r : room->waitPlayerList) out.push_back(r.get()->GetChild(1)->GetComponent<eng::Text>()->text);
    return out;
  }
  // The server seats the creator (seat 0) of room `code` with the given seated players.
  void Seated(const Json& pi, const std::string& admin = "u-1") {
    t.Event("GTIT", {{"si", 0}, {"uid", "u-1"}, {"mode", "normal"}, {"_id", "room-1"}, {"pi", pi},
                     {"gt", "private"}, {"adminID", admin}, {"code", "KQ7Z2"}});
    t.app.Advance(0.6);
  }

  TambolaFixture t;
  Room* room = nullptr;
};

TEST(RoomCode, IsFiveCharactersOfTheAlphabetAndFollowsTheSeed) {
  const std::string alphabet = Room::kAlphabet;
  EXPECT_EQ(alphabet.size(), 37u);
  eng::Random::Seed(11);
  const std::string first = Room::MakeRoomCode();
  // Seeding again with the same value must restart the sequence, so the first code drawn
  // afterwards equals the one before.
  eng::Random::Seed(11);
  EXPECT_EQ(Room::MakeRoomCode(), first);
  // 200 codes of five characters give 1000 draws over 37 characters, enough to expose an index
  // that runs past the end: the string's terminator is not found in the alphabet and fails the
  // check.
  for (int i = 0; i < 200; ++i) {
    const std::string code = Room::MakeRoomCode();
    ASSERT_EQ(code.size(), 5u);
    for (char ch : code) EXPECT_NE(alphabet.find(ch), std::string::npos) << code;
  }
}

TEST_F(PrivateRoomTest, CreatingWithThreeTicketsSendsTheFixedFeeAndFourSeats) {
  eng::Random::Seed(3);
  ASSERT_TRUE(Tap("CreateJoin/BG/Create"));
  ASSERT_TRUE(shown(room->createScreen));
  // The code is read from the room and reused below, so the test does not depend on which
  // characters the seed yields.
  const std::string code = room->randomString;
  EXPECT_EQ(room->roomId.get()->text, "Your room code : " + code);
  EXPECT_EQ(room->waitRoomId.get()->text, "Your room code : " + code);
  Type("CreatePopup/BG/PartyName", "Friday");
  ASSERT_TRUE(Tap("CreatePopup/BG/createTicket3"));
  EXPECT_EQ(t.app.gs->ticketNumber, 3);
  EXPECT_EQ(room->create[2].get()->sprite, "Tambola/ticket_radio_on");
  EXPECT_EQ(room->create[0].get()->sprite, "Tambola/ticket_radio_off");
  ASSERT_TRUE(Tap("CreatePopup/BG/createProceed"));
  // Ticket 3 costs 3000, the room's fixed fee for it, and ms asks for four seats. The whole list
  // is compared, so typing the name and choosing a radio must not have sent anything.
  EXPECT_EQ(t.app.Requests(),
            (Strings{R"({"en":"CPTT","data":{"uid":"u-1","bv":3000,"ms":4,"rn":")" + code + R"(","pn":"Friday"}})"}));
  EXPECT_TRUE(LoadingOverlay::Inst->showing());
}

TEST_F(PrivateRoomTest, TheSeatOpensTheWaitingListAndJoinersAreAddedWithPlayForTheCreator) {
  ASSERT_TRUE(Tap("CreateJoin/BG/Create"));
  t.app.gs->modename = "PartyBack";
  Seated(Json::array({TambolaFixture::PlayerEntry(0, "Me"), Json::object(), TambolaFixture::PlayerEntry(2, "Ravi"),
                      TambolaFixture::PlayerEntry(3, "Zoya")}));
  EXPECT_TRUE(shown(room->waitPlayerScreen));
  EXPECT_FALSE(shown(room->createScreen));
  EXPECT_EQ(room->waitRoomId.get()->text, "Your room code : KQ7Z2");
  // The empty object is a free seat and gets no row, so four entries give three rows. The client's
  // own row reads "You" instead of the name "Me" in the event.
  EXPECT_EQ(rows(), (Strings{"You", "Ravi", "Zoya"}));
  // The event's mode is "normal", yet a private room must end with modeValue "private".
  EXPECT_EQ(t.app.gs->modeValue, "private");
  // Three seated players are not enough: Play waits for a join event, even for the creator.
  EXPECT_FALSE(buttonShown(room->playBtn));

  t.Event("JTT", {{"_id", "x"}, {"si", 0}, {"ap", 1}, {"un", "Me"}, {"pp", ""}, {"ult", "guest"}});
  EXPECT_EQ(rows().size(), 3u) << "the player's own seat adds no row";
  t.Event("JTT", {{"_id", "x"}, {"si", 9}, {"ap", 2}, {"un", "Ghost"}, {"pp", ""}, {"ult", "guest"}});
  EXPECT_EQ(rows().size(), 3u) << "a seat outside the room is dropped";
  // The dropped event said ap 2, the same value that shows Play below, so a rejected seat must not
  // have that side effect either.
  EXPECT_FALSE(buttonShown(room->playBtn));
  t.Event("JTT", {{"_id", "x"}, {"si", 1}, {"ap", 2}, {"un", "Asha"}, {"pp", "https://pics.example/a.png"}, {"ult", "FB"}});
  // Asha takes free seat 1 but is listed last: rows follow the order of arrival, not the seat
  // number.
  EXPECT_EQ(rows(), (Strings{"You", "Ravi", "Zoya", "Asha"}));
  EXPECT_TRUE(buttonShown(room->playBtn));
  // MaxPlayer takes the event's ap value, 2, and not the four rows on screen; the PLAY message
  // then repeats it as ms.
  EXPECT_EQ(t.app.gs->MaxPlayer, 2);
  ASSERT_TRUE(Tap("WaitingFoPlayers/BG/PlayBtn"));
  EXPECT_EQ(t.Sent("PLAY"), (Strings{R"({"tbid":"room-1","ms":2})"}));
}

TEST_F(PrivateRoomTest, PlayStaysHiddenForAJoiner) {
  ASSERT_TRUE(Tap("CreateJoin/BG/Join"));
  t.app.gs->modename = "PartyBack";
  // With another user as admin, the same kind of join event that shows Play to a creator must
  // leave it hidden.
  Seated(Json::array({TambolaFixture::PlayerEntry(0, "Me")}), "someone-else");
  t.Event("JTT", {{"_id", "x"}, {"si", 1}, {"ap", 2}, {"un", "Asha"}, {"pp", ""}, {"ult", "guest"}});
  EXPECT_FALSE(buttonShown(room->playBtn));
  // A hidden button must also refuse the tap, so hiding it is more than a visual change.
  EXPECT_FALSE(t.app.Tap("WaitingFoPlayers/BG/PlayBtn"));
}

TEST_F(PrivateRoomTest, TheCreatorAnswersEachJoinRequestInTurn) {
  ASSERT_TRUE(Tap("CreateJoin/BG/Create"));
  t.Event("IFPT", {{"_id", "req-1"}, {"t_id", "room-1"}, {"bv", 1000}, {"msg", "Ravi wants to join"}, {"s", "2"}});
  EXPECT_TRUE(shown(room->NotificatioPopUp));
  // This request's bv is a string while the first one's is a number; both forms have to be
  // readable.
  t.Event("IFPT", {{"_id", "req-2"}, {"t_id", "room-1"}, {"bv", "2000"}, {"msg", "Zoya wants to join"}, {"s", "3"}});
  EXPECT_EQ(room->notifyText.get()->text, "Ravi wants to join") << "the later request waits its turn";
  ASSERT_TRUE(Tap("NotificatioPopUp/AcceptButton"));
  // The answer echoes the fields of the request on screen. Had the waiting request overwritten
  // them, this would name req-2 and 2000.
  EXPECT_EQ(t.Sent("ATR"), (Strings{R"({"tbid":"room-1","request_id":"req-1","s":"2","bv":1000})"}));
  // Answering the first request does not end the popup: the waiting one takes its place, and the
  // popup closes only when none is left.
  EXPECT_TRUE(shown(room->NotificatioPopUp));
  EXPECT_EQ(room->notifyText.get()->text, "Zoya wants to join");
  ASSERT_TRUE(Tap("NotificatioPopUp/DeniedButton"));
  EXPECT_EQ(t.Sent("RFPT"), (Strings{R"({"request_id":"req-2"})"}));
  EXPECT_FALSE(shown(room->NotificatioPopUp));
  // The queue is empty by now, so a new request must open the popup at once.
  t.Event("IFPT", {{"_id", "req-3"}, {"t_id", "room-1"}, {"bv", 1000}, {"msg", "Kabir"}, {"s", "1"}});
  ASSERT_TRUE(Tap("NotificatioPopUp/AcceptButton"));
  // Sent() still includes the earlier accept, so the two ATR messages are req-1 and req-3; the
  // denial of req-2 went out as RFPT.
  EXPECT_EQ(t.Sent("ATR").size(), 2u);
  EXPECT_EQ(t.Sent("ATR").back(), R"({"tbid":"room-1","request_id":"req-3","s":"1","bv":1000})");
}

TEST_F(PrivateRoomTest, RequestsStillWaitingGoWithTheRoomTheCreatorLeaves) {
  ASSERT_TRUE(Tap("CreateJoin/BG/Create"));
  t.app.gs->modename = "PartyBack";
  Seated(Json::array({TambolaFixture::PlayerEntry(0, "Me")}));
  t.Event("IFPT", {{"_id", "req-1"}, {"t_id", "room-1"}, {"bv", 1000}, {"msg", "Ravi wants to join"}, {"s", "1"}});
  t.Event("IFPT", {{"_id", "req-2"}, {"t_id", "room-1"}, {"bv", 1000}, {"msg", "Zoya wants to join"}, {"s", "2"}});
  // The handler is called by button name because the request popup is still up at this point. No
  // time passes before the check, so the popup must be hidden immediately, not after a closing
  // animation.
  room->onSelectGameButtons("BackOnPlay");
  room->onSelectGameButtons("endGameYes");
  EXPECT_FALSE(shown(room->NotificatioPopUp));
  ASSERT_TRUE(Tap("CreateJoin/BG/Create"));
  t.Event("IFPT", {{"_id", "req-3"}, {"t_id", "room-2"}, {"bv", 1000}, {"msg", "Kabir wants to join"}, {"s", "1"}});
  // One accept is the probe: if req-2 had survived the departure, it would come up now in the
  // popup.
  ASSERT_TRUE(Tap("NotificatioPopUp/AcceptButton"));
  EXPECT_FALSE(shown(room->NotificatioPopUp)) << "nothing of the room left behind comes up";
  EXPECT_EQ(t.Sent("ATR"), (Strings{R"({"tbid":"room-2","request_id":"req-3","s":"1","bv":1000})"}));
}

TEST_F(PrivateRoomTest, TheRadiosShowTheFeeThatIsSent) {
  // The lobby's offers of a normal game do not change what a room charges.
  t.Event("GAT", {{"tickets", Json::array({{{"_id", "a"}, {"fee", 100}, {"ticket", 1}},
                                          {{"_id", "b"}, {"fee", 200}, {"ticket", 2}},
                                          {{"_id", "c"}, {"fee", 300}, {"ticket", 3}}})}});
  ASSERT_TRUE(Tap("CreateJoin/BG/Create"));
  ASSERT_TRUE(Tap("CreatePopup/BG/createTicket2"));
  // The GAT answer above offered ticket 2 at 200; the radio must keep the room's 2000, which is
  // also what is sent below.
  EXPECT_EQ(t.app.engine.scenes().sceneRoot()->FindDeep("createTicket2")->Find("Fee")->GetComponent<eng::Text>()->text, "2000");
  ASSERT_TRUE(Tap("CreatePopup/BG/createProceed"));
  // An ASSERT, because the next line indexes the first element and must not run on an empty list.
  ASSERT_EQ(t.Sent("CPTT").size(), 1u);
  // Only the fee is searched for: the generator is not seeded here, so the room code in the
  // message is not known in advance.
  EXPECT_NE(t.Sent("CPTT")[0].find(R"("bv":2000)"), std::string::npos);
}

TEST_F(PrivateRoomTest, ClosedAndOpenedAgainThePanelStartsFresh) {
  ASSERT_TRUE(Tap("CreateJoin/BG/Join"));
  Type("JoinPopup/BG/JoinId", "KQ7Z2");
  // Leaves a typed code and ticket 3 behind, so the checks after reopening can tell reset values
  // from leftovers.
  ASSERT_TRUE(Tap("JoinPopup/BG/joinTicket3"));
  ASSERT_TRUE(Tap("CreateJoin/BG/PartyBack"));
  ASSERT_TRUE(Tap("TambolaLobby/Party"));
  EXPECT_FALSE(shown(room->joinScreen));
  EXPECT_FALSE(shown(room->createScreen));
  EXPECT_EQ(room->joinId, "");
  EXPECT_EQ(t.app.engine.scenes().sceneRoot()->FindDeep("JoinId")->GetComponent<eng::InputField>()->text, "");
  // Fresh means the first radio: ticket number 1 with its fee of 1000, not the 3000 that ticket 3
  // had set.
  EXPECT_EQ(room->ticketValue, 1000);
  EXPECT_EQ(t.app.gs->ticketNumber, 1);
  ASSERT_TRUE(Tap("CreateJoin/BG/Create")) << "the choice of creating is there again";
  EXPECT_TRUE(shown(room->createScreen));
}

TEST_F(PrivateRoomTest, AJoinerKeepsARequestButShowsNothing) {
  ASSERT_TRUE(Tap("CreateJoin/BG/Join"));
  t.Event("IFPT", {{"_id", "req-1"}, {"t_id", "room-1"}, {"bv", 1000}, {"msg", "Ravi wants to join"}, {"s", "2"}});
  EXPECT_EQ(room->request_Id, "req-1");
  EXPECT_EQ(room->tb_Id, "room-1");
  EXPECT_EQ(room->bv, 1000);
  // The request's s value "2" is not stored for a joiner, unlike the id, table and fee.
  EXPECT_EQ(room->s_ID, "");
  EXPECT_FALSE(shown(room->NotificatioPopUp));
}

TEST_F(PrivateRoomTest, AJoinerWaitsIsAcceptedAndJoins) {
  ASSERT_TRUE(Tap("CreateJoin/BG/Join"));
  // Tapped with an empty field: nothing may be sent, and the alert has to be dismissed before the
  // form is used again.
  ASSERT_TRUE(Tap("JoinPopup/BG/joinTable"));
  EXPECT_TRUE(t.Sent("JFPTT").empty());
  EXPECT_EQ(room->alertText.get()->text, "Please enter room code");
  ASSERT_TRUE(Tap("JoinPopup/BG/Alert/Ok"));
  Type("JoinPopup/BG/JoinId", "KQ7Z2");
  ASSERT_TRUE(Tap("JoinPopup/BG/joinTicket2"));
  ASSERT_TRUE(Tap("JoinPopup/BG/joinTable"));
  // Radio 2 sets the fee to 2000, and the code is the text typed into the field.
  EXPECT_EQ(t.Sent("JFPTT"), (Strings{R"({"uid":"u-1","bv":2000,"code":"KQ7Z2"})"}));
  t.Event("WFP", {{"_id", "room-1"}, {"bv", 2000}, {"code", "KQ7Z2"}});
  t.app.Advance(0.6);
  // The wait that began with the join request ends when WFP arrives, and the waiting screen
  // replaces the form.
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
  EXPECT_TRUE(shown(room->waitPlayerScreen));
  EXPECT_FALSE(shown(room->joinScreen));
  EXPECT_EQ(room->notifyOppnentText.get()->text, "Waiting for accepting request by admin");
  t.Event("DJB", Json::object());
  EXPECT_EQ(room->notifyOppnentText.get()->text, "Admin accept your request");
  EXPECT_TRUE(buttonShown(room->joinBtn));
  // Accepting does not take the player in by itself. The status popup goes away on its own, and
  // the Join button then has to be pressed.
  t.app.Advance(2.1);
  EXPECT_FALSE(shown(room->NotificatioPopUpOpponent));
  ASSERT_TRUE(Tap("WaitingFoPlayers/BG/JoinBtn"));
  // Table id and fee come from the WFP event, since DJB carried no data.
  EXPECT_EQ(t.Sent("JPT"), (Strings{R"({"tbid":"room-1","bv":2000})"}));
  // The button hides after one press, so the same request cannot be sent by a second tap.
  EXPECT_FALSE(buttonShown(room->joinBtn));
}

TEST_F(PrivateRoomTest, ARefusalClosesTheStatusAtTwoSecondsAndThePanelAtTwoAndATenth) {
  ASSERT_TRUE(Tap("CreateJoin/BG/Join"));
  t.Event("WFP", {{"_id", "room-1"}, {"bv", 1000}, {"code", "KQ7Z2"}});
  t.app.Advance(0.6);
  t.Event("REPT", Json::object());
  EXPECT_EQ(room->notifyOppnentText.get()->text, "Admin denied your request");
  // Two deadlines are checked 0.05 s to either side: at 1.9 s status and panel are both up, at
  // 2.05 s only the status is gone, and at 2.15 s the panel is closed too. Larger steps would jump
  // over the moment between them.
  t.app.Advance(1.9);
  EXPECT_TRUE(shown(room->NotificatioPopUpOpponent));
  EXPECT_FALSE(room->gameObject().rect().hidden());
  t.app.Advance(0.15);  // 2.05 s
  EXPECT_FALSE(shown(room->NotificatioPopUpOpponent));
  EXPECT_FALSE(room->gameObject().rect().hidden());
  t.app.Advance(0.1);  // 2.15 s
  EXPECT_TRUE(room->gameObject().rect().hidden());
  EXPECT_FALSE(shown(room->waitPlayerScreen));
}

TEST_F(PrivateRoomTest, LeavingTheRoomHidesEveryPopupAndTellsTheServer) {
  ASSERT_TRUE(Tap("CreateJoin/BG/Create"));
  t.app.gs->modename = "PartyBack";
  Seated(Json::array({TambolaFixture::PlayerEntry(0, "Me")}));
  ASSERT_TRUE(Tap("WaitingFoPlayers/BG/BackOnPlay"));
  EXPECT_TRUE(shown(room->endGameScreen));
  // Answering No must change nothing: the waiting list stays and, as the single LTT below shows,
  // the server is not told.
  ASSERT_TRUE(Tap("EndGamePoup/BG/endGameNo"));
  EXPECT_TRUE(shown(room->waitPlayerScreen));
  ASSERT_TRUE(Tap("WaitingFoPlayers/BG/BackOnPlay"));
  ASSERT_TRUE(Tap("EndGamePoup/BG/endGameYes"));
  // Holds pointers to the room's references, so the loop looks at the live popups without copying
  // them.
  for (auto* popup : {&room->createScreen, &room->joinScreen, &room->waitPlayerScreen, &room->endGameScreen})
    EXPECT_FALSE(shown(*popup));
  EXPECT_TRUE(room->waitPlayerList.empty());
  EXPECT_EQ(t.Sent("LTT"), (Strings{R"({"uid":"u-1"})"}));
  EXPECT_EQ(room->randomString, "");
}

TEST_F(PrivateRoomTest, TheServersWaitAlertOpensInThePanel) {
  t.app.gs->gameSelection = GS::GameSelection::Tambola;
  ASSERT_TRUE(Tap("CreateJoin/BG/Join"));
  // The server's text appears in the same alert that reports an empty room code, so it is visible
  // inside the panel.
  t.Event("WC", {{"msg", "Room is full"}});
  t.app.Advance(0.6);
  EXPECT_EQ(room->alertText.get()->text, "Room is full");
  EXPECT_TRUE(shown(room->alertPopUp));
}

}  // namespace
