#pragma once
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

// Player actions and waits for headless runs, one a line:
//   at SECONDS tap TARGET
//   at SECONDS type TARGET TEXT
//   at SECONDS pause | resume      (the app goes to the background and comes back)
//   at SECONDS quit                (the run ends, as if its time were up)
//   when scene NAME [within SECONDS]
//   when visible TARGET [within SECONDS]
//   when loaded NAME [within SECONDS]  (that scene, loaded since the last wait held)
//   when hidden TARGET [within SECONDS]  (nothing of that name seen: an overlay lifted, say)
// A `when` line waits until that scene is active (`loaded`: loaded anew, as after a return),
// that object can be seen (shown, and its picture or text switched on) or not; the `at` lines
// after it count their seconds from the moment it held (those before the first `when`, from
// start-up). A wait that does not hold within its seconds (kDefaultWait) fails the run.
// TARGET is found as a player would (eng::FindTarget): visible objects first, and a path may
// start at any named object.
class InputScript {
 public:
  static constexpr double kDefaultWait = 30;

  struct Action {
    enum class Kind { Tap, Type, WhenScene, WhenVisible, WhenLoaded, WhenHidden, Pause, Resume, Quit } kind = Kind::Tap;
    // A tap or a typing: seconds after its part of the script began; a wait: its time-out.
    double at = 0;
    std::string target;  // object, or the scene's name
    std::string text;
    int line = 0;
  };

  // Gives nothing on a malformed line and sets `error` to "line N: reason".
  static std::optional<InputScript> Parse(const std::string& source, std::string& error);
  static std::optional<InputScript> Load(const std::string& path, std::string& error);

  // Plays what is due; called once per frame with the seconds since start-up. A wait that runs
  // out sets `failure` and asks the engine to quit.
  void Play(eng::Engine& engine, double elapsed);
  bool finished() const { return next_ >= actions_.size(); }
  const std::string& failure() const { return failure_; }
  const std::vector<Action>& actions() const { return actions_; }

 private:
  static bool IsWait(const Action& a);
  // True once the wait holds; sets `failure_` once it has run out.
  bool Wait(eng::Engine& engine, const Action& a, double elapsed);
  static void Perform(eng::Engine& engine, const Action& a);

  std::vector<Action> actions_;
  std::size_t next_ = 0;
  double partStart_ = 0;                // when the last wait held
  int partLoads_ = 0;                   // the scenes loaded by then
  std::optional<double> waitingSince_;  // when the current wait began
  std::string failure_;
};
