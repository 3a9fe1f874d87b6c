#include <gtest/gtest.h>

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
}

}  // namespace
