/*
 * Reads a text of timed player actions and waits, and plays it against the running engine. Load
 * reads the file and hands it to Parse, which turns each line into an Action and sorts the timed
 * ones between waits. Play then walks that list once over many frames, with next_ as its place. A
 * wait that holds moves partStart_ and partLoads_, from which the times and scene loads after it
 * are counted; one that runs out fills failure_, and Play does nothing from then on.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/FindTarget.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace {

using Kind = InputScript::Action::Kind;

constexpr char kForms[] =
    "expected 'at SECONDS tap TARGET', 'at SECONDS type TARGET TEXT', 'at SECONDS pause|resume|quit', "
    "'when scene NAME [within SECONDS]', 'when visible TARGET [within SECONDS]', "
    "'when loaded NAME [within SECONDS]' or 'when hidden TARGET [within SECONDS]'";

// The whole word has to be a number: "1.5" gives 1.5, while "1.5s", "-1" and an empty word give
// nothing. Callers rely on the last to refuse a line that ends too early.
std::optional<double> seconds(const std::string& word) {
  double value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
  return value;
}

// Takes a word off the stream to find out, so it belongs at the end of a parse.
bool atEnd(std::istringstream& words) {
  std::string extra;
  return !(words >> extra);
}

// "at SECONDS tap TARGET", "at SECONDS type TARGET TEXT", "at SECONDS pause", "at SECONDS resume"
// or "at SECONDS quit", after the "at".
bool ParseAction(std::istringstream& words, InputScript::Action& action) {
  std::string when, verb;
  words >> when >> verb;
  auto time = seconds(when);
  if (!time) return false;
  action.at = *time;
  // These three take no target, so they are settled before one is read.
  if (verb == "pause" || verb == "resume" || verb == "quit") {
    action.kind = verb == "pause" ? Kind::Pause : verb == "resume" ? Kind::Resume : Kind::Quit;
    return atEnd(words);
  }
  words >> action.target;
  if (action.target.empty()) return false;
  // The kind needs no setting here, as an Action starts out as a Tap.
  if (verb == "tap") return atEnd(words);
  if (verb != "type") return false;
  action.kind = Kind::Type;
  // The text is the rest of the line with its inner spaces kept, and may be empty. It can end in
  // the '\r' of a Windows line ending, which is stripped below; reading word by word drops it
  // elsewhere, as it counts as white space.
  std::getline(words >> std::ws, action.text);
  while (!action.text.empty() && action.text.back() == '\r') action.text.pop_back();
  return true;
}

// "when scene NAME", "when visible TARGET", "when loaded NAME" or "when hidden TARGET", each with
// an optional "within SECONDS", after the "when".
bool ParseWait(std::istringstream& words, InputScript::Action& action) {
  std::string what, within, limit;
  // Words that are missing stay empty and are sorted out below: `when scene Lobby` leaves within
  // empty and gets the default time-out, while `when scene Lobby within` fails because seconds
  // refuses the empty limit.
  words >> what >> action.target >> within >> limit;
  if (what == "scene") action.kind = Kind::WhenScene;
  else if (what == "visible") action.kind = Kind::WhenVisible;
  else if (what == "loaded") action.kind = Kind::WhenLoaded;
  else if (what == "hidden") action.kind = Kind::WhenHidden;
  else return false;
  action.at = InputScript::kDefaultWait;
  if (within.empty()) return !action.target.empty();
  auto time = seconds(limit);
  if (within != "within" || !time || *time == 0) return false;
  action.at = *time;
  return atEnd(words);
}

// Seen as a player sees it: shown, with its picture or text drawn (a screen may switch a button
// off by its picture alone).
bool Seen(const eng::GameObject* object) {
  // A missing object counts as not seen, so `when hidden` also holds for a name that does not
  // exist.
  if (!object || !object->visibleInHierarchy()) return false;
  const auto* graphic = object->GetComponent<eng::Graphic>();
  return !graphic || graphic->enabled();
}

std::string WaitText(const InputScript::Action& a) {
  const char* what = a.kind == Kind::WhenScene    ? "scene "
                     : a.kind == Kind::WhenLoaded ? "loaded "
                     : a.kind == Kind::WhenHidden ? "hidden "
                                                  : "visible ";
  return what + a.target;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& source, std::string& error) {
  InputScript script;
  std::istringstream lines(source);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // A comment needs its '#' in the first column; after an indent it is read as a malformed line.
    // Skipped lines still count, so the number in an error matches the file.
    if (line.find_first_not_of(" \t\r") == std::string::npos || line.front() == '#') continue;
    std::istringstream words(line);
    std::string head;
    words >> head;
    Action action;
    action.line = number;
    bool ok = (head == "at" && ParseAction(words, action)) || (head == "when" && ParseWait(words, action));
    if (!ok) {
      error = "line " + std::to_string(number) + ": " + kForms;
      return std::nullopt;
    }
    script.actions_.push_back(std::move(action));
  }
  // Actions keep their time order within each part; a wait stays where it stands.
  for (auto part = script.actions_.begin(); part != script.actions_.end();) {
    // Sorts up to the next wait, whose own `at` is a time-out and must stay out of the order.
    // Lines `at 3`, `at 1`, `when`, `at 0` become 1, 3, wait, 0; equal times keep the order of the
    // file.
    auto end = std::find_if(part, script.actions_.end(), IsWait);
    std::stable_sort(part, end, [](const Action& a, const Action& b) { return a.at < b.at; });
    part = end == script.actions_.end() ? end : end + 1;
  }
  return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
  std::error_code ec;
  std::ifstream file(path);
  // A folder opens as a stream that reads nothing: an empty script would run without an end.
  if (!std::filesystem::is_regular_file(path, ec) || !file) {
    error = "cannot read " + path + " as a script file";
    return std::nullopt;
  }
  std::stringstream text;
  text << file.rdbuf();
  auto script = Parse(text.str(), error);
  if (!script) error = path + ": " + error;
  return script;
}

bool InputScript::IsWait(const Action& a) {
  return a.kind == Kind::WhenScene || a.kind == Kind::WhenVisible || a.kind == Kind::WhenLoaded ||
         a.kind == Kind::WhenHidden;
}

void InputScript::Play(eng::Engine& engine, double elapsed) {
  // Several actions can play in one frame: all those due by now, up to the first that is not due
  // or a wait that does not hold yet.
  while (next_ < actions_.size() && failure_.empty()) {
    const Action& a = actions_[next_];
    if (IsWait(a)) {
      if (!Wait(engine, a, elapsed)) return;
      // If the wait holds at 12.4 s, a following `at 2` plays in the first frame at or past 14.4
      // s, and an `at 0` in this same frame.
      partStart_ = elapsed;
      partLoads_ = engine.scenes().loads();
    } else {
      if (partStart_ + a.at > elapsed) return;
      Perform(engine, a);
    }
    ++next_;
  }
}

bool InputScript::Wait(eng::Engine& engine, const Action& a, double elapsed) {
  // The time-out counts from the frame in which the script reaches this wait, not from start-up.
  // It is cleared when the wait holds, so that the next one starts afresh.
  if (!waitingSince_) waitingSince_ = elapsed;
  const std::string& scene = engine.scenes().activeSceneName();
  const bool byObject = a.kind == Kind::WhenVisible || a.kind == Kind::WhenHidden;
  eng::GameObject* target = byObject ? eng::FindTarget(engine.scenes(), a.target) : nullptr;
  // Tells a reload of the scene that is already active from its merely staying open: with
  // partLoads_ at 2, the count has to reach 3.
  const bool loadedAnew = engine.scenes().loads() > partLoads_;
  const bool holds = a.kind == Kind::WhenVisible  ? Seen(target)
                     : a.kind == Kind::WhenHidden ? !Seen(target)
                                                  : scene == a.target && (a.kind == Kind::WhenScene || loadedAnew);
  const double waited = elapsed - *waitingSince_;
  // Looked at before the time-out, so a condition that comes true in the very frame the time runs
  // out still passes.
  if (holds) {
    eng::LogInfo("input: when " + WaitText(a) + " (after " + std::to_string(waited) + " s)");
    waitingSince_.reset();
    return true;
  }
  if (waited < a.at) return false;
  std::ostringstream why;
  why << "input line " << a.line << ": waited " << a.at << " s for " << WaitText(a) << "; ";
  if (a.kind == Kind::WhenVisible)
    why << (target ? "it is hidden" : "there is no such object") << " in scene " << scene;
  else if (a.kind == Kind::WhenHidden)
    why << "it shows in scene " << scene;
  else
    why << "the scene is " << (scene.empty() ? "none" : scene)
        << (a.kind == Kind::WhenLoaded && scene == a.target ? ", not loaded again" : "");
  // Stops Play for good, and App::Run turns the text into exit code 3 once the engine has quit.
  failure_ = why.str();
  eng::LogError(failure_);
  engine.Quit();
  return false;
}

void InputScript::Perform(eng::Engine& engine, const Action& a) {
  if (a.kind == Kind::Quit) {
    eng::LogInfo("input: quit");
    engine.Quit();
    return;
  }
  if (a.kind == Kind::Pause || a.kind == Kind::Resume) {
    eng::LogInfo(std::string("input: ") + (a.kind == Kind::Pause ? "pause" : "resume"));
    engine.SetPaused(a.kind == Kind::Pause);
    return;
  }
  // Looked up when the action is played, so the target may be created long after the script was
  // parsed. A target that is missing or cannot be reached is logged and the script goes on; waits
  // are what can fail a run.
  eng::GameObject* target = eng::FindTarget(engine.scenes(), a.target);
  bool took = false;
  if (target && a.kind == Kind::Tap) took = engine.events().Tap(target, engine.roots());
  if (target && a.kind == Kind::Type) took = engine.events().Type(target, a.text, engine.roots());
  eng::LogInfo("input: " + std::string(a.kind == Kind::Tap ? "tap " : "type ") + a.target +
               (target ? (took ? "" : " (not reachable)") : " (no such object)"));
}
