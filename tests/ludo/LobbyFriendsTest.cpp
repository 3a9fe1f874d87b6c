/*
 * Drives the lobby's play-with-friends screens from inside the process: a test taps or injects a
 * server event, then checks the exact requests sent and what the screen shows. The path runs from
 * the entry choice through the create and join panels to the waiting screen, its seats, countdown,
 * sharing, start and time-out. playerFriendState decides which of the two waiting screens an
 * answer concerns, so tests that skip the panels set it before seating the player. The countdown
 * tests use two clocks: app.Advance moves the engine's time, while UtcText's source stands in for
 * the wall clock that measures a pause.
 */
#include <chrono>
#include <filesystem>
#include <string>

#include "core/PauseHandler.h"
#include "core/PauseSteps.h"
#include "core/SettingsKeys.h"
#include "core/UtcText.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/platform/ShareSheet.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "ludo/lobby/CreateSearchingPlayer.h"
#include "ludo/lobby/JoinSearchingPlayer.h"
#include "ludo/lobby/LudoGameManager.h"
#include "ludo/lobby/PlayWithFriendsController.h"
#include "ludo/lobby/RoomCode.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/share/ShareController.h"
#include "tests/ludo/LobbyFixture.h"
#include "tests/support/ClientRun.h"

namespace {

using State = PlayWithFriendsController::PlayerFriendState;
// Ends in a slash so that a child's name can be appended directly; kCreate and kJoin name whole
// screens, so their users add the slash themselves.
constexpr char kBG[] = "PlayWithFriendsScreen/BG/";
constexpr char kCreate[] = "PlayerFindingScreenCreate";
constexpr char kJoin[] = "PlayerFindingScreenJoin";

// Every test starts one tap past the lobby, on the friends screen. The request of a tap stays
// recorded until TakeRequests, so tests discard earlier ones before checking an exact list.
class LobbyFriendsTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    Tap("PlayWithFriends");
  }
  // Inst is read at each call and not kept, because a test may load the lobby again and the
  // components then belong to the new scene.
  PlayWithFriendsController& friends() { return *PlayWithFriendsController::Inst; }
  CreateSearchingPlayer& create() { return *CreateSearchingPlayer::Inst; }
  // The path must name an object that carries a Text, since neither lookup is checked for null
  // here.
  std::string Text(const std::string& path) { return Find(path)->GetComponent<eng::Text>()->text; }
  // Slots count from 1 and are places on the screen, not server seats, which count from 0.
  std::string Slot(const char* screen, int slot) {
    return Text(std::string(screen) + "/BG/AllProfile/Player" + std::to_string(slot) + "/Name");
  }
  // Seated in a room by the server: the waiting screen of what the player did opens.
  void Seat(int ownSeat) {
    // The seat goes in before the screen opens. Which screen opens depends on playerFriendState,
    // so a test for the joining side sets Join first.
    app.gs->userinfo.Player_Seat = ownSeat;
    friends().OpenWaitforPlayerPopup();
    app.Advance(kSettle);
  }
  std::string Timer() { return create().timerText.get()->text; }
  // The screen as it is, among the test artifacts.
  void Shot(const std::string& name) {
    // Creates the folder first, so a test can take its picture in a fresh artifact directory.
    const std::string shots = ClientRun::ArtifactDir("LobbyFriends", "");
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(app.engine.Screenshot(shots + "/" + name + ".png")) << "screenshot " << name << " not written";
  }
  // Asks for the timer object's own hidden flag, not its visibility in the hierarchy, so the
  // answer doesn't depend on whether the waiting screen around it is open.
  bool TimerShown() { return !create().timerObject.get()->rect().hidden(); }
};

