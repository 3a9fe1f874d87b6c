/*
 * Takes askers off the front as answers arrive, one per call.
 */
#include "ludo/lobby/PrizeAsks.h"

std::optional<PrizeAsks::Asker> PrizeAsks::Answered() {
  if (pending_.empty()) return std::nullopt;
  const Asker who = pending_.front();
  pending_.pop_front();
  return who;
}
