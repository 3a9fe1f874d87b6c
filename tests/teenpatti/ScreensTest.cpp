#include "core/GS.h"
#include "core/SceneNames.h"
#include "tests/teenpatti/TableFixture.h"

namespace {

class TeenPattiScreensTest : public TeenPattiFixture {};

TEST_F(TeenPattiScreensTest, TableFromTheDealToTheWinner) {
  OpenTable();
  SeatPlayers(1, {2, 3, 4, 5});
  Event("SC", Deal({1, 2, 3, 4, 5}, 3));
  app.Advance(0.9);
  Shot("table-deal");
  app.Advance(2.5);
  Event("turn", Turn(1, kMe, "1", "0"));
  app.Advance(0.5);
  Shot("table-turn");
}

}  // namespace