TEST_F(LobbyFriendsTest, NextAsksForTheFeesAndCreateSendsTheDrawnCode) {
  Tap("PlayWithFriendsScreen/PlayerSelect/PlayerSelection/ThreePlayer/threePlayer");
  EXPECT_EQ(friends().maxPlayer, 3);
  Tap("NextBtn");
  EXPECT_TRUE(Visible(std::string(kBG) + "CreateRoomScreen"));
  // Going forward also records the friends screen's BG as the lobby's selection for the way back.
  EXPECT_EQ(LudoGameManager::Inst->backToHomeSelection.get(), Find("PlayWithFriendsScreen/BG"));
  EXPECT_EQ(TakeRequests(), Requests{R"({"en":"GMDS","data":{}})"});
  // The list starts at its first fee, 100, so one tap on plus gives the 500 expected in the prize
  // request and later in the room request.
  Inject("GMDS", Fees({100, 500}));
  Tap(std::string(kBG) + "CreateRoomScreen/PlusBtn");
  // The prize is asked for the room's size.
  EXPECT_EQ(TakeRequests().back(),
            R"({"en":"GWA","data":{"game_id":"","mode_id":"","ms":3,"bv":500,"from_plus":true,"is_teamup":false}})");

  Tap(std::string(kBG) + "ColorSelection/RedToken/red");
  // Create draws its code at random. Drawing one here and seeding again with the same number makes
  // the tap repeat that draw, so the expected code is known. Nothing else may draw between the
  // second seeding and the tap.
  eng::Random::Seed(42);
  const std::string code = RoomCode::Draw();
  eng::Random::Seed(42);
  Tap("Create");
  EXPECT_EQ(friends().playerFriendState, State::Create);
  EXPECT_TRUE(LoadingOverlay::Inst->showing());
  // The earlier requests were already taken, so this also proves that Create sends one request and
  // nothing more.
  EXPECT_EQ(TakeRequests(), Requests{R"({"en":"CPT","data":{"uid":"u-17","bv":500,"ms":3,"rn":")" + code +
                                     R"(","token":"red"}})"});
  EXPECT_EQ(Text(std::string(kCreate) + "/BG/RoomCodeBg/Code"), code);
  EXPECT_EQ(Text(std::string(kCreate) + "/BG/EntryAmountText"), "Entry Amount : 500");

  Seat(0);
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
  EXPECT_TRUE(Visible(std::string(kCreate) + "/BG"));
  EXPECT_TRUE(Find("PlayWithFriendsScreen")->rect().hidden());
}

// Before any fee list there is no fee: no overlay left up and no request.
TEST_F(LobbyFriendsTest, CreateBeforeTheFeeListSendsNothing) {
  Tap("NextBtn");
  // Drops the fee request that NextBtn sent, so the checks below see only what Create and plus do.
  TakeRequests();
  Tap("Create");
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
  EXPECT_TRUE(TakeRequests().empty());
  // Calls the handler directly: with no fee list there is no next fee to step to, and it must
  // neither fail nor ask for a prize.
  friends().onClickPlusBtn();
  EXPECT_TRUE(TakeRequests().empty());
}

// Covers the empty code, which gives an alert, then a typed one. The state turns to Join even when
// the code is missing.
TEST_F(LobbyFriendsTest, JoinNeedsACodeAndSendsItInUpperCase) {
  Tap("NextBtn");
  Tap("joinroom");
  Tap("Join");
  EXPECT_EQ(friends().playerFriendState, State::Join);
  EXPECT_TRUE(Visible(std::string(kBG) + "Alert"));
  EXPECT_EQ(Text(std::string(kBG) + "Alert/titleText"), PlayWithFriendsController::kNoRoomCode);
  Tap("Ok");
  EXPECT_FALSE(Visible(std::string(kBG) + "Alert"));
  TakeRequests();

  // The leading space is deliberate input: only the case changes, so " ab12K" goes out as " AB12K"
  // with its space kept.
  ASSERT_TRUE(app.engine.events().Type(Find("RoomCode"), " ab12K", app.engine.roots()));
  Tap("Join");
  EXPECT_EQ(TakeRequests(), Requests{R"({"en":"JFPT","data":{"uid":"u-17","code":" AB12K","token":"blue"}})"});
  Seat(2);
  EXPECT_TRUE(Visible(std::string(kJoin) + "/BG"));
  EXPECT_FALSE(Visible(std::string(kCreate)));

  // The room's refusal reaches this screen's alert.
  Inject("WC", {{"msg", "\"Room is full\""}});
  // The message arrives wrapped in quotes of its own, and the alert shows it without them.
  EXPECT_EQ(Text(std::string(kBG) + "Alert/titleText"), "Room is full");
}

