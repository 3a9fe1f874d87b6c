#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "engine/platform/Screen.h"
#include "tests/support/ShellHarness.h"

class TeenPattiMatchController;
class TeenPattiPlayerController;
namespace eng {
class GameObject;
}

// A running client with the Teen Patti scenes installed, signed in as "me" with 5000 chips.
// Server events travel the real receive path; requests are recorded as wire JSON.
class TeenPattiFixture : public ::testing::Test {
 protected:
  using Json = EventEnvelope;
  static constexpr char kMe[] = "me";

  void SetUp() override;
  void TearDown() override;

  // Injects one server event and runs the frame that delivers it.
  void Event(const std::string& en, const Json& data);
  // Loads the table (as "GTITP" would) and runs its first frames.
  void OpenTable();
  // The table seated through "GTITP" with the player at seat `own` and the others listed.
  void SeatPlayers(int own, const std::vector<int>& others, int boot = 100);
  // A player entry of the seating events.
  static Json Player(const std::string& id, int index, double chips = 5000);
  // A deal ("SC") of three cards to each seat listed, dealer `dealer`.
  static Json Deal(const std::vector<int>& seats, int dealer = 1);
  static Json Turn(int ct, const std::string& uid, const char* sideshow = "0", const char* show = "0",
                   const char* chal = "1", int next = 100);

  TeenPattiMatchController& table() const;
  TeenPattiPlayerController& seat(int number) const;
  eng::GameObject* find(const std::string& nameOrPath) const;
  bool shown(const std::string& nameOrPath) const;
  std::string text(const std::string& nameOrPath) const;
  // Requests sent since the last call, as wire JSON.
  std::vector<std::string> sent();
  // A PNG of the screen, kept among the test artifacts for people to look at.
  void Shot(const std::string& name);

  mutable ShellHarness app;
};
