/*
 * Runs SeatEntries::Of over a table of lists with a limit of four seats, then checks which seat
 * numbers survive, in order, and how many log lines carry the tag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SeatEntries.h"
#include "tests/support/LogCapture.h"

namespace {

using Json = EventEnvelope;

Json Seat(int si) { return {{"si", si}, {"un", "p" + std::to_string(si)}}; }

Json Repeated(int si, int times) {
  Json list = Json::array();
  for (int i = 0; i < times; ++i) list.push_back(Seat(si));
  return list;
}

// at() throws when "si" is missing, so a gap that slipped through would end the test as a failure.
std::vector<int> Seats(const Json& kept) {
  std::vector<int> seats;
  for (const auto& e : kept) seats.push_back(e.at("si").get<int>());
  return seats;
}

TEST(SeatEntries, KeepsOneEntryASeatUpToTheTablesSeatsAndSaysOnceWhatWasLeftOut) {
  struct Case {
    const char* name;
    Json list;
    std::vector<int> kept;
    bool logged;
  };
  Json withGaps = Json::array({Seat(0), Json::object(), Seat(2), "x", Seat(3)});
  Json repeatsThenNew = Repeated(0, 10000);
  // The new seat comes after 10000 entries, so a limit on entries read, not seats kept, would lose
  // it.
  repeatsThenNew.push_back(Seat(1));
  Json crowd = Json::array();
  for (int si = 0; si < 300; ++si) crowd.push_back(Seat(si));
  const std::vector<Case> cases = {
      {"empty seats skipped", withGaps, {0, 2, 3}, false},
      {"one seat ten thousand times", Repeated(2, 10000), {2}, true},
      {"a new seat behind the repeats still sits", repeatsThenNew, {0, 1}, true},
      {"more players than seats", crowd, {0, 1, 2, 3}, true},
      {"no list", Json::object(), {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_EQ(Seats(SeatEntries::Of(c.list, 4, "si", "TAD")), c.kept);
    // Ten thousand repeats still expect one line.
    EXPECT_EQ(log.Count("TAD: "), c.logged ? 1 : 0) << log.text();
  }
}

}  // namespace
