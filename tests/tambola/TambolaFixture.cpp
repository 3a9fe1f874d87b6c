/*
 * Puts a client at the Tambola table without a server, by building the server's events as JSON and
 * injecting them into the link. SeatAt comes first, since the table and its ticket slots exist
 * only once the play scene is loaded; the other builders then feed that table through Event. Each
 * event runs one frame, so its handler is done on return, while anything animated still needs the
 * clock advanced by the test. The remaining methods read back requests, cells and balls.
 */
#include "tests/tambola/TambolaFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tambola/TambolaGame.h"
#include "tambola/table/Ball.h"
#include "tambola/ticket/Ticket.h"
#include "tests/support/ClientRun.h"

TambolaFixture::TambolaFixture() { tambola::Install(app.engine.scenes()); }

TambolaFixture::Json TambolaFixture::Ticket(int first) {
  // Nine cells a row, five numbers in each, 0 for the blanks.
  Json rows = Json::array();
  for (int r = 0; r < 3; ++r) {
    Json row = Json::array();
    // Filled cells alternate like a chessboard, and a number depends only on its place. Ticket(1)
    // starts its top row 1, 0, 3, 0, 5 and its middle row 0, 11, 0, 13, and no number exceeds
    // first + 26.
    for (int c = 0; c < 9; ++c) row.push_back((c + r) % 2 == 0 && c < 9 ? first + r * 9 + c : 0);
    rows.push_back(row);
  }
  return rows;
}

TambolaFixture::Json TambolaFixture::PlayerEntry(int seat, const std::string& name, const Json& tickets) {
  return {{"si", seat},
          {"ui", {{"un", name}, {"pp", ""}, {"ult", "guest"}}},
          {"ticket", tickets.size()},
          {"ticketsNo", tickets},
          {"check_no", Json::array()}};
}

void TambolaFixture::SeatAt(const std::string& mode, const Json& tickets, int seat) {
  // Any mode other than "blitz" becomes "normal" here, while the event below carries the mode as
  // given.
  app.gs->modename = mode == "blitz" ? "playBlitz" : "normal";
  app.gs->ticketNumber = static_cast<int>(tickets.size());
  // Handled before the scene loads, so the seat data is already there when the table starts. The
  // trailing empty object makes the readers meet an entry without a player.
  Event("GTIT", {{"si", seat},
                 {"uid", "u-1"},
                 {"mode", mode},
                 {"_id", "table-1"},
                 {"pi", Json::array({PlayerEntry(seat, "Me", tickets), Json::object()})}});
  app.Load(SceneNames::TambolaPlay);
  app.Frame();  // the ticket slots opened by the table's start start themselves
  // Clearing comes last, so Sent reports only what the test itself caused.
  app.link.ClearSent();
}

void TambolaFixture::Event(const std::string& en, const Json& data) {
  app.link.InjectResponse(MakeEnvelope(en, data));
  app.Frame();
}

void TambolaFixture::Call(int no) {
  // The list grows for the life of the fixture and keeps duplicates. Call(5) then Call(12) sends
  // open_seq [5] and then [5,12].
  called.push_back(no);
  Event("CN", {{"no", no}, {"open_seq", called}});
}

void TambolaFixture::MatchData(const std::vector<int>& seats) {
  Json pi = Json::array();
  for (int seat : seats) pi.push_back(PlayerEntry(seat, "Player " + std::to_string(seat)));
  pi.push_back(Json::object());
  Event("TADT", {{"pi", pi},
                 {"tticket", 7},
                 {"ef", "10"},
                 {"tl", "20"},
                 {"bl", "30"},
                 {"ml", "40"},
                 {"fc", "250"},
                 {"fh", "500"},
                 {"totalc", 6}});
}

std::vector<std::string> TambolaFixture::Sent(const std::string& en) const {
  std::vector<std::string> out;
  // Comparing dumped text makes key order and number formats part of the expectation.
  for (const auto& request : app.link.RequestsNamed(en)) out.push_back(request.at("data").dump());
  return out;
}

void TambolaFixture::Shot(const std::string& name) {
  const std::filesystem::path dir = ClientRun::ArtifactDir("tambola", "screens");
  std::filesystem::create_directories(dir);
  // A failed screenshot fails the test but lets it go on. The picture is only saved, not compared
  // with another.
  EXPECT_TRUE(app.engine.Screenshot((dir / (name + ".png")).string())) << name;
}

TambolaMatchController& TambolaFixture::table() const {
  if (!TambolaMatchController::Inst) throw std::runtime_error("the table is not loaded");
  return *TambolaMatchController::Inst;
}

eng::GameObject* TambolaFixture::cell(int n, int row, int col) const {
  auto* s = slot(n);
  static const char* kRows[] = {"Top", "Middle", "Bottom"};
  // Rows count from 0 and columns from 1, so cell(2, 1, 8) looks up "Middle/C8" in slot 2. A row
  // outside 0 to 2 would read past the array.
  return s ? s->gameObject().Find(std::string(kRows[row]) + "/C" + std::to_string(col)) : nullptr;
}

std::string TambolaFixture::cellText(int n, int row, int col) const {
  auto* c = cell(n, row, col);
  return c ? c->Find("text")->GetComponent<eng::Text>()->text : "(no cell)";
}

bool TambolaFixture::cellMarked(int n, int row, int col) const {
  auto* c = cell(n, row, col);
  // A missing cell also gives false, so a check for "not marked" does not prove that the cell
  // exists. The leading colons are needed because the static function Ticket hides the class of
  // that name.
  return c && c->GetComponent<::Ticket>()->marked();
}

std::vector<std::pair<std::string, float>> TambolaFixture::balls() const {
  std::vector<std::pair<std::string, float>> out;
  for (auto& ref : table().balls)
    if (auto* b = ref.get())
      out.emplace_back(b->gameObject().Find("Face/Text")->GetComponent<eng::Text>()->text,
                       b->gameObject().rect().anchoredPosition.x);
  return out;
}