// A tap on the join panel's caption brings up the keyboard for the code (the lobby's
// openKeyBoard); the alert then stands over a dimmed screen.
TEST_F(LobbyFriendsTest, TheCaptionOpensTheKeyboardAndTheAlertDimsTheScreen) {
  Tap("NextBtn");
  Tap("joinroom");
  auto* field = Find("RoomCode")->GetComponent<eng::InputField>();
  // Opening the join panel alone must not focus the field, otherwise the check after the caption
  // tap would prove nothing.
  EXPECT_NE(app.engine.events().focused(), field);
  app.Tap(std::string(kBG) + "JoinRoomScreen/Caption");
  app.Advance(kSettle);
  EXPECT_EQ(app.engine.events().focused(), field);
  app.engine.events().ClearFocus();
  Tap("Join");
  ASSERT_TRUE(Visible(std::string(kBG) + "Alert/Shade"));
  // The shade has to cover the whole 720 by 1280 screen, not just the alert's panel, so its edges
  // are compared with the screen's corners.
  const auto shade = eng::ScreenRect(*Find(std::string(kBG) + "Alert/Shade"));
  const auto colours = eng::ScreenRect(*Find(std::string(kBG) + "ColorSelection"));
  EXPECT_LE(shade.x, 0);
  EXPECT_LE(shade.y, 0);
  EXPECT_GE(shade.x + shade.w, 720);
  EXPECT_GE(shade.y + shade.h, 1280);
  EXPECT_TRUE(colours.x >= shade.x && colours.y >= shade.y);
  app.Advance(kSettle);
  Shot("alert");
}

// "JT" puts each joiner into the creator's slots: own seat first, then ascending.
TEST_F(LobbyFriendsTest, JoinersFillTheCreatorsSlots) {
  // With own seat 2 the slots stand for seats 2, 0, 1, 3 in that order. So seat 3 lands in slot 4,
  // seat 0 in slot 2 and the player in slot 1, while seat 1 has nobody and slot 3 keeps waiting.
  Seat(2);
  Inject("JT", {{"_id", "r1"}, {"si", 3}, {"ap", 2}, {"un", "\"Bilal\""}, {"pp", ""}, {"ult", "guest"}});
  EXPECT_EQ(Slot(kCreate, 4), "Bilal");
  // The count of players comes from the event's "ap", not from the size picked on the friends
  // screen.
  EXPECT_EQ(app.gs->MaxPlayer, 2);
  Inject("JT", {{"_id", "r1"}, {"si", 0}, {"ap", 3}, {"un", "Chen"}, {"pp", ""}, {"ult", "guest"}});
  EXPECT_EQ(Slot(kCreate, 2), "Chen");
  Inject("JT", {{"_id", "r1"}, {"si", 2}, {"ap", 3}, {"un", "Meera"}, {"pp", ""}, {"ult", "guest"}});
  EXPECT_EQ(Slot(kCreate, 1), "Meera");
  // Seats above the range, below it and of the wrong type are ignored: no slot may change, and the
  // names already placed must survive.
  for (const Json& bad : {Json{{"_id", "r"}, {"si", 9}, {"ap", 3}, {"un", "X"}, {"pp", ""}, {"ult", ""}},
                          Json{{"_id", "r"}, {"si", -1}, {"ap", 3}, {"un", "X"}, {"pp", ""}, {"ult", ""}},
                          Json{{"_id", "r"}, {"si", "one"}, {"ap", 3}, {"un", "X"}, {"pp", ""}, {"ult", ""}}})
    Inject("JT", bad);
  EXPECT_EQ(Slot(kCreate, 1), "Meera");
  EXPECT_EQ(Slot(kCreate, 2), "Chen");
  EXPECT_EQ(Slot(kCreate, 3), "Waiting..");
  EXPECT_EQ(Slot(kCreate, 4), "Bilal");

  // Leaving the room: "LT", and both screens back to waiting.
  TakeRequests();
  Tap(std::string(kCreate) + "/BackToHome");
  EXPECT_TRUE(Find(kCreate)->rect().hidden());
  EXPECT_EQ(TakeRequests(), Requests{R"({"en":"LT","data":{"uid":"u-17"}})"});
  EXPECT_EQ(Slot(kCreate, 4), "Waiting..");
  // The player's own name stays in slot 1 after leaving; only the others' slots go back to
  // waiting.
  EXPECT_EQ(Slot(kCreate, 1), "Meera");
}

