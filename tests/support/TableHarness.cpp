/*
 * Adds a seeded random source, an installed game and a signed-in player to ShellHarness, then
 * passes server events in and client requests out.
 */
#include "tests/support/TableHarness.h"

#include "core/GS.h"
#include "engine/platform/Random.h"

TableHarness::TableHarness(Install install, std::uint32_t seed, TablePlayer p) : player(std::move(p)) {
  eng::Random::Seed(seed);
  install(engine.scenes());
  // Reads the member, because p has already been moved from.
  gs->userinfo.ID = player.id;
  gs->userinfo.Name = player.name;
  gs->userinfo.Chips = player.chips;
}

void TableHarness::Send(const std::string& en, const EventEnvelope& data) {
  link.InjectResponse(MakeEnvelope(en, data));
  Frame();
}

std::vector<EventEnvelope> TableHarness::Sent(const std::string& en) const {
  std::vector<EventEnvelope> data;
  // A request without "data" still adds an empty envelope, so the result keeps one entry per
  // request.
  for (const EventEnvelope& request : link.RequestsNamed(en))
    data.push_back(request.contains("data") ? request["data"] : EventEnvelope());
  return data;
}
