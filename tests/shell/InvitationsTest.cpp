/*
 * Checks the friend list panel and the invitation popup of the lobby on a fake link and in fake
 * time. The fixture registers a scene that builds both screens, loads it, takes them from their
 * Inst pointers and opens the panel. Server answers are mostly handed straight to the screens'
 * OnReceive methods, since a test here shows that the link does not route them there. What the
 * screens send back is read from the harness as JSON text and compared word for word, so the order
 * of the keys counts. Time is moved on explicitly to see rows appear, animations end and the
 * countdown run out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "engine/platform/ResourcePath.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/invite/InviteFriendCell.h"
#include "shell/invite/InviteFriendsController.h"
#include "shell/invite/InviteNotification.h"
#include "shell/invite/InviteScreens.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/ShellHarness.h"

namespace {

using Json = EventEnvelope;
using Requests = std::vector<std::string>;

// Scene builder for the lobby's name, holding just the two screens under test.
void BuildLobby(eng::GameObject& root) {
  BuildInviteFriendsPanel(root);
  BuildInviteNotification(root);
}

// The last value is taken as JSON and not as a bool because the lists below carry it both as a
// boolean and as text.
Json Friend(const char* id, const char* name, Json invited) { return {{"_id", id}, {"un", name}, {"btn_invite", invited}}; }

Json List(const char* type, Json list, bool fbButton = false) {
  return {{"type", type}, {"list", std::move(list)}, {"fb_btn", fbButton}};
}

// Chen's flag is the text "false" and has to count as not invited, just like Asha's boolean. Bilal
// is the one friend who cannot be invited again.
const Json kThreeFriends =
    Json::array({Friend("f1", "Asha", false), Friend("f2", "Bilal", true), Friend("f3", "Chen", "false")});

class InvitationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The builder has to be registered before Load, and the Inst pointers are read after it, once
    // the screens exist.
    app.engine.scenes().Register(SceneNames::LudoDashBoard, BuildLobby);
    app.gs->userinfo.ID = "u-17";
    app.gs->gameinfo.tabelId = "t-old";
    app.Load(SceneNames::LudoDashBoard);
    panel = InviteFriendsController::Inst;
    popup = InviteNotification::Inst;
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(popup, nullptr);
    PanelAnimations::OpenPanelWithAnim(&panel->gameObject());
    app.Advance(0.6);
    // Empties the record of sent requests, so that a test sees just the ones it causes itself.
    app.link.ClearSent();
  }

  int cellsOnScreen() const { return panel->ListParent.get()->childCount(); }
  static bool markerShown(const eng::Ref<eng::GameObject>& marker) {
    auto* object = marker.get();
    // A marker that is not wired or no longer exists counts as not shown.
    return object && !object->rect().hidden();
  }
  eng::GameObject* connectFacebook() const {
    return panel->gameObject().Find("InviteFrndScreenScroll/ConnectFB");
  }
  eng::GameObject* box() const { return popup->gameObject().Find(InviteNotification::kBox); }
  bool backdropOn() const { return popup->gameObject().GetComponent<eng::Image>()->enabled(); }
  std::string timer() const { return popup->timerText.get()->text; }

  static Json Invitation(int seconds, const char* mode = "classic", const char* id = "req-9") {
    // The entry fee arrives with quotation marks inside the string, while the popup is expected to
    // show a bare 100. The prize arrives as a number.
    return {{"remove_time", seconds}, {"un", "Meera"}, {"win_prizes", 180}, {"mode_name", mode},
            {"bv", "\"100\""},        {"_id", id},     {"t_id", "t-55"}};
  }

  ShellHarness app;
  // Frames finer than the rows' gap, so that each row shows when it is due.
  FrameStepper ticks{app.engine, app.clock, 0.005};
  InviteFriendsController* panel = nullptr;
  InviteNotification* popup = nullptr;
};

TEST_F(InvitationsTest, TabsAskForTheirListAndSwapTheMarkers) {
  struct Case {
    const char* tab;
    const char* request;
    bool facebookMarker;
  };
  // The panel opens on the game tab, so going to FaceBook first makes both cases a real change of
  // the markers.
  const Case cases[] = {
      {"FaceBook", R"({"en":"GAFL","data":{"from_game":true,"type":"FB"}})", true},
      {"Game", R"({"en":"GAFL","data":{"from_game":true,"type":"GAME"}})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    // Cleared in each round, so that the comparison below sees the request of this tab alone.
    app.link.ClearSent();
    ASSERT_TRUE(app.Tap(std::string("InviteFriendsPanel/AllButtons/") + c.tab));
    app.Advance(0.5);
    EXPECT_EQ(app.Requests(), Requests{c.request});
    EXPECT_EQ(markerShown(panel->FaceBookBtn), c.facebookMarker);
    EXPECT_EQ(markerShown(panel->GameBtn), !c.facebookMarker);
    EXPECT_EQ(cellsOnScreen(), 0);  // nothing routes the server's list here
  }
}

TEST_F(InvitationsTest, TheServersListAnswerAndInvitationAreNotRoutedToTheseScreens) {
  app.link.InjectResponse(MakeEnvelope("GAFL", List("GAME", kThreeFriends)));
  app.link.InjectResponse(MakeEnvelope("IFPT", Invitation(3)));
  // Outlasts the three seconds of the invitation. Had it reached the popup, a decline would have
  // been sent by now.
  app.Advance(4);
  EXPECT_EQ(cellsOnScreen(), 0);
  EXPECT_TRUE(box()->rect().hidden());
  EXPECT_FALSE(popup->pending());
  EXPECT_TRUE(app.Requests().empty());
}

TEST_F(InvitationsTest, AListAnswerAddsOneCellEveryTwentiethOfASecond) {
  EXPECT_FALSE(panel->Invite_DataScrollView.get()->enabled());
  panel->OnReceive_GAFL_DATA(List("GAME", kThreeFriends));
  EXPECT_TRUE(panel->Invite_DataScrollView.get()->enabled());
  EXPECT_EQ(panel->ListType, "GAME");
  // The first row is there as soon as the call returns. The second is still missing at 0.045 s and
  // present at 0.05 s, the third missing at 0.095 s and present at 0.1 s.
  EXPECT_EQ(cellsOnScreen(), 1);
  ticks.Advance(0.045);
  EXPECT_EQ(cellsOnScreen(), 1);
  ticks.Advance(0.005);
  EXPECT_EQ(cellsOnScreen(), 2);
  ticks.Advance(0.045);
  EXPECT_EQ(cellsOnScreen(), 2);
  ticks.Advance(0.005);
  EXPECT_EQ(cellsOnScreen(), 3);
  ASSERT_EQ(panel->Gcells.size(), 3u);
  const char* names[] = {"Asha", "Bilal", "Chen"};
  // Follows the flags of the three friends: false, true and the text "false" give a live, a dead
  // and a live button.
  const bool invitable[] = {true, false, true};
  for (int i = 0; i < 3; ++i) {
    auto* cell = panel->Gcells[i].get();
    EXPECT_EQ(cell->CellID, i);
    EXPECT_EQ(cell->Name.get()->text, names[i]);
    EXPECT_EQ(cell->InviteButton.get()->GetComponent<eng::Button>()->interactable, invitable[i]);
  }
  EXPECT_EQ(panel->gameList, kThreeFriends);
  // Cells fill the viewport's width less the inset, one a row.
  auto* viewport = panel->ListParent.get()->parent();
  EXPECT_FLOAT_EQ(eng::ScreenRect(panel->Gcells[0].get()->gameObject()).w,
                  eng::ScreenRect(*viewport).w - InviteFriendsController::kCellInset);

  // Changed after the cells were built, and the request carries the new value: the table is read
  // when the button is clicked, not when the row is filled.
  app.gs->gameinfo.tabelId = "t-mine";
  EXPECT_TRUE(panel->Gcells[0].get()->InviteButton.get()->GetComponent<eng::Button>()->Click());
  // A button that is not interactable reports the click as not taken, and the single request below
  // confirms that nothing was sent for Bilal.
  EXPECT_FALSE(panel->Gcells[1].get()->InviteButton.get()->GetComponent<eng::Button>()->Click());
  app.Frame();
  EXPECT_EQ(app.Requests(), Requests{R"({"en":"IFPT","data":{"RuId":"f1","type":"GAME","tbid":"t-mine"}})"});
}

TEST_F(InvitationsTest, AnAnswerForTheTabNotShownIsDropped) {
  ASSERT_FALSE(markerShown(panel->FaceBookBtn));
  panel->OnReceive_GAFL_DATA(List("FB", kThreeFriends));
  app.Advance(0.3);
  EXPECT_EQ(cellsOnScreen(), 0);
  // ListType is still empty, so the answer is dropped before its type is recorded and not merely
  // before its rows are made.
  EXPECT_EQ(panel->ListType, "");
  EXPECT_FALSE(panel->Invite_DataScrollView.get()->enabled());
}

TEST_F(InvitationsTest, TheConnectFacebookHintShowsOnlyForAnEmptyFacebookListOfAPlayerWithoutFacebook) {
  struct Case {
    const char* what;
    const char* ult;
    Json answer;
    float before;
    float after;
  };
  // The scale before the answer is part of each case because one outcome is "not touched". With
  // the button flag set, 0 stays 0 and 1 stays 1, whereas the other cases end at a fixed value
  // whatever came before.
  const Case cases[] = {
      {"empty, not on Facebook, no button", "guest", List("FB", Json::array(), false), 0, 1},
      {"empty, not on Facebook, with button: left as it was", "guest", List("FB", Json::array(), true), 0, 0},
      {"... also when it was showing", "guest", List("FB", Json::array(), true), 1, 1},
      {"empty, on Facebook", "FB", List("FB", Json::array(), false), 1, 0},
      {"not empty", "guest", List("FB", Json::array({Friend("f1", "Asha", false)}), false), 1, 0},
  };
  // An answer for a tab that is not shown is dropped, so the Facebook tab has to be chosen before
  // the Facebook lists are delivered.
  panel->OnClickButtons("FaceBook");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Settings::SetString(SettingsKeys::ULT, c.ult);
    connectFacebook()->rect().SetScale(c.before);
    panel->OnReceive_GAFL_DATA(c.answer);
    EXPECT_EQ(connectFacebook()->rect().scale.x, c.after);
  }
  panel->OnClickButtons("Game");
  // Shown by hand first, so that the game list has something to hide.
  connectFacebook()->rect().SetScale(1);
  panel->OnReceive_GAFL_DATA(List("GAME", Json::array()));
  EXPECT_TRUE(connectFacebook()->rect().hidden());
}

TEST_F(InvitationsTest, SwitchingTabsDuringAFillLeavesNoCellBehind) {
  panel->OnReceive_GAFL_DATA(List("GAME", kThreeFriends));
  // Between the second row at 0.05 s and the third at 0.1 s, so the fill is still under way when
  // the tab changes.
  app.Advance(0.06);
  ASSERT_EQ(cellsOnScreen(), 2);
  panel->OnClickButtons("FaceBook");
  // Long enough for the third row to have come, had the switch not stopped the fill.
  app.Advance(0.5);
  EXPECT_EQ(cellsOnScreen(), 0);
  EXPECT_TRUE(panel->Gcells.empty());
  // An unknown name only removes the cells.
  panel->OnClickButtons("Game");
  panel->OnReceive_GAFL_DATA(List("GAME", kThreeFriends));
  app.Advance(0.5);
  ASSERT_EQ(cellsOnScreen(), 3);
  app.link.ClearSent();
  panel->OnClickButtons("Twitter");
  app.Advance(0.1);
  EXPECT_EQ(cellsOnScreen(), 0);
  EXPECT_TRUE(app.Requests().empty());
  // The marker stays where it was, so an unknown name does not count as a change of tab.
  EXPECT_TRUE(markerShown(panel->GameBtn));
}

TEST_F(InvitationsTest, AnUnreadableFriendEndsTheListWithoutAnEmptyCell) {
  // The second entry has neither a name nor an invite flag. It ends the fill, so the readable
  // third friend gets no row either.
  panel->OnReceive_GAFL_DATA(List("GAME", Json::array({Friend("f1", "Asha", false), {{"_id", "f2"}}, Friend("f3", "Chen", false)})));
  app.Advance(0.5);
  EXPECT_EQ(cellsOnScreen(), 1);
  EXPECT_EQ(panel->Gcells.size(), 1u);
}

TEST_F(InvitationsTest, BackClosesThePanel) {
  ASSERT_TRUE(app.Tap("InviteFriendsPanel/TitleBar/Back"));
  app.Advance(0.1);
  EXPECT_TRUE(panel->gameObject().rect().hidden());
  // Closing hides the panel through its rect and leaves the object active.
  EXPECT_TRUE(panel->gameObject().activeInHierarchy());
}

TEST_F(InvitationsTest, AnInvitationShowsItsDetailsAndOpensThePopup) {
  struct Case {
    const char* mode;
    const char* icon;
  };
  for (const auto& c : {Case{"practice", "DashBoard/ic_chips"}, Case{"classic", "DashBoard/ic_coins"}}) {
    SCOPED_TRACE(c.mode);
    // Twenty seconds keeps the countdown from ending while the details are read. The second case
    // arrives while the first invitation is still open and has to replace its texts and icons.
    popup->OnReceive_IFPT_Data(Invitation(20, c.mode));
    // The backdrop is on at once, while the box is given 0.4 s to grow to full scale.
    EXPECT_TRUE(backdropOn());
    app.Advance(0.4);
    EXPECT_FLOAT_EQ(box()->rect().scale.x, 1);
    EXPECT_EQ(popup->Name.get()->text, "Meera");
    EXPECT_EQ(popup->modeName.get()->text, c.mode);
    EXPECT_EQ(popup->entryFees.get()->text, "100");
    EXPECT_EQ(popup->winAmount.get()->text, "180");
    EXPECT_EQ(popup->entryIcon.get()->sprite, c.icon);
    EXPECT_EQ(popup->winIcon.get()->sprite, c.icon);
    EXPECT_EQ(popup->RequestId, "req-9");
    EXPECT_EQ(app.gs->gameinfo.tabelId, "t-55");
  }
}

// The popup test compares icon names as strings and would pass with a name that has no picture.
// Here both names are resolved to PNG files on disk. No fixture is needed, as no screen takes
// part.
TEST(InvitationIcons, BothAmountIconsAreAssetsOfTheApp) {
  for (const char* icon : {InviteNotification::kPracticeIcon, InviteNotification::kCoinsIcon}) {
    auto file = eng::ResourcePath::Resolve(icon, ".png", TEZRO_RESOURCES);
    ASSERT_TRUE(file.has_value()) << icon;
    EXPECT_TRUE(std::filesystem::is_regular_file(*file)) << icon;
  }
}

TEST_F(InvitationsTest, TheCountdownShowsEachSecondAndDeclinesAtItsEnd) {
  popup->OnReceive_IFPT_Data(Invitation(3));
  EXPECT_EQ(timer(), "3");
  // The text is set to 3 on arrival and still reads 3 after the first second. It shows 2 after the
  // second one and 1 after the third, and the decline follows in the next frame.
  const char* shown[] = {"3", "2", "1"};
  for (int second = 0; second < 3; ++second) {
    SCOPED_TRACE(second + 1);
    // Stops just short of the full second, so a decline sent too early is caught, in the last
    // round at 2.98 s.
    app.Advance(0.98);
    EXPECT_TRUE(app.Requests().empty());
    app.Advance(0.02);
    EXPECT_EQ(timer(), shown[second]);
  }
  app.Frame();
  EXPECT_EQ(app.Requests(), Requests{R"({"en":"RFPT","data":{"request_id":"req-9"}})"});
  EXPECT_EQ(popup->TimerVal, 0);
  EXPECT_FALSE(backdropOn());
  // Another three seconds must not bring a second decline.
  app.Advance(3);
  EXPECT_TRUE(box()->rect().hidden());
  EXPECT_EQ(app.Requests().size(), 1u);
}

TEST_F(InvitationsTest, EachInvitationIsAnsweredOnce) {
  struct Case {
    const char* what;
    bool acceptFirst;
    const char* sent;
  };
  // Accepting sends the table id of the invitation as the token, whereas declining sends the id of
  // the request.
  const Case cases[] = {
      {"accept", true, R"({"en":"JFPT","data":{"uid":"u-17","code":"u-17","token":"t-55"}})"},
      {"decline", false, R"({"en":"RFPT","data":{"request_id":"req-9"}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    app.link.ClearSent();
    popup->OnReceive_IFPT_Data(Invitation(2));
    app.Advance(0.5);
    // Then the other button, pressed while the box closes.
    for (bool accept : {c.acceptFirst, !c.acceptFirst}) {
      if (accept)
        popup->OnClickAcceptButton();
      else
        popup->OnClickDeclineButton();
    }
    app.Advance(3);  // and the countdown, which has stopped
    EXPECT_EQ(app.Requests(), Requests{c.sent});
    EXPECT_TRUE(box()->rect().hidden());
    EXPECT_FALSE(backdropOn());
  }
}

TEST_F(InvitationsTest, ANewInvitationRestartsTheCountdown) {
  popup->OnReceive_IFPT_Data(Invitation(2, "classic", "req-1"));
  // Half a second of the first countdown is left. If it went on beside the new one, a decline
  // would fall within the 2.9 s checked below.
  app.Advance(1.5);
  popup->OnReceive_IFPT_Data(Invitation(3, "classic", "req-2"));
  EXPECT_EQ(timer(), "3");
  app.Advance(2.9);
  EXPECT_TRUE(app.Requests().empty());
  app.Advance(0.2);
  EXPECT_EQ(app.Requests(), Requests{R"({"en":"RFPT","data":{"request_id":"req-2"}})"});
}

TEST_F(InvitationsTest, AnUnreadableInvitationChangesNothing) {
  Json invitation = Invitation(2);
  // Without the table id the invitation cannot be read. The exception has to come before anything
  // is stored, so the request id stays empty and the old table id stays in place.
  invitation.erase("t_id");
  EXPECT_THROW(popup->OnReceive_IFPT_Data(invitation), std::exception);
  app.Advance(3);
  EXPECT_TRUE(app.Requests().empty());
  EXPECT_TRUE(box()->rect().hidden());
  EXPECT_FALSE(popup->pending());
  EXPECT_EQ(popup->RequestId, "");
  EXPECT_EQ(app.gs->gameinfo.tabelId, "t-old");
}

}  // namespace
