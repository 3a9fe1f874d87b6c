/*
 * Supplies what the table tests share: a signed-in client, builders for server messages, and
 * lookups into the loaded scene. SetUp() has to run before OpenTable(), and OpenTable() before
 * table(), seat() or SeatPlayers() can be used. The builders only return data; Event() passes it
 * through the client's receive path and runs a frame.
 */
#include "tests/teenpatti/TableFixture.h"

#include <filesystem>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "teenpatti/TeenPattiGame.h"
#include "teenpatti/table/TeenPattiMatchController.h"
#include "teenpatti/table/TeenPattiPlayerController.h"
#include "tests/support/ClientRun.h"

void TeenPattiFixture::SetUp() {
  teenpatti::Install(app.engine.scenes());
  app.gs->userinfo.ID = kMe;
  app.gs->userinfo.Name = "Me";
  app.gs->userinfo.Chips = 5000;
  // Drops what was sent during start-up, so sent() reports only the test's own requests.
  app.link.ClearSent();
}

// The screen state is reached through static calls and not through app, so it is reset here to
// keep one test from affecting the next.
void TeenPattiFixture::TearDown() { eng::Screen::Reset(); }

void TeenPattiFixture::Event(const std::string& en, const Json& data) {
  app.link.InjectResponse(MakeEnvelope(en, data));
  app.Frame();
}

void TeenPattiFixture::OpenTable() {
  app.Load(SceneNames::TeenPattiPlay);
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_NE(TeenPattiMatchController::Inst, nullptr);
}

TeenPattiFixture::Json TeenPattiFixture::Player(const std::string& id, int index, double chips) {
  // userIs "1" marks the entry as seated. Tests overwrite single fields, such as status or chips,
  // for special cases.
  return {{"userIs", "1"}, {"userId", id}, {"index", index}, {"name", "P" + std::to_string(index)},
          {"chips", chips}, {"pp", ""}, {"cards", Json::array()}, {"status", "play"}, {"c_see", 0}};
}

void TeenPattiFixture::SeatPlayers(int own, const std::vector<int>& others, int boot) {
  Json players = Json::array({Player(kMe, own)});
  // Ids follow the seat number, so the player at seat 2 is "u2", the id that tests pass to Turn().
  for (int index : others) players.push_back(Player("u" + std::to_string(index), index));
  Event("GTITP", {{"_id", "t1"}, {"plyer", players}, {"boot_amt", boot}, {"gt", "tnormal"}});
  app.Advance(0.25);
}

TeenPattiFixture::Json TeenPattiFixture::Deal(const std::vector<int>& seats, int dealer) {
  static const char* suits[] = {"heart", "spade", "club", "diamond"};
  Json users = Json::array();
  int n = 0;
  for (int index : seats) {
    Json cards = Json::array();
    // The numbers depend on the position in the list, not on the seat: the first hand is heart-2,
    // spade-3, club-4 and the fifth wraps to heart-1, spade-2, club-3.
    for (int c = 0; c < 3; ++c) cards.push_back(std::string(suits[c]) + "-" + std::to_string(1 + (1 + n * 3 + c) % 13));
    // 4900 is the default 5000 less a boot of 100, matching table_chips, which adds 100 per seat.
    users.push_back({{"index", index}, {"isRobot", 0}, {"cards", cards}, {"chips", 4900}});
    ++n;
  }
  return {{"myarr", {{"max_chal", 1600}, {"chal_bc", 100}, {"d", dealer}, {"table_chips", 100 * seats.size()}}},
          {"users", users},
          {"joker", Json::array({"heart-9", "club-4", "spade-11"})}};
}

TeenPattiFixture::Json TeenPattiFixture::Turn(int ct, const std::string& uid, const char* sideshow, const char* show,
                                              const char* chal, int next) {
  return {{"data", {{"ct", ct}, {"uid", uid}, {"sideshow", sideshow}, {"show", show}, {"chal", chal}, {"my_next_chal", next}}}};
}

// Valid only while the table scene is loaded; Inst is null after leaving it.
TeenPattiMatchController& TeenPattiFixture::table() const { return *TeenPattiMatchController::Inst; }

TeenPattiPlayerController& TeenPattiFixture::seat(int number) const {
  auto* found = table().GetPlayerSetIndex(number);
  // EXPECT is used because ASSERT cannot be used in a function that returns a value. The number
  // must belong to a seat of the current numbering.
  EXPECT_NE(found, nullptr) << "seat " << number;
  return *found;
}

eng::GameObject* TeenPattiFixture::find(const std::string& nameOrPath) const {
  return app.engine.scenes().Find(nameOrPath);
}

bool TeenPattiFixture::shown(const std::string& nameOrPath) const {
  auto* object = find(nameOrPath);
  // An object that does not exist counts as not shown, so a misspelt name reads the same as a
  // hidden object.
  return object && object->visibleInHierarchy();
}

std::string TeenPattiFixture::text(const std::string& nameOrPath) const {
  auto* object = find(nameOrPath);
  auto* label = object ? object->GetComponentInChildren<eng::Text>() : nullptr;
  // The placeholder makes a missing object or label show up in the failure message, distinct from
  // an empty label.
  return label ? label->text : "(no text)";
}

std::vector<std::string> TeenPattiFixture::sent() {
  auto out = app.Requests();
  app.link.ClearSent();
  return out;
}

void TeenPattiFixture::Shot(const std::string& name) {
  const std::string dir = ClientRun::ArtifactDir("teenpatti", "screens");
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(app.engine.Screenshot(dir + "/" + name + ".png"));
}
