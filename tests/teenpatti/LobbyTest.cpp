/*
 * Walks through the Teen Patti lobby: its header, the play-now and variation lists, joining a
 * table, the refusal popups and the ways out. Each test loads the lobby scene afresh and empties
 * the request log. Taps and handler calls stand for the player and Event for the server; results
 * are read from the panels' Inst pointers, the sent requests and the sounds played. The two lists
 * fill alike but differ in click sounds and in the loading overlay, and several tests pin that
 * difference.
 */
#include <string>
#include <vector>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "shell/dashboard/GameSelectionScene.h"
#include "shell/loading/LoadingOverlay.h"
#include "teenpatti/lobby/PlayNowController.h"
#include "teenpatti/lobby/TableRowCell.h"
#include "teenpatti/lobby/TeenPattiGameManager.h"
#include "teenpatti/lobby/VariationController.h"
#include "tests/support/FrameStepper.h"
#include "tests/teenpatti/TableFixture.h"

namespace {

using Strings = std::vector<std::string>;
using Json = EventEnvelope;

// Builds a list answer whose boots rise by 100 from 100. The boot is text here but a number in the
// join request: "100" goes out as "bv":100.
Json Tables(int n, bool variation = false) {
  Json list = Json::array();
  for (int i = 0; i < n; ++i) {
    Json row = {{"boot_amt", std::to_string(100 * (i + 1))}, {"pot_limit", 12800}, {"totaluser", 5}};
    if (variation) row["gt"] = "revolving";
    list.push_back(row);
  }
  return {{"list", list}};
}

class LobbyTest : public TeenPattiFixture {
 protected:
  void SetUp() override {
    TeenPattiFixture::SetUp();
    // Set before the scene loads, because the header is checked without any later refresh.
    app.gs->winAmount = "1200";
    app.Load(SceneNames::TeenpattiDashBoard);
    // A fatal failure in SetUp makes GoogleTest skip the test body, which uses this pointer
    // without checking it.
    ASSERT_NE(TeenPattiGameManager::Inst, nullptr);
    app.Advance(0.1);
    sent();
  }
  // Counts clicks since the app started, so tests compare it with a value taken just before the
  // action.
  int clicks() const {
    int n = 0;
    for (auto& clip : app.engine.audio().played()) n += clip == "Sounds/button_click";
    return n;
  }
  // Gives one text per living row, its number and its boot, such as "001 100"; rows whose object
  // is gone are passed over.
  Strings rowTexts(TableListPanel& panel) const {
    Strings out;
    for (auto& row : panel.rows)
      if (auto* r = row.get()) out.push_back(r->seriesNo.get()->text + " " + r->tableAmount.get()->text);
    return out;
  }
};

// The player's balance reads the same in every screen's header: the dashboard's and the lobby's.
TEST_F(LobbyTest, TheBalanceReadsAlikeOnTheDashboardAndInTheLobby) {
  app.engine.scenes().Register(SceneNames::GameSelection, BuildGameSelection);
  // The amounts catch the ways a double can print: whole values carry no decimals, and a large one
  // keeps its half and takes no exponent.
  const struct {
    double chips;
    const char* text;
  } cases[] = {{25000, "25000"}, {1234567.5, "1234567.5"}, {0, "0"}};
  for (const auto& c : cases) {
    app.gs->userinfo.Chips = c.chips;
    app.Load(SceneNames::GameSelection);
    EXPECT_EQ(text("Header/Chips/Amount"), c.text) << "dashboard";
    app.Load(SceneNames::TeenpattiDashBoard);
    EXPECT_EQ(TeenPattiGameManager::Inst->userChips.get()->text, c.text) << "lobby";
  }
}

TEST_F(LobbyTest, TheHeaderShowsThePlayerAndTheScreenTurnsLandscape) {
  EXPECT_EQ(eng::Screen::orientation(), eng::Orientation::Landscape);
  EXPECT_EQ(TeenPattiGameManager::Inst->userName.get()->text, "Me");
  EXPECT_EQ(TeenPattiGameManager::Inst->userChips.get()->text, "5000");
  EXPECT_EQ(TeenPattiGameManager::Inst->WinAMount.get()->text, "1200");
  Shot("lobby");
}

TEST_F(LobbyTest, PlayNowAsksToLeaveAndThenForTheListWhichFillsFromTheTop) {
  ASSERT_TRUE(app.Tap("PlayNow"));
  // The order counts: the request to leave goes out before the one for the list.
  EXPECT_EQ(sent(), (Strings{R"({"en":"BL","data":{"uid":"me"}})", R"({"en":"BVL","data":{"uid":"me"}})"}));
  EXPECT_EQ(app.gs->teenPattiType, GS::TeenPattiType::PlayNow);
  FrameStepper fine(app.engine, app.clock, 0.005);
  app.link.InjectResponse(MakeEnvelope("BVL", Tables(3)));
  fine.Frame();
  auto& list = *PlayNowController::Inst;
  EXPECT_EQ(list.shownRows(), 1);
  // Rows come about 0.02 s apart: one on the first frame, the second by 0.021 s and the third by
  // 0.041 s.
  fine.Advance(0.021);
  EXPECT_EQ(list.shownRows(), 2);
  fine.Advance(0.02);
  EXPECT_EQ(rowTexts(list), (Strings{"001 100", "002 200", "003 300"}));
  // An offset of 0 keeps the first row at the top of the view.
  EXPECT_EQ(list.ListParentTranscation.get()->rect().anchoredPosition.y, 0);
  app.Advance(0.6);
  Shot("lobby-play-now-list");
}

TEST_F(LobbyTest, APlayNowRowJoinsAPlainTableBehindTheOverlay) {
  Event("BVL", Tables(2));
  app.Advance(0.6);
  const int before = clicks();
  // The tap goes to the first row, as the boot of 100 in the request shows; the second would send
  // 200.
  ASSERT_TRUE(app.Tap(TableRowCell::kPlay));
  EXPECT_EQ(sent(), Strings{R"({"en":"PLAYTP","data":{"uid":"me","bv":100,"mode":"tnormal"}})"});
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_TRUE(LoadingOverlay::Inst->showing());
  EXPECT_EQ(LoadingOverlay::Inst->text.get()->text, "Please Wait..");
}

TEST_F(LobbyTest, AVariationRowJoinsTheChosenVariationSilently) {
  ASSERT_TRUE(app.Tap("Variations"));
  app.Advance(0.6);
  EXPECT_EQ(app.gs->teenPattiType, GS::TeenPattiType::Variation);
  ASSERT_TRUE(app.Tap("revolving"));
  EXPECT_EQ(sent(), Strings{R"({"en":"GV","data":{"mode":"revolving"}})"});
  Event("GV", Tables(2, true));
  app.Advance(0.6);
  Shot("lobby-variation-list");
  const int before = clicks();
  ASSERT_TRUE(app.Tap("VariationsCell1/PlayNowBtn"));
  EXPECT_EQ(sent(), Strings{R"({"en":"PLAYTP","data":{"uid":"me","bv":100,"mode":"revolving"}})"});
  // Unlike a play-now row, this one makes no click and opens no overlay, though it sends the same
  // kind of request.
  EXPECT_EQ(clicks(), before);
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
}

TEST_F(LobbyTest, ClosingTheVariationListIsSilentClosingPlayNowClicks) {
  Event("BVL", Tables(1));
  Event("GV", Tables(1, true));
  app.Advance(0.6);
  int before = clicks();
  VariationController::Inst->onCloseLosdBtn();
  EXPECT_EQ(clicks(), before);
  // Closing also empties the list, so rows of an earlier answer cannot mix with the next.
  EXPECT_EQ(VariationController::Inst->shownRows(), 0);
  before = clicks();
  PlayNowController::Inst->onCloseLosdBtn();
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_TRUE(PlayNowController::Inst->gameObject().rect().hidden());
}

TEST_F(LobbyTest, AListEntryMissingAKeyEndsTheFillThere) {
  Json tables = Tables(3);
  // The second of three rows loses a key. The first stays, and the third is not reached although
  // it is complete.
  tables["list"][1].erase("pot_limit");
  Event("BVL", tables);
  app.Advance(0.2);
  EXPECT_EQ(rowTexts(*PlayNowController::Inst), Strings{"001 100"});
}

TEST_F(LobbyTest, RefusalsOpenTheirPopups) {
  auto& lobby = *TeenPattiGameManager::Inst;
  // Opened by hand to stand for a join in progress; the refusal must take it away, or it would
  // still cover the popup.
  LoadingOverlay::Inst->OpenLoadingScreen(LoadingOverlay::kPleaseWait);
  Event("PLAYTP", {{"msg", "Table is full"}});
  EXPECT_EQ(lobby.alertText.get()->text, "Table is full");
  EXPECT_FALSE(lobby.AlertPopup.get()->rect().hidden());
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
  app.Advance(0.6);
  Shot("lobby-refused");
  ASSERT_TRUE(app.Tap("OkAlert"));
  EXPECT_TRUE(lobby.AlertPopup.get()->rect().hidden());

  LoadingOverlay::Inst->OpenLoadingScreen(LoadingOverlay::kPleaseWait);
  Event("ERROR", {{"msg", "Server busy"}});
  // A general error uses a different popup from a refused join, with an Ok button of its own.
  EXPECT_EQ(text("AlertPopup/BG/text"), "Server busy");
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
  app.Advance(0.6);
  ASSERT_TRUE(app.Tap("OkAlertPopup"));

  Event("IC", Json::object());
  app.Advance(0.6);
  Shot("lobby-not-enough-chips");
  ASSERT_TRUE(app.Tap("Ok"));
  EXPECT_TRUE(lobby.chipsPopUp.get()->rect().hidden());
  EXPECT_TRUE(lobby.exitPopUp.get()->rect().hidden()) << "Ok closes its own popup only";
  ASSERT_TRUE(app.Tap("exit"));
  EXPECT_FALSE(lobby.exitPopUp.get()->rect().hidden());
}

TEST_F(LobbyTest, TheBackKeyOpensTheExitPopupAndLeavingGoesToTheDashboard) {
  app.engine.events().backPressed.Raise();
  auto& lobby = *TeenPattiGameManager::Inst;
  EXPECT_FALSE(lobby.exitPopUp.get()->rect().hidden());
  app.Advance(0.6);
  ASSERT_TRUE(app.Tap("exitNo"));
  app.Advance(0.35);
  EXPECT_TRUE(lobby.exitPopUp.get()->rect().hidden());
  app.engine.events().backPressed.Raise();
  app.Advance(0.6);
  ASSERT_TRUE(app.Tap("exitYes"));
  // Leaving the lobby tells the server nothing, whereas leaving a table sends "BL".
  EXPECT_TRUE(sent().empty());
  app.Advance(0.45);
  EXPECT_EQ(app.Scene(), SceneNames::GameSelection);
}

TEST_F(LobbyTest, ListsForALobbyThatIsNotLoadedAreDropped) {
  app.Load(SceneNames::GameSelection);
  // These answers arrive after the lobby has gone. Handling them must neither fail nor bring a
  // list into being.
  Event("BVL", Tables(3));
  Event("GV", Tables(3, true));
  Event("IC", Json::object());
  app.Advance(0.2);
  EXPECT_EQ(PlayNowController::Inst, nullptr);
}

}  // namespace
