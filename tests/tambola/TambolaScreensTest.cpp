#include <gtest/gtest.h>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "tests/tambola/TambolaFixture.h"

namespace {

TEST(TambolaScreens, TableMidGame) {
  TambolaFixture t;
  using Json = TambolaFixture::Json;
  t.SeatAt("normal", Json::array({TambolaFixture::Ticket(1), TambolaFixture::Ticket(31), TambolaFixture::Ticket(61)}));
  t.MatchData({0, 1, 2});
  for (int no : {5, 12, 33, 47, 61, 88}) {
    t.Call(no);
    t.app.Advance(1);
  }
  EXPECT_TRUE(t.app.Tap("TambolaPlay/LeftSlider/Number"));
  t.app.Advance(1);
  t.Shot("table");

  t.app.Tap(t.cell(1, 0, 5)->path());
  t.app.Tap(t.cell(2, 0, 3)->path());
  t.app.Tap(t.cell(2, 1, 8)->path());
  t.Event("CLAIM", {{"status", true}, {"claim", "top"}, {"ticketNo", 0}, {"totalc", 5}, {"user", {{"si", 1}}}});
  t.app.Advance(0.6);
  t.Shot("claim-banner");
  t.app.Advance(2);
  t.Event("CLAIM", {{"status", true}, {"claim", "early_five"}, {"ticketNo", 2}, {"totalc", 4}, {"user", {{"si", 0}}}});
  t.Event("CLAIM", {{"status", false}, {"claim", "bottom"}, {"ticketNo", 3}, {"totalc", 4}, {"user", {{"si", 0}}}});
  t.app.Advance(0.6);
  t.Shot("claim-won-and-refused");
  t.app.Advance(3);
  t.Event("WINT", {{"chips", 250}, {"claim", "Early Five"}});
  t.app.Advance(0.6);
  t.Shot("result-won");
}

TEST(TambolaScreens, LobbyAndBuyPanel) {
  TambolaFixture t;
  t.app.gs->userinfo.Name = "Asha";
  t.app.gs->userinfo.Chips = 12500;
  t.app.gs->winAmount = "Won 3400";
  t.app.Load(SceneNames::TambolaDashBoard);
  t.app.Advance(0.5);
  t.Shot("lobby");
  t.app.Tap("TambolaLobby/Play");
  t.Event("GAT", {{"tickets", TambolaFixture::Json::array({{{"_id", "a"}, {"fee", 10}, {"ticket", 1}},
                                                          {{"_id", "b"}, {"fee", 20}, {"ticket", 2}},
                                                          {{"_id", "c"}, {"fee", 30}, {"ticket", 3}}})}});
  t.app.Advance(0.6);
  t.Shot("buy-panel");
}

}  // namespace