// The server's seat answer in a friends room fills the side's waiting screen and opens it.
TEST_F(LobbyFriendsTest, SeatAnswerOpensTheWaitingScreenOfThePlayersSide) {
  // Builds one entry of the "pi" list, with the name, picture and login type nested under "ui".
  auto entry = [](const char* uid, int si, const char* name) {
    return Json{{"uid", uid}, {"si", si}, {"token", "red"}, {"ui", {{"un", name}, {"pp", ""}, {"ult", "guest"}}}};
  };
  // The player holds seat 1, so Meera takes slot 1 and Asha from seat 0 takes slot 2. The empty
  // object between them is a seat with nobody in it and must be passed over.
  const Json gti = {{"_id", "room-1"}, {"is_teamup", false}, {"si", 1},
                    {"bv", 500},       {"uid", "u-17"},      {"gt", "private"},
                    {"pi", Json::array({entry("u-9", 0, "Asha"), Json::object(), entry("u-17", 1, "Meera")})},
                    {"adminID", "u-9"}};
  // Set by hand because no Join tap happens here; it steers the answer to the join screen.
  friends().playerFriendState = State::Join;
  Inject("GTI", gti);
  app.Advance(kSettle);
  EXPECT_TRUE(Visible(std::string(kJoin) + "/BG"));
  EXPECT_EQ(Slot(kJoin, 1), "Meera");
  EXPECT_EQ(Slot(kJoin, 2), "Asha");
  EXPECT_EQ(Text(std::string(kJoin) + "/BG/EntryAmountText"), "Entry Amount : 500");
  EXPECT_EQ(app.gs->adminID, "u-9");
  EXPECT_EQ(app.gs->modeValue, "private");
  EXPECT_EQ(app.gs->userinfo.tokenColor, "red");

  // Outside the friends mode the same answer leaves the waiting screens alone.
  app.Load(SceneNames::LudoDashBoard);
  // The lobby was just loaded again, so the names of the first answer are gone and a filled slot
  // could only come from the second.
  Tap("OnlineMultiplayer");
  Inject("GTI", gti);
  app.Advance(kSettle);
  EXPECT_FALSE(Visible(kJoin));
  EXPECT_EQ(Slot(kJoin, 2), "Waiting..");
}

