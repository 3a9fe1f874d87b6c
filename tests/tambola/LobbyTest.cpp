/*
 * Runs the lobby scene against a fake link: a test taps objects by path or raises server events as
 * JSON, then compares label texts, popup visibility, stored settings and the exact text of the
 * messages sent. SetUp loads the dashboard and leaves the sent list empty, so what a test finds
 * there was caused by its own steps. The mode chosen by a button tap, or written to modename by
 * hand, decides what a later GAT answer fills and opens, so it has to be set before that event.
 * Popups move over time, which is why checks advance the clock first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/loading/LoadingOverlay.h"
#include "tambola/lobby/TambolaGameManager.h"
#include "tambola/lobby/TicketManager.h"
#include "tests/tambola/TambolaFixture.h"

namespace {

using Json = TambolaFixture::Json;
using Strings = std::vector<std::string>;

// Fee and ticket count are taken as Json so that one helper can build offers with numbers, numeric
// strings or text that is no number at all.
Json Offer(Json fee, Json tickets, const std::string& id) { return {{"_id", id}, {"fee", fee}, {"ticket", tickets}}; }

// Numbers and numeric strings are mixed on purpose: fee "20" must end as the integer 20 on card 2,
// and ticket "3" as the integer 3 on card 3.
const Json kOffers = Json::array({Offer(10, 1, "o1"), Offer("20", 2, "o2"), Offer(30, "3", "o3")});

class LobbyTest : public ::testing::Test {
 protected:
  // The order matters. SOUND is stored as 0 before the load, so a later 1 can only come from
  // loading the lobby. The user data must be in place before the load because the first test reads
  // it back from the labels without any further event. Clearing the sent list comes last, to drop
  // whatever the load itself sent.
  void SetUp() override {
    eng::Settings::SetInt("SOUND", 0);
    t.app.gs->userinfo.ID = "u-1";
    t.app.gs->userinfo.Chips = 12500;
    t.app.gs->userinfo.Name = "Asha";
    t.app.Load(SceneNames::TambolaDashBoard);
    lobby = TambolaGameManager::Inst;
    ASSERT_NE(lobby, nullptr);
    t.app.link.ClearSent();
  }
  bool Tap(const std::string& path) { return t.app.Tap(path); }
  // Runs the clock for 0.6 s before looking, so a popup's opening has time to finish. The call
  // therefore changes the state of the test, and two calls in a row advance 1.2 s.
  bool open(const eng::Ref<eng::GameObject>& o) {
    t.app.Advance(0.6);
    return !o.get()->rect().hidden();
  }
  Strings texts(const std::vector<eng::Ref<eng::Text>>& labels) {
    Strings out;
    for (auto& l : labels) out.push_back(l.get()->text);
    return out;
  }

  TambolaFixture t;
  // Borrowed from the scene's singleton after the load, not owned; loading another scene in a test
  // would require fetching it again.
  TambolaGameManager* lobby = nullptr;
};

TEST_F(LobbyTest, StartsWithTheChipsAndNameAndBothSwitchesOn) {
  EXPECT_EQ(lobby->mainCoinsText.get()->text, "12500");
  EXPECT_EQ(lobby->ticketCoinText.get()->text, "12500");
  EXPECT_EQ(lobby->userName.get()->text, "Asha");
  EXPECT_EQ(eng::Settings::GetInt("SOUND"), 1);
  EXPECT_EQ(eng::Settings::GetInt("VIBRATE"), 1);
  EXPECT_EQ(lobby->ticketManagers.size(), 3u);
}

TEST_F(LobbyTest, PlayAsksForOffersAndTheAnswerFillsTheCardsAndOpensTheTicketScreen) {
  ASSERT_TRUE(Tap("TambolaLobby/Play"));
  // Requests() is compared as a whole list, so a second or different message caused by the tap
  // would fail here too.
  EXPECT_EQ(t.app.Requests(), (Strings{R"({"en":"GAT","data":{}})"}));
  t.Event("GAT", {{"tickets", kOffers}});
  EXPECT_EQ(texts(lobby->ticketsCoins), (Strings{"10", "20", "30"}));
  EXPECT_EQ(lobby->ticketManagers[1].get()->ticketFee, 20);
  EXPECT_EQ(lobby->ticketManagers[2].get()->ticketNumber, 3);
  EXPECT_EQ(lobby->ticketManagers[0].get()->ticketID, "o1");
  EXPECT_TRUE(open(lobby->TicketScreen));
}

TEST_F(LobbyTest, ABuyInANormalOrBlitzGameSendsTheOfferBehindTheOverlay) {
  const std::pair<const char*, const char*> modes[] = {{"Play", "normal"}, {"PlayBlitz", "blitz"}};
  for (auto [button, mode] : modes) {
    // Both modes run on the same lobby; without this, the second pass would find two FTAJT
    // messages instead of one.
    t.app.link.ClearSent();
    ASSERT_TRUE(Tap(std::string("TambolaLobby/") + button));
    t.Event("GAT", {{"tickets", kOffers}});
    t.app.Advance(0.6);
    ASSERT_TRUE(Tap("TambolaLobby/SelectTickets/BG/AllTickets/Ticket2/BuyPlay"));
    // Card 2 holds offer o2, so its string fee "20" leaves as the number 20. The comparison is on
    // the raw text, so key order counts as well.
    EXPECT_EQ(t.Sent("FTAJT"), (Strings{std::string(R"({"ticket":2,"bv":20,"mode":")") + mode + "\"}"}));
    EXPECT_EQ(t.app.gs->ticketNumber, 2);
    EXPECT_TRUE(LoadingOverlay::Inst->showing());
    // No server answer arrives in this test to end the wait, so the overlay is closed by hand
    // before the ticket screen is left and the next mode is tapped.
    LoadingOverlay::Inst->CloseLoadingScreen();
    ASSERT_TRUE(Tap("TambolaLobby/SelectTickets/BG/TicketBack"));
    t.app.Advance(0.3);
  }
}

TEST_F(LobbyTest, ABuyOutsideANormalOrBlitzGameSendsNothingAndLeavesNoOverlay) {
  t.app.gs->modename = "PartyBack";
  // Zero here and 3 on the card make a premature write visible: if the handler stored the ticket
  // count before checking the mode, the last line would read 3.
  t.app.gs->ticketNumber = 0;
  lobby->ticketManagers[2].get()->ticketNumber = 3;
  // Calls the handler directly, because in this mode the ticket screen has not been opened and its
  // button cannot be reached by a tap.
  lobby->ticketManagers[2].get()->OnclickBuyPlay();
  EXPECT_TRUE(t.Sent("FTAJT").empty());
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
  EXPECT_EQ(t.app.gs->ticketNumber, 0);
}

TEST_F(LobbyTest, PartyFillsTheRoomFeesAndLeavesTheTicketScreenShut) {
  ASSERT_TRUE(Tap("TambolaLobby/Party"));
  t.Event("GAT", {{"tickets", kOffers}});
  // The room's fees are its own: its radios show what Create and Join send.
  EXPECT_EQ(texts(lobby->createTicketsCoins), (Strings{"1000", "2000", "3000"}));
  EXPECT_EQ(texts(lobby->joinTicketsCoins), (Strings{"1000", "2000", "3000"}));
  // The lobby's own cards keep their "-" placeholders, although the same kOffers fill them with
  // 10, 20 and 30 after Play.
  EXPECT_EQ(texts(lobby->ticketsCoins), (Strings{"-", "-", "-"}));
  EXPECT_FALSE(open(lobby->TicketScreen));
  EXPECT_TRUE(open(lobby->partyScreen));
}

TEST_F(LobbyTest, OffersBeyondTheCardsOrWithABadFeeStopTheFillAndKeepTheScreenShut) {
  t.app.gs->modename = "normal";
  Json four = kOffers;
  four.push_back(Offer(40, 4, "o4"));
  t.Event("GAT", {{"tickets", four}});
  // Cards are filled in order until an offer has none: the first three are written, the fourth
  // stops the fill, and the screen is not opened.
  EXPECT_EQ(texts(lobby->ticketsCoins), (Strings{"10", "20", "30"}));
  EXPECT_FALSE(open(lobby->TicketScreen));
  t.Event("GAT", {{"tickets", Json::array({Offer(15, 1, "a"), Offer("lots", 2, "b")})}});
  // Fee 15 reaches card 1, then "lots" stops the fill at card 2. Cards 2 and 3 therefore still
  // show 20 and 30 from the previous answer; nothing is rolled back.
  EXPECT_EQ(texts(lobby->ticketsCoins), (Strings{"15", "20", "30"}));
  EXPECT_FALSE(open(lobby->TicketScreen));
}

TEST_F(LobbyTest, RefusalsShowTheAlertAndNotEnoughChipsClosesEveryPopup) {
  // The message carries its own quotation marks inside the JSON string, and the alert must show it
  // without them.
  t.Event("FTAJT", {{"msg", "\"Table is full\""}});
  EXPECT_EQ(lobby->alertText.get()->text, "Table is full");
  EXPECT_TRUE(open(lobby->AlertPopup));
  ASSERT_TRUE(Tap("AlertPopup/BG/OkayALert"));
  EXPECT_TRUE(lobby->AlertPopup.get()->rect().hidden());

  t.app.gs->modename = "normal";
  // Opens the ticket screen first, so that the last check of this test has a popup to see closed.
  t.Event("GAT", {{"tickets", kOffers}});
  t.Event("IC", Json::object());
  EXPECT_TRUE(open(lobby->chipsOver));
  ASSERT_TRUE(Tap("ChipsOver/BG/OkChipsButton"));
  EXPECT_TRUE(lobby->chipsOver.get()->rect().hidden());
  EXPECT_TRUE(lobby->TicketScreen.get()->rect().hidden());
}

TEST_F(LobbyTest, TheBackKeyOpensTheExitPopupOnlyWhileItIsShut) {
  t.app.engine.events().backPressed.Raise();
  EXPECT_TRUE(open(lobby->exitPopUp));
  ASSERT_TRUE(Tap("ExitToLobby/BG/exitNo"));
  t.app.engine.events().backPressed.Raise();  // the popup is still closing: not hidden yet
  // The press made during closing must be ignored. Had it reopened the popup, the popup would not
  // be hidden after these 0.4 s.
  t.app.Advance(0.4);
  EXPECT_TRUE(lobby->exitPopUp.get()->rect().hidden());
  t.app.engine.events().backPressed.Raise();
  EXPECT_TRUE(open(lobby->exitPopUp));
}

TEST_F(LobbyTest, SoundAndVibrationSwitchesStoreAndTellTheServer) {
  ASSERT_TRUE(Tap("TambolaLobby/Setting"));
  t.app.Advance(0.6);
  ASSERT_TRUE(Tap("SettingScreen/BG/Sound"));
  ASSERT_TRUE(Tap("SettingScreen/BG/Vibration"));
  ASSERT_TRUE(Tap("SettingScreen/BG/Sound"));
  // Sound is tapped twice and vibration once, so the messages read 0, 0, 1 in tap order and the
  // stored values end as SOUND 1 and VIBRATE 0.
  EXPECT_EQ(t.Sent("SETTING"), (Strings{R"({"su":0})", R"({"vibrate":0})", R"({"su":1})"}));
  EXPECT_EQ(eng::Settings::GetInt("SOUND"), 1);
  EXPECT_EQ(eng::Settings::GetInt("VIBRATE"), 0);
  ASSERT_TRUE(Tap("SettingScreen/BG/Tutorial"));
  // The count is still the three switch messages: opening the tutorial sends nothing.
  EXPECT_EQ(t.app.Requests().size(), 3u);
  ASSERT_TRUE(Tap("SettingScreen/BackToHome/Back"));
  EXPECT_TRUE(t.app.engine.scenes().Find("SettingScreen")->rect().hidden());
}

TEST_F(LobbyTest, OpenKeyBoardFocusesTheFieldItIsGiven) {
  ASSERT_TRUE(Tap("TambolaLobby/Party"));
  t.app.Advance(0.6);
  ASSERT_TRUE(Tap("CreateJoin/BG/Join"));
  t.app.Advance(0.6);
  auto* field = t.app.engine.scenes().sceneRoot()->FindDeep("JoinId")->GetComponent<eng::InputField>();
  lobby->openKeyBoard(nullptr);
  EXPECT_EQ(t.app.engine.events().focused(), nullptr);
  lobby->openKeyBoard(field);
  EXPECT_EQ(t.app.engine.events().focused(), field);
  // Focus is dropped so that the next check can pass only through the tap, not through the direct
  // call above.
  t.app.engine.events().ClearFocus();
  ASSERT_TRUE(t.app.Tap("JoinPopup/BG/JoinId")) << "a tap on the field opens the keyboard through it";
  EXPECT_EQ(t.app.engine.events().focused(), field);
}

TEST_F(LobbyTest, StatisticsAsksForTheFiguresAndOpens) {
  ASSERT_TRUE(Tap("TambolaLobby/Statistics"));
  EXPECT_EQ(t.Sent("MP").size(), 1u);
  EXPECT_TRUE(open(lobby->staticticBG));
}

}  // namespace
