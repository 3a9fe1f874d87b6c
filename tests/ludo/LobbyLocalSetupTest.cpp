#include <array>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "ludo/lobby/LocalScreenController.h"
#include "shell/loading/LoadingOverlay.h"
#include "tests/ludo/LobbyFixture.h"

namespace {

constexpr char kSingle[] = "LocalScreen/SelectPlayerForSingleType";
constexpr char kNames[] = "LocalScreen/SelectPlayerForSingleType/PlayerNameSelection";

class LobbyLocalSetupTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    Tap("LocalMultiplayer");
  }
  LocalScreenController& local() { return *LocalScreenController::Inst; }
  void Type(const std::string& path, const std::string& text) {
    ASSERT_TRUE(app.engine.events().Type(Find(path), text, app.engine.roots())) << path;
    app.engine.events().ClearFocus();
  }
  // The highlights shown in the three-player panel, one colour number (1..4) per row.
  std::array<int, 3> Highlights() {
    std::array<int, 3> shown{};
    for (int row = 0; row < 3; ++row)
      for (int c = 1; c <= 4; ++c) {
        auto* image = Find(std::string(kNames) + "/ThreePlayer/Player" + std::to_string(row + 1) + "/Token" +
                           std::to_string(c) + "BG")
                          ->GetComponent<eng::Image>();
        if (image->enabled()) shown[row] = shown[row] ? -1 : c;
      }
    return shown;
  }
  const std::string& color() { return app.gs->userinfo.tokenColor; }
};

TEST_F(LobbyLocalSetupTest, WakesAtTwoPlayersInBlue) {
  EXPECT_EQ(app.gs->offlinedata.maxseat, 2);
  EXPECT_EQ(color(), "blue");
  EXPECT_EQ(local().mode, LocalScreenController::ModeSelection::SINGLE);
  EXPECT_EQ(Highlights(), (std::array<int, 3>{1, 3, 4}));
}

