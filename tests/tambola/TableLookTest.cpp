// What a player sees at the Tambola table and in its private room: buttons that are not hit for
// one another, texts inside their boxes, marks that leave the number readable, a result that
// covers what lies under it, and popups clear of the buttons they do not own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "tambola/claims/Prizes.h"
#include "tambola/room/TambolaCreateJoinController.h"
#include "tests/tambola/TambolaFixture.h"

namespace {

using Json = TambolaFixture::Json;

// The space between two boxes (negative when they overlap), the larger of the two axes.
float Gap(const eng::Rect& a, const eng::Rect& b) {
  // On each axis one of the two differences is the free space and the other is negative. With a
  // spanning 0 to 10 and b starting at 25, gx is 15. One separated axis is enough for a positive
  // result, and a diagonal distance is not computed.
  const float gx = std::max(b.x - (a.x + a.w), a.x - (b.x + b.w));
  const float gy = std::max(b.y - (a.y + a.h), a.y - (b.y + b.h));
  return std::max(gx, gy);
}

// The margin shrinks the outer box on all four sides, and touching the shrunken edge still counts
// as inside. An outer box from 0 to 100 with margin 4 accepts 4 to 96.
bool Inside(const eng::Rect& inner, const eng::Rect& outer, float margin) {
  return inner.x >= outer.x + margin && inner.y >= outer.y + margin && inner.x + inner.w <= outer.x + outer.w - margin &&
         inner.y + inner.h <= outer.y + outer.h - margin;
}

// Casting to int drops the fractions, so a miss of less than one unit may not show in the failure
// message.
std::string Describe(const eng::Rect& r) {
  return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) + "x" +
         std::to_string(int(r.h)) + ")";
}

// The box the text's letters take, centred in its own rectangle as it is drawn.
eng::Rect Letters(const eng::GameObject& label) {
  // The label must carry a Text component, as the pointer is used unchecked.
  const auto* text = label.GetComponent<eng::Text>();
  const eng::Rect r = eng::ScreenRect(label);
  const eng::Vec2 size = text->PreferredSize();
  // Half of the spare space goes on each side: a rectangle at x 100, 200 wide, with letters 120
  // wide gives x 140. Letters wider than the rectangle stick out equally on both sides, which is
  // how an overflow becomes visible to Inside.
  return {r.x + (r.w - size.x) / 2, r.y + (r.h - size.y) / 2, size.x, size.y};
}

class TambolaLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three tickets fill slots 1 to 3. Their numbers start at 1, 31 and 61 and span 27 each, so no
    // number appears on two tickets.
    t.SeatAt("normal", Json::array({TambolaFixture::Ticket(1), TambolaFixture::Ticket(31), TambolaFixture::Ticket(61)}));
    t.MatchData({0, 1, 2});
    t.app.Advance(0.6);
  }
  TambolaFixture t;
};

TEST_F(TambolaLookTest, DeleteAndClaimsStandWellApartOnEveryTicket) {
  for (int n = 1; n <= 3; ++n) {
    auto& card = t.slot(n)->gameObject();
    EXPECT_GE(Gap(eng::ScreenRect(*card.Find("Band/DeleteBtn")), eng::ScreenRect(*card.Find("Band/TicketButton"))), 100)
        << "ticket " << n;
  }
}

TEST_F(TambolaLookTest, EveryPrizeNameFitsItsClaimButton) {
  auto& panel = *t.slot(1)->claimPanel.get();
  // Walks the full prize list, so a prize added there is measured too. A missing button stops the
  // test, because the lines after it dereference the pointer.
  for (const auto& prize : Prize::All()) {
    auto* button = panel.Find(prize.ButtonName(1));
    ASSERT_NE(button, nullptr) << prize.label;
    const eng::Rect letters = Letters(*button->Find("Label")), box = eng::ScreenRect(*button);
    EXPECT_TRUE(Inside(letters, box, 4)) << prize.label << " " << Describe(letters) << " in " << Describe(box);
  }
}

TEST_F(TambolaLookTest, TheLastCalledCaptionSitsInsideItsStrip) {
  auto* strip = t.table().gameObject().Find("Header/Showing number");
  const eng::Rect letters = Letters(*strip->Find("Caption")), box = eng::ScreenRect(*strip);
  EXPECT_TRUE(Inside(letters, box, 2)) << Describe(letters) << " in " << Describe(box);
}

TEST_F(TambolaLookTest, AMarkLiesUnderTheNumberItMarks) {
  // Row 0, column 1 holds the number 1. No number has been called in this test, and the tap is
  // still expected to mark the cell.
  auto* cell = t.cell(1, 0, 1);
  ASSERT_TRUE(t.app.Tap(cell->path()));
  t.app.Advance(1);
  ASSERT_TRUE(t.cellMarked(1, 0, 1));
  // Siblings are drawn in index order, so the mark needs the lower index to stay behind the
  // digits.
  EXPECT_LT(cell->Find("selected")->siblingIndex(), cell->Find("text")->siblingIndex()) << "the number is drawn over the mark";
  t.Shot("ticket-marked");
}