// A waiting screen shows a slot per seat of the room, whichever side the player is on; a player
// the server lists past that size still shows.
TEST_F(LobbyFriendsTest, WaitingScreenShowsASlotPerSeatOfTheRoom) {
  // Both sides appear among the sizes, so neither screen can get by with a fixed number of slots.
  const struct {
    const char* size;
    State side;
    int seats;
  } cases[] = {{"twoPlayer", State::Create, 2}, {"threePlayer", State::Join, 3}, {"fourPlayer", State::Create, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    friends().onSelectButton(c.size);
    friends().playerFriendState = c.side;
    Inject("GTI", {{"_id", "room-1"}, {"is_teamup", false}, {"si", 0}, {"bv", 100}, {"uid", "u-17"}, {"gt", "private"},
                   {"pi", Json::array({{{"uid", "u-17"}, {"si", 0}, {"token", "blue"},
                                        {"ui", {{"un", "Meera"}, {"pp", ""}, {"ult", "guest"}}}}})},
                   {"adminID", "u-17"}});
    app.Advance(kSettle);
    const char* screen = c.side == State::Join ? kJoin : kCreate;
    for (int slot = 1; slot <= 4; ++slot)
      EXPECT_EQ(Visible(std::string(screen) + "/BG/AllProfile/Player" + std::to_string(slot)), slot <= c.seats)
          << "slot " << slot;
    Shot(std::string("waiting_") + std::to_string(c.seats) + "_seats");
  }
  // The room is cut to two seats, then a player arrives in seat 3. With own seat 0 that is slot 4,
  // which has to appear although it lies past the size.
  create().ShowSeats(2);
  Inject("JT", {{"_id", "r1"}, {"si", 3}, {"ap", 2}, {"un", "Bilal"}, {"pp", ""}, {"ult", "guest"}});
  EXPECT_TRUE(Visible(std::string(kCreate) + "/BG/AllProfile/Player4"));
}

// Follows one countdown from start to hiding, then a restart in the middle of another.
TEST_F(LobbyFriendsTest, CountdownFromThePttTime) {
  Seat(0);
  Inject("PTT", {{"time", 30}});
  EXPECT_EQ(Timer(), "30S");
  EXPECT_TRUE(TimerShown());
  app.Advance(15);
  // Half of the 30 seconds are gone, so the ring is near 0.5; the tolerance leaves room for the
  // frame steps.
  EXPECT_NEAR(create().timerFill.get()->fillAmount, 0.5, 0.05);
  // The extra hundredth carries the clock just past the last one-second step, so the text is
  // surely at zero. The timer stays up for one more second after that.
  app.Advance(15.01);
  EXPECT_EQ(Timer(), "0S");
  EXPECT_TRUE(TimerShown());
  app.Advance(1);
  EXPECT_FALSE(TimerShown());

  // A second "PTT" restarts ring and text.
  Inject("PTT", {{"time", 31}});
  app.Advance(10.01);
  Inject("PTT", {{"time", 20}});
  EXPECT_EQ(Timer(), "20S");
  // The ring is measured against the new 20 seconds. Measured against the old 31 it would stand at
  // about 0.65 instead of full.
  EXPECT_FLOAT_EQ(create().timerFill.get()->fillAmount, 1);
  app.Advance(1.01);
  EXPECT_EQ(Timer(), "19S");
}

// No time left: a finished countdown, with no ring to divide by zero and nothing left running.
TEST_F(LobbyFriendsTest, CountdownWithNoTimeLeftIsFinished) {
  Seat(0);
  // A running countdown comes first, so the zero that follows also has to stop the old tick and
  // ring, not merely avoid starting new ones.
  Inject("PTT", {{"time", 5}});
  Inject("PTT", {{"time", 0}});
  EXPECT_EQ(Timer(), "0S");
  EXPECT_FALSE(create().timerFill.get()->enabled());
  EXPECT_EQ(create().cancleTimer, 0u);
  app.Advance(3);
  EXPECT_EQ(Timer(), "0S");
  EXPECT_FALSE(TimerShown()) << "a finished countdown hides";
  EXPECT_FALSE(create().IsInvoking("SetTime"));
}

// A countdown with nothing left, from the server or restored after a long pause, ends as any
// countdown does: "0S" shown, hidden a second later.
TEST_F(LobbyFriendsTest, ACountdownFromZeroOrBelowHidesASecondAfterShowingZero) {
  const auto now = std::chrono::system_clock::now();
  // Holds the wall clock still, so the 40 second pause below is exact. The source is shared beyond
  // this test, hence the reset to null at the end.
  UtcText::SetSource([now] { return now; });
  Seat(0);
  for (int start : {0, -4}) {
    SCOPED_TRACE(start);
    Inject("PTT", {{"time", start}});
    EXPECT_EQ(Timer(), "0S");
    EXPECT_TRUE(TimerShown());
    // The two checks, at 0.9 and 1.1 seconds, bracket the one-second delay before the timer hides.
    app.Advance(0.9);
    EXPECT_TRUE(TimerShown());
    app.Advance(0.2);
    EXPECT_FALSE(TimerShown());
    EXPECT_EQ(Timer(), "0S");
  }
  Inject("PTT", {{"time", 25}});
  // Plays the part of the pause handler by storing the seconds left and the pause time. 25 less 40
  // is below zero, and the text must stop at "0S".
  eng::Settings::SetInt(SettingsKeys::startSec, 25);
  eng::Settings::SetString(SettingsKeys::Timer, UtcText::Format(now - std::chrono::seconds(40)));
  create().DisplayCurrentSec();
  EXPECT_EQ(Timer(), "0S");
  EXPECT_TRUE(TimerShown());
  app.Advance(1.1);
  EXPECT_FALSE(TimerShown());
  UtcText::SetSource(nullptr);
}

// The same event that starts the creator's countdown must neither show the timer nor leave a
// "SetTime" call pending when the player joined.
TEST_F(LobbyFriendsTest, AJoinerSeesNoCountdown) {
  friends().playerFriendState = State::Join;
  Seat(1);
  Inject("PTT", {{"time", 30}});
  EXPECT_FALSE(TimerShown());
  EXPECT_FALSE(create().IsInvoking("SetTime"));
}

// A pause of 10 s with 25 s left resumes at 15 s with a full ring; without a readable pause time
// nothing is restored, and the overlay is closed either way.
TEST_F(LobbyFriendsTest, ResumeRestoresTheSecondsLeft) {
  Seat(0);
  Inject("PTT", {{"time", 25}});
  const auto now = std::chrono::system_clock::now();
  UtcText::SetSource([now] { return now; });
  eng::Settings::SetInt(SettingsKeys::startSec, create().Startsec);
  eng::Settings::SetString(SettingsKeys::Timer, UtcText::Format(now - std::chrono::seconds(10)));
  LoadingOverlay::Inst->OpenLoadingScreen(LoadingOverlay::kPleaseWait);
  // Goes through the hook that the pause steps use, not the component, so it also shows that the
  // screen has registered itself there.
  EXPECT_TRUE(PauseSteps::screens.CreateSearchingPlayer.DisplayCurrentSec());
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
  EXPECT_EQ(Timer(), "15S");
  app.Frame();
  // The ring starts again from the 15 seconds left. Kept against the original 25 it would show
  // 0.6.
  EXPECT_GT(create().timerFill.get()->fillAmount, 0.99);

  Inject("PTT", {{"time", 25}});
  // The stored seconds are still 25, but without a pause time there is nothing to subtract, so the
  // countdown stays as it was.
  eng::Settings::SetString(SettingsKeys::Timer, "not a time");
  LoadingOverlay::Inst->OpenLoadingScreen(LoadingOverlay::kPleaseWait);
  create().DisplayCurrentSec();
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
  EXPECT_EQ(Timer(), "25S");

  eng::Settings::SetString(SettingsKeys::Timer, UtcText::Format(now - std::chrono::seconds(40)));
  create().DisplayCurrentSec();
  EXPECT_EQ(Timer(), "0S");
  UtcText::SetSource(nullptr);
}

// The same through the app's pause handling: the countdown is saved on pause and restored.
TEST_F(LobbyFriendsTest, PauseInTheLobbyKeepsTheCountdown) {
  app.app->AddComponent<PauseHandler>();
  auto now = std::chrono::system_clock::now();
  // The source refers to the local now, so moving that variable moves the clock. It has to be
  // reset before the test ends, or it would refer to a variable that is gone.
  UtcText::SetSource([&now] { return now; });
  Seat(0);
  Inject("PTT", {{"time", 25}});
  app.engine.SetPaused(true);
  EXPECT_EQ(eng::Settings::GetInt(SettingsKeys::startSec), 25);
  // Only the wall clock moves here; the engine isn't advanced, so the 10 seconds taken off can
  // come only from the stored pause time.
  now += std::chrono::seconds(10);
  app.engine.SetPaused(false);
  app.Frame();
  EXPECT_EQ(Timer(), "15S");
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
  UtcText::SetSource(nullptr);
}

TEST_F(LobbyFriendsTest, TimeOverPopupClosesTheWaitingScreen) {
  Seat(0);
  TakeRequests();
  Inject("PVT_T_R", Json::object());
  app.Advance(kSettle);
  EXPECT_TRUE(Visible("TimerOver/BG"));
  Tap(CreateSearchingPlayer::kTimerOverBack);
  EXPECT_TRUE(Find(kCreate)->rect().hidden());
  EXPECT_TRUE(Find("TimerOver")->rect().hidden());
  // The room is already over on the server's side, so going back sends no "LT", unlike leaving by
  // BackToHome.
  EXPECT_TRUE(TakeRequests().empty());

  // A friend's room runs out too: the popup shows over the join screen and closes it.
  friends().playerFriendState = State::Join;
  Seat(1);
  Inject("PVT_T_R", Json::object());
  app.Advance(kSettle);
  EXPECT_TRUE(Visible("TimerOver/BG"));
  Tap(CreateSearchingPlayer::kTimerOverBack);
  EXPECT_TRUE(Find(kJoin)->rect().hidden());
}

// "Share" hands the code as the screen shows it to the share sheet.
TEST_F(LobbyFriendsTest, ShareSendsTheRoomCode) {
  app.app->AddComponent<ShareController>();
  app.gs->playStoreLink = "https://store.example/tezro";
  // The list of shared items outlives a single test, so it is emptied first and the count of one
  // below is this tap's alone.
  eng::ShareSheet::ResetForTests();
  // No room was created here, so the code is written straight into the label that sharing reads.
  create().codeText.get()->text = "K7Q2Z";
  Seat(0);
  Tap(std::string(kCreate) + "/BG/Share");
  ASSERT_EQ(eng::ShareSheet::shared().size(), 1u);
  const auto& shared = eng::ShareSheet::shared().back();
  EXPECT_EQ(shared.title, CreateSearchingPlayer::kShareTitle);
  EXPECT_NE(shared.intent.extraText.find(std::string(CreateSearchingPlayer::kShareText) + "K7Q2Z"), std::string::npos)
      << shared.intent.extraText;
  EXPECT_NE(shared.intent.extraText.find("https://store.example/tezro"), std::string::npos);
}

TEST_F(LobbyFriendsTest, PlayAsksTheServerToStart) {
  // Table id and player count normally come from server events; set here, they must reappear as
  // "tbid" and "ms" in the request.
  app.gs->gameinfo.tabelId = "t-9";
  app.gs->MaxPlayer = 3;
  Seat(0);
  TakeRequests();
  Tap(std::string(kCreate) + "/BG/Play");
  EXPECT_TRUE(LoadingOverlay::Inst->showing());
  EXPECT_EQ(TakeRequests(), Requests{R"({"en":"PLAYL","data":{"tbid":"t-9","ms":3}})"});
  // No answer: the short message, then the room again, as every wait ends.
  app.Advance(LoadingOverlay::answerTimeout + 0.1);
  EXPECT_TRUE(LoadingOverlay::Inst->showing());
  EXPECT_EQ(LoadingOverlay::Inst->text.get()->text, LoadingOverlay::kNoAnswer);
  // The message has its own display time, counted after the answer timeout, and only then does the
  // overlay close and leave the waiting screen usable.
  app.Advance(LoadingOverlay::kNoAnswerShown + 0.1);
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
  EXPECT_TRUE(Visible(kCreate));
}

}  // namespace