// One pick in the three-player panel from the rows' first colours (blue, green, yellow): the
// rows' colours after it, and the first player's colour.
TEST_F(LobbyLocalSetupTest, ThreePlayerColourSwapTable) {
  const struct {
    const char* name;
    std::array<int, 3> rows;
    const char* colour;
  } cases[] = {
      {"T2Player1", {2, 3, 4}, "red"},      // a free colour: no swap
      {"T3Player1", {3, 1, 4}, "green"},    // row 2's colour: row 2 takes blue
      {"T1Player2", {3, 1, 4}, "green"},    // row 1's colour: row 1 gives way and takes green
      {"T1Player3", {4, 3, 1}, "yellow"},   // row 1 gives way to row 3
      {"T3Player3", {1, 4, 3}, "blue"},     // rows 2 and 3 swap; row 1 untouched
      {"T2Player2", {1, 2, 4}, "blue"},     // a free colour in row 2
      {"T3Player2", {1, 3, 4}, "blue"},     // the colour the row holds: nothing changes
      {"T5Player1", {1, 3, 4}, "blue"},     // not a colour
      {"T1Player4", {1, 3, 4}, "blue"},     // not a row
      {"T1Player", {1, 3, 4}, "blue"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app.Load(SceneNames::LudoDashBoard);
    Tap("LocalMultiplayer");
    Tap("nextOnModeSelection");
    Tap("selectThree");
    local().onSelectToken(c.name);
    EXPECT_EQ(Highlights(), c.rows);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(local().rowToken(row), "Token" + std::to_string(c.rows[row]) + "BG");
    EXPECT_EQ(color(), c.colour);
  }
}

TEST_F(LobbyLocalSetupTest, TwoPlayerOptionsChooseTheColourAndShareTheNames) {
  Tap("nextOnModeSelection");
  Tap("secondSelection");
  EXPECT_EQ(color(), "red");
  auto field = [this](const char* path) {
    return Find(std::string(kNames) + "/Twoplayer/" + path)->GetComponent<eng::InputField>();
  };
  EXPECT_FALSE(field("FirstSelection/Player1/Player1Name")->interactable);
  EXPECT_TRUE(field("SecondSelection/Player3/Player1Name")->interactable);
  EXPECT_TRUE(Find(std::string(kNames) + "/Twoplayer/FirstSelection")->GetComponent<eng::Image>()->enabled());
  EXPECT_EQ(field("FirstSelection/Player2/Player2Name")->textColor.a, LocalScreenController::kInactiveAlpha);

  Type(std::string(kNames) + "/Twoplayer/SecondSelection/Player3/Player1Name", "Asha");
  Type(std::string(kNames) + "/Twoplayer/SecondSelection/Player4/Player2Name", "Bilal");
  EXPECT_EQ(field("FirstSelection/Player1/Player1Name")->text, "Asha");
  EXPECT_EQ(field("FirstSelection/Player2/Player2Name")->text, "Bilal");

  // The count buttons leave the colour; four players are always blue first.
  Tap("selectTwo");
  Tap("selectThree");
  EXPECT_EQ(color(), "red");
  EXPECT_EQ(app.gs->offlinedata.maxseat, 3);
  Tap("selectFour");
  EXPECT_EQ(color(), "blue");
  EXPECT_TRUE(Visible(std::string(kNames) + "/FourPlayer"));
  EXPECT_FALSE(Visible(std::string(kNames) + "/ThreePlayer"));
  EXPECT_EQ(Find(std::string(kSingle) + "/PlayerSelection/Four")->GetComponent<eng::Image>()->sprite,
            "Dashboard/4P_enable");
  EXPECT_EQ(Find(std::string(kSingle) + "/PlayerSelection/Three")->GetComponent<eng::Image>()->sprite,
            "Dashboard/3P_disable");
}

// From the dashboard's lobby to the table: the names go into GS by seat and "LudoPlay" loads
// 0.3 s later behind the overlay; nothing is sent.
TEST_F(LobbyLocalSetupTest, PlayStoresTheNamesAndOpensTheTable) {
  Tap("nextOnModeSelection");
  Type(std::string(kNames) + "/Twoplayer/FirstSelection/Player1/Player1Name", "Asha");
  Type(std::string(kNames) + "/Twoplayer/FirstSelection/Player2/Player2Name", "");
  app.gs->offlinedata.ThreeplayerName = "earlier";
  ASSERT_TRUE(app.Tap(std::string(kSingle) + "/Play"));
  app.Frame();
  EXPECT_TRUE(LoadingOverlay::Inst->showing());
  EXPECT_EQ(app.gs->gameType, GS::GameType::OFFLINELOCAL);
  EXPECT_EQ(app.gs->offlinedata.FirstplayerName, "Asha");
  EXPECT_EQ(app.gs->offlinedata.TwoplayerName, "");
  EXPECT_EQ(app.gs->offlinedata.ThreeplayerName, "earlier");
  app.Advance(0.2);
  EXPECT_EQ(app.Scene(), SceneNames::LudoDashBoard);
  app.Advance(0.2);
  EXPECT_EQ(app.Scene(), SceneNames::LudoPlay);
  EXPECT_TRUE(TakeRequests().empty());
}

// After a team-up game the lobby loads again and a single game of two is set up without
// touching the mode marks: it is played as shown, single, with the typed names.
TEST_F(LobbyLocalSetupTest, ANewGameStartsFromItsOwnChoices) {
  app.gs->offlineMode = GS::OfflineMode::Teamup;
  app.gs->offlinedata.seats = {0, 1, 2, 3};
  app.Load(SceneNames::LudoDashBoard);
  Tap("LocalMultiplayer");
  Tap("nextOnModeSelection");
  Type(std::string(kNames) + "/Twoplayer/FirstSelection/Player1/Player1Name", "Asha");
  Type(std::string(kNames) + "/Twoplayer/FirstSelection/Player2/Player2Name", "Bilal");
  local().onSelectButton("Play");
  EXPECT_EQ(app.gs->offlineMode, GS::OfflineMode::Single);
  EXPECT_EQ(app.gs->offlinedata.FirstplayerName, "Asha");
  EXPECT_EQ(app.gs->offlinedata.TwoplayerName, "Bilal");
  EXPECT_EQ(app.gs->offlinedata.seats, (std::vector<int>{0, 2}));
}

// Three players each play the colour picked in their row: each sits at that colour's seat
// around the first player's, and is named there.
TEST_F(LobbyLocalSetupTest, ThreePlayersSitAtTheSeatsOfTheirColours) {
  const struct {
    std::vector<const char*> picks;
    const char* first;
    std::vector<int> seats;
    std::array<const char*, 4> names;  // by seat; "-" untouched
  } cases[] = {
      {{}, "blue", {0, 2, 3}, {"A", "-", "B", "C"}},                 // blue, green, yellow
      {{"T2Player2"}, "blue", {0, 1, 3}, {"A", "B", "-", "C"}},      // blue, red, yellow
      {{"T2Player1"}, "red", {0, 1, 2}, {"A", "B", "C", "-"}},       // red, green, yellow
      {{"T4Player2"}, "blue", {0, 2, 3}, {"A", "-", "C", "B"}},      // blue, yellow, green
      {{"T4Player1", "T1Player3"}, "yellow", {0, 1, 3}, {"A", "C", "-", "B"}},  // yellow, green, blue
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    app.Load(SceneNames::LudoDashBoard);
    app.gs->offlinedata = {};
    app.gs->offlinedata.TwoplayerName = app.gs->offlinedata.ThreeplayerName = app.gs->offlinedata.FourplayerName = "-";
    Tap("LocalMultiplayer");
    Tap("nextOnModeSelection");
    Tap("selectThree");
    for (const char* pick : c.picks) local().onSelectToken(pick);
    local().Threeplayer1Name.get()->SetText("A");
    local().Threeplayer2Name.get()->SetText("B");
    local().Threeplayer3Name.get()->SetText("C");
    local().onSelectButton("Play");
    const auto& d = app.gs->offlinedata;
    EXPECT_EQ(color(), c.first);
    EXPECT_EQ(d.seats, c.seats);
    EXPECT_EQ((std::array<std::string, 4>{d.FirstplayerName, d.TwoplayerName, d.ThreeplayerName, d.FourplayerName}),
              (std::array<std::string, 4>{c.names[0], c.names[1], c.names[2], c.names[3]}));
  }
}

// Team-up seats take the fields in the order first, third, second, fourth, whichever panel
// was shown; picking single again keeps four seats until a count is picked.
TEST_F(LobbyLocalSetupTest, TeamUpNamesGoToPartnerSeats) {
  Tap("teamUp");
  EXPECT_EQ(app.gs->offlinedata.maxseat, 4);
  EXPECT_EQ(app.gs->offlineMode, GS::OfflineMode::Teamup);
  EXPECT_EQ(Find("LocalScreen/SelectGame/CenterIcon/Teamup/SelectionButton")->GetComponent<eng::Image>()->sprite,
            "Dashboard/selected");
  Tap("nextOnModeSelection");
  EXPECT_TRUE(Visible("LocalScreen/SelectPlayerForTeamUp"));
  EXPECT_FALSE(Visible("LocalScreen/SelectGame"));
  local().FirstPlayerName.get()->SetText("A1");
  local().SecondPlayerName.get()->SetText("A2");
  local().ThirdPlayerName.get()->SetText("B1");
  local().FourPlayerName.get()->SetText("B2");
  local().onSelectButton("Play");
  const auto& names = app.gs->offlinedata;
  EXPECT_EQ((std::array<std::string, 4>{names.FirstplayerName, names.TwoplayerName, names.ThreeplayerName,
                                        names.FourplayerName}),
            (std::array<std::string, 4>{"A1", "B1", "A2", "B2"}));

  app.Load(SceneNames::LudoDashBoard);
  Tap("LocalMultiplayer");
  Tap("teamUp");
  Tap("single");
  EXPECT_EQ(app.gs->offlinedata.maxseat, 4);
  EXPECT_EQ(app.gs->offlineMode, GS::OfflineMode::Single);
  Tap("nextOnModeSelection");
  EXPECT_TRUE(Visible(kSingle));
}

}  // namespace