TEST_F(TambolaLookTest, TheResultIsOpaqueOverTheTickets) {
  // A refused claim from the player's own seat on ticket 3 comes first, so the result opens over a
  // ticket in that state.
  t.Event("CLAIM", {{"status", false}, {"claim", "top"}, {"ticketNo", 3}, {"totalc", 6}, {"user", {{"si", 0}}}});
  t.Event("WINT", {{"chips", 250}, {"claim", "Early Five"}});
  t.app.Advance(0.8);
  // Both result screens are checked, whichever of them the event opened, since the colour can be
  // read from a hidden object as well. An alpha of 255 lets nothing underneath show through.
  for (auto* screen : {t.table().WinnerScreen.get(), t.table().LoseScreen.get()})
    EXPECT_EQ(screen->Find("BG")->GetComponent<eng::Image>()->color.a, 255) << screen->name();
  t.Shot("result-over-blocked-ticket");
}

TEST_F(TambolaLookTest, TheCounterSaysClaimOrClaims) {
  // Zero takes the plural, and only 1 drops the final s. The events run on one table, so each text
  // has to replace the one before it.
  for (const auto& [left, shown] : std::vector<std::pair<int, std::string>>{{6, "6 Claims"}, {1, "1 Claim"}, {0, "0 Claims"}}) {
    t.Event("CLAIM", {{"status", true}, {"claim", "top"}, {"ticketNo", 0}, {"totalc", left}, {"user", {{"si", 1}}}});
    EXPECT_EQ(t.table().claimText.get()->text, shown);
  }
}

// Starts in the lobby with the Party panel open instead of at a seated table. The user ID is set
// before the scene loads and matches the adminID sent later, which makes this player the owner of
// the room.
class RoomLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.app.gs->userinfo.ID = "u-1";
    t.app.Load(SceneNames::TambolaDashBoard);
    t.app.Tap("TambolaLobby/Party");
    t.app.Advance(0.6);
  }
  eng::Rect At(const std::string& path) { return eng::ScreenRect(*t.app.engine.scenes().sceneRoot()->Find(path)); }
  // Searches at any depth by name, where At needs the path from the scene root. Both dereference
  // the result, so the object must exist.
  eng::Rect Named(const std::string& name) { return eng::ScreenRect(*t.app.engine.scenes().sceneRoot()->FindDeep(name)); }
  TambolaFixture t;
};

TEST_F(RoomLookTest, TheJoinRequestKeepsClearOfLeaveRoom) {
  t.app.Tap("CreateJoin/BG/Create");
  t.app.Advance(0.6);
  t.app.gs->modename = "PartyBack";
  t.Event("GTIT", {{"si", 0}, {"uid", "u-1"}, {"mode", "normal"}, {"_id", "room-1"},
                   {"pi", Json::array({TambolaFixture::PlayerEntry(0, "Me")})}, {"gt", "private"}, {"adminID", "u-1"},
                   {"code", "KQ7Z2"}});
  // The request names the room opened by the event before it, so the two must keep this order.
  t.Event("IFPT", {{"_id", "req-1"}, {"t_id", "room-1"}, {"bv", 1000}, {"msg", "Kabir wants to join your room"}, {"s", "1"}});
  t.app.Advance(0.6);
  EXPECT_GE(Gap(Named("NotificatioPopUp"), Named("BackOnPlay")), 8);
  t.Shot("room-request");
}

TEST_F(RoomLookTest, TheJoinersWaitingNoticeLeavesTheLobbyButtonsFree) {
  t.app.Tap("CreateJoin/BG/Join");
  t.app.Advance(0.6);
  t.Event("WFP", {{"_id", "room-1"}, {"bv", 1000}, {"code", "KQ7Z2"}});
  t.app.Advance(0.6);
  // A gap of 0 is accepted here: the notice may touch these buttons but not cover them.
  for (const char* button : {"TambolaLobby/Back", "TambolaLobby/Setting", "TambolaLobby/Statistics"})
    EXPECT_GE(Gap(Named("NotificatioPopUpOpponent"), At(button)), 0) << button;
  EXPECT_TRUE(Inside(Named("NotificatioPopUpOpponent"),
                     eng::ScreenRect(*t.app.engine.scenes().sceneRoot()->FindDeep("WaitingFoPlayers")->Find("BG")), 0))
      << "the notice belongs to the waiting screen";
  t.Shot("room-waiting-notice");
}

}  // namespace
