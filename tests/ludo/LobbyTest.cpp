#include <string>
#include <vector>

#include "core/SettingsKeys.h"
#include "core/SocketHandler.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/lobby/LudoGameManager.h"
#include "ludo/lobby/OnlineController.h"
#include "ludo/lobby/PlayWithFriendsController.h"
#include "shell/loading/LoadingOverlay.h"
#include "tests/ludo/LobbyFixture.h"

namespace {

using Select = LudoGameManager::GameSelect;
using Type = GS::GameType;

class LobbyTest : public LobbyFixture {
 protected:
  LudoGameManager& lobby() { return *LudoGameManager::Inst; }
  std::string Text(const std::string& path) {
    auto* object = Find(path);
    auto* text = object ? object->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : "<none>";
  }
};

TEST_F(LobbyTest, LoadingTheLobbyEndsTheWaitBehindTheOverlay) {
  LoadingOverlay::Inst->OpenLoadingScreen(LoadingOverlay::kPleaseWait);
  app.Load(SceneNames::LudoDashBoard);
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
}

TEST_F(LobbyTest, HeaderShowsThePlayer) {
  EXPECT_EQ(Text("Lobby/Header/UserName/NameText"), "Meera");
  EXPECT_EQ(Text("Lobby/Header/UserCoins/CoinText"), "12500");
  EXPECT_EQ(Text("Lobby/Header/WinAmount/WinText"), "900");
}

// Each menu button opens its screen with the panel in view; the back button closes both and
// sends nothing (outside a private room).
TEST_F(LobbyTest, MenuButtonsOpenTheirScreensAndBackToHomeClosesThem) {
  const struct {
    const char* button;
    const char* screen;
    const char* panel;
    std::vector<std::string> requests;
    bool mode;  // the button chooses a way to play
    Select select;
    Type type;
  } cases[] = {
      {"LocalMultiplayer", "LocalScreen", "LocalScreen/SelectGame", {}, true, Select::Local, Type::OFFLINELOCAL},
      {"Computer", "ComputerScreen", "ComputerScreen/BG", {}, true, Select::Computer, Type::COMPUTER},
      {"OnlineMultiplayer", "PlayOnlineScreen", "PlayOnlineScreen/BG", {R"({"en":"GMDS","data":{}})"}, true,
       Select::Online, Type::ONLINE},
      {"PlayWithFriends", "PlayWithFriendsScreen", "PlayWithFriendsScreen/PlayerSelect", {}, true,
       Select::PlayerWithFriends, Type::PLAYWITHFRIENDS},
      {"Setting", "SettingScreen", "SettingScreen/BG", {}, false, Select::Local, Type::CASHGAME},
      {"Statistics", "StatictisScreen", "StatictisScreen/BG", {R"({"en":"MP","data":{"uid":"u-17"}})"}, false,
       Select::Local, Type::CASHGAME},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Reset before each tap so that a value left by the previous row cannot pass. Local is also
    // what the LocalMultiplayer row expects, so there it is the game type, moving away from
    // CASHGAME, that shows the tap worked.
    lobby().gameSelect = Select::Local;
    app.gs->gameType = Type::CASHGAME;
    Tap(c.button);
    EXPECT_TRUE(Visible(c.panel));
    EXPECT_TRUE(Visible(std::string(c.screen) + "/BackToHome"));
    // The lobby remembers the open panel here, which ties the back button to the screen it has to
    // close.
    EXPECT_EQ(lobby().backToHomeSelection.get(), Find(c.panel));
    EXPECT_EQ(TakeRequests(), c.requests);
    // The Setting and Statistics rows only fill the last two columns; their values are not
    // compared.
    if (c.mode) {
      EXPECT_EQ(lobby().gameSelect, c.select);
      EXPECT_EQ(app.gs->gameType, c.type);
    }
    Tap(std::string(c.screen) + "/BackToHome");
    EXPECT_TRUE(Find(c.screen)->rect().hidden());
    EXPECT_TRUE(Find(std::string(c.screen) + "/BackToHome")->rect().hidden());
    EXPECT_TRUE(TakeRequests().empty());
  }
}

TEST_F(LobbyTest, BackKeyShowsTheExitPopupOnceAndStayHidesIt) {
  app.engine.events().backPressed.Raise();
  app.Advance(kSettle);
  // A second press while the popup is up must neither close it nor stack another: a single tap on
  // exitNo has to be enough to hide it.
  app.engine.events().backPressed.Raise();
  app.Advance(kSettle);
  EXPECT_TRUE(Visible("ExitToLobby/BG"));
  Tap("exitNo");
  EXPECT_TRUE(Find("ExitToLobby")->rect().hidden());
  EXPECT_EQ(app.Scene(), SceneNames::LudoDashBoard);
}

TEST_F(LobbyTest, LeaveGoesToTheDashboardBehindTheOverlay) {
  Tap("Back");
  EXPECT_TRUE(app.Tap("exitYes"));
  app.Frame();
  EXPECT_TRUE(LoadingOverlay::Inst->showing());
  app.Advance(0.2);
  EXPECT_EQ(app.Scene(), SceneNames::LudoDashBoard);
  app.Advance(0.2);
  EXPECT_EQ(app.Scene(), SceneNames::GameSelection);
}

// The fee list: replaced whole by each answer, kept in the server's order, and the online
// screen back at two players and the first fee.
TEST_F(LobbyTest, FeeListAnswers) {
  Tap("OnlineMultiplayer");
  TakeRequests();
  Inject("GMDS", Fees({1000, 500, 100}));
  ASSERT_EQ(app.gs->gameinfo.bootInfo.size(), 3u);
  EXPECT_EQ(app.gs->gameinfo.bootInfo[1].bootID, "f1");
  EXPECT_EQ(app.gs->MinBoot, 1000);
  EXPECT_EQ(app.gs->MaxBoot, 100);
  // Both set-up screens ask for the prize at the first fee, each for its room size (two here).
  EXPECT_EQ(TakeRequests(), (Requests{R"({"en":"GWA","data":{"game_id":"","mode_id":"","ms":2,"bv":1000,)"
                                      R"("from_plus":false,"is_teamup":false}})",
                                      R"({"en":"GWA","data":{"game_id":"","mode_id":"","ms":2,"bv":1000,)"
                                      R"("from_plus":false,"is_teamup":false}})"}));

  Inject("GMDS", {{"tables_category", Json::array({{{"_id", "\"g0\""}, {"fee", "\"250\""}}})}});
  ASSERT_EQ(app.gs->gameinfo.bootInfo.size(), 1u);
  EXPECT_EQ(app.gs->gameinfo.bootInfo[0].bootID, "g0");
  EXPECT_EQ(app.gs->MinBoot, 250);
  EXPECT_EQ(TakeRequests().size(), 2u);

  Inject("GMDS", {{"tables_category", Json::array()}});
  EXPECT_TRUE(app.gs->gameinfo.bootInfo.empty());
  EXPECT_EQ(app.gs->MinBoot, 0);
  EXPECT_EQ(app.gs->MaxBoot, 0);
  EXPECT_TRUE(TakeRequests().empty());
}

// An empty or cut-short list after a longer one: the steppers stay within the new list, and
// with no list there is no fee and no request.
TEST_F(LobbyTest, FeeStepsStayWithinAShorterOrEmptyList) {
  Tap("OnlineMultiplayer");
  Inject("GMDS", Fees({100, 500, 1000, 5000}));
  // Three steps take the counter from 0 to 3, the last of the four fees. The next list is shorter,
  // which leaves that position past its end.
  for (int i = 0; i < 3; ++i) Tap("PlayOnlineScreen/BG/GameSelection/PlusBtn");
  EXPECT_EQ(OnlineController::Inst->fees.Counter, 3);
  TakeRequests();

  // The third entry has no fee: the answer ends there with two entries read.
  Inject("GMDS", {{"tables_category", Json::array({{{"_id", "a"}, {"fee", 10}}, {{"_id", "b"}, {"fee", 20}},
                                                   {{"_id", "c"}}})}});
  ASSERT_EQ(app.gs->gameinfo.bootInfo.size(), 2u);
  // A list that breaks off keeps the entries read before the break, but the set-up screens do not
  // ask for a prize on it.
  EXPECT_TRUE(TakeRequests().empty());
  Tap("PlayOnlineScreen/BG/PlayButton");
  EXPECT_TRUE(TakeRequests().empty()) << "a fee past the end of the list was sent";
  OnlineController::Inst->onClickMinusBtn();
  // Stepping down from 3 would give 2, still outside a list of two, so the counter lands on the
  // last valid index, 1, whose fee is 20.
  EXPECT_EQ(OnlineController::Inst->fees.Counter, 1);
  EXPECT_EQ(OnlineController::Inst->fees.bootAmount, "20");
  EXPECT_EQ(TakeRequests(), Requests{R"({"en":"GWA","data":{"game_id":"","mode_id":"","ms":2,"bv":20,)"
                                     R"("from_plus":true,"is_teamup":false}})"});

  Inject("GMDS", {{"tables_category", Json::array()}});
  // The handlers are called directly so that their own guards are tested, whatever state the
  // buttons are in. With an empty list, none of the three may send a request.
  OnlineController::Inst->onClickPlusBtn();
  OnlineController::Inst->onClickMinusBtn();
  OnlineController::Inst->onclickPlayNowBtn();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(LobbyTest, RefusalAndChipsPopups) {
  LoadingOverlay::Inst->OpenLoadingScreen(LoadingOverlay::kPleaseWait);
  Inject("FTAJ", {{"msg", "\"No table right now\""}});
  app.Advance(kSettle);
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
  EXPECT_TRUE(Visible("AlertPopup/BG"));
  EXPECT_EQ(Text("AlertPopup/BG/Message"), "No table right now");
  Tap(LudoGameManager::kOkayAlert);
  EXPECT_TRUE(Find("AlertPopup")->rect().hidden());

  Tap("OnlineMultiplayer");
  Inject("IC", Json::object());
  app.Advance(kSettle);
  EXPECT_TRUE(Visible("ChipsOver/BG"));
  Tap(LudoGameManager::kOkChips);
  for (const char* hidden : {"ChipsOver", "PlayOnlineScreen", "PlayOnlineScreen/BG", "PlayWithFriendsScreen",
                             "PlayWithFriendsScreen/BG", "PlayWithFriendsScreen/PlayerSelect"})
    EXPECT_TRUE(Find(hidden)->rect().hidden()) << hidden;
}

// A prize answer names no room: each goes to the one screen that asked, in the order asked, so
// each screen shows the prize of its own room size and fee.
TEST_F(LobbyTest, EachPrizeAnswerGoesToTheScreenThatAskedForIt) {
  const std::string online = "PlayOnlineScreen/BG/GameSelection/MainIcon/WinBG/WinText";
  const std::string friends = "PlayWithFriendsScreen/BG/CreateRoomScreen/MainIcon/WinBG/WinText";
  Tap("PlayWithFriends");
  Tap("PlayWithFriendsScreen/PlayerSelect/PlayerSelection/FourPlayer/fourPlayer");
  Inject("GMDS", Fees({100}));
  EXPECT_EQ(TakeRequests(), (Requests{R"({"en":"GWA","data":{"game_id":"","mode_id":"","ms":2,"bv":100,)"
                                      R"("from_plus":false,"is_teamup":false}})",
                                      R"({"en":"GWA","data":{"game_id":"","mode_id":"","ms":4,"bv":100,)"
                                      R"("from_plus":false,"is_teamup":false}})"}));
  Inject("GWA", {{"win_amount", "\"180\""}});
  Inject("GWA", {{"win_amount", "360"}});
  EXPECT_EQ(Text(online), "180");
  EXPECT_EQ(Text(friends), "360");

  // A prize nobody asked for changes nothing; one without "win_amount" still answers its ask.
  Inject("GWA", {{"win_amount", "999"}});
  OnlineController::Inst->onSelectButton("fourPlayer");
  PlayWithFriendsController::Inst->onClickPlusBtn();
  Inject("GWA", Json::object());
  Inject("GWA", {{"win_amount", "500"}});
  EXPECT_EQ(Text(online), "180");
  EXPECT_EQ(Text(friends), "500");
}

// The four mode screens back to their black-mask default: the box and the backdrop hidden,
// the screen itself at full scale.
TEST_F(LobbyTest, ChangeScaleBlackMaskPanelsResetsTheFourModeScreens) {
  Tap("OnlineMultiplayer");
  lobby().ChangeScaleBlackMaskPanels();
  for (const char* screen : {"LocalScreen", "ComputerScreen", "PlayOnlineScreen", "PlayWithFriendsScreen"}) {
    SCOPED_TRACE(screen);
    auto* panel = Find(screen);
    EXPECT_EQ(panel->rect().scale.x, 1);
    EXPECT_TRUE(panel->GetChild(0)->rect().hidden());
    EXPECT_FALSE(panel->GetComponent<eng::Image>()->enabled());
  }
}

// Sound and vibration are on whenever the lobby loads; the settings buttons switch them at once
// and tell the server.
TEST_F(LobbyTest, SettingsSwitches) {
  EXPECT_EQ(eng::Settings::GetInt(SettingsKeys::SOUND), 1);
  EXPECT_EQ(eng::Settings::GetInt(SettingsKeys::VIBRATE), 1);
  Tap("Setting");
  Tap("Sound");
  EXPECT_EQ(eng::Settings::GetInt(SettingsKeys::SOUND), 0);
  EXPECT_EQ(Find("SettingScreen/BG/SoundRow/Icon")->GetComponent<eng::Image>()->sprite, "Dashboard/sound_off");
  Tap("Vibration");
  EXPECT_EQ(eng::Settings::GetInt(SettingsKeys::VIBRATE), 0);
  Tap("Sound");
  EXPECT_EQ(eng::Settings::GetInt(SettingsKeys::SOUND), 1);
  // Each switch sends its own message with the new value, 0 for off and 1 for on, the same number
  // that goes into the store.
  EXPECT_EQ(TakeRequests(), (Requests{R"({"en":"SETTING","data":{"su":0}})", R"({"en":"SETTING","data":{"vibrate":0}})",
                                      R"({"en":"SETTING","data":{"su":1}})"}));

  // Loading the lobby overwrites a stored 0, so a player's choice to mute does not last past the
  // next load.
  eng::Settings::SetInt(SettingsKeys::SOUND, 0);
  app.Load(SceneNames::LudoDashBoard);
  EXPECT_EQ(eng::Settings::GetInt(SettingsKeys::SOUND), 1);
}

// The lobby's own switches change the store only in a local game without a running link.
TEST_F(LobbyTest, LobbySoundSwitchIsLocalOnlyOffline) {
  app.gs->gameType = Type::ONLINE;
  lobby().SoundManage();
  // In an online game the switch only sends the request: the server is told 0 while the store
  // still holds 1.
  EXPECT_EQ(eng::Settings::GetInt(SettingsKeys::SOUND), 1);
  EXPECT_EQ(TakeRequests(), Requests{R"({"en":"SETTING","data":{"su":0}})"});

  app.gs->gameType = Type::OFFLINELOCAL;
  // Open does not count as a running link, so together with the local game type it makes the
  // switch write 0 to the store and send nothing.
  app.handler->socketState = SocketState::Open;
  lobby().SoundManage();
  EXPECT_EQ(eng::Settings::GetInt(SettingsKeys::SOUND), 0);
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace
