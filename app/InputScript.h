#pragma once
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

// Timed player actions for headless runs, one a line:
//   at SECONDS tap TARGET
//   at SECONDS type TARGET TEXT
// TARGET is an object name or path as the scene lookup takes it; SECONDS count from start-up.
class InputScript {
 public:
  struct Action {
    double at = 0;
    enum class Kind { Tap, Type } kind = Kind::Tap;
    std::string target;
    std::string text;
  };

  // Gives nothing on a malformed line and sets `error` to "line N: reason".
  static std::optional<InputScript> Parse(const std::string& source, std::string& error);
  static std::optional<InputScript> Load(const std::string& path, std::string& error);

  // Plays the actions that are due; called once per frame with the seconds since start-up.
  void Play(eng::Engine& engine, double elapsed);
  bool finished() const { return next_ >= actions_.size(); }
  const std::vector<Action>& actions() const { return actions_; }

 private:
  std::vector<Action> actions_;
  std::size_t next_ = 0;
};
