#pragma once
#include <deque>
#include <optional>

// Which set-up screen asked for each prize ("GWA") not yet answered, oldest first. An answer
// names neither the room size nor the fee, and the server answers a link's requests in order,
// so each answer is the prize of the oldest ask, for the screen that made it alone.
class PrizeAsks {
 public:
  enum class Asker { Online, Friends };

  void Sent(Asker who) { pending_.push_back(who); }
  // The screen the answer that has just come belongs to; none when nothing was asked.
  std::optional<Asker> Answered();

 private:
  std::deque<Asker> pending_;
};
