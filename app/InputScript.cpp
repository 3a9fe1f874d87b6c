#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/EventSystem.h"

namespace {

std::optional<double> seconds(const std::string& word) {
  double value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& source, std::string& error) {
  InputScript script;
  std::istringstream lines(source);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.find_first_not_of(" \t\r") == std::string::npos || line.front() == '#') continue;
    std::istringstream words(line);
    std::string at, when, verb;
    Action action;
    words >> at >> when >> verb >> action.target;
    auto time = seconds(when);
    bool ok = at == "at" && time && !action.target.empty() && (verb == "tap" || verb == "type");
    if (ok && verb == "type") {
      action.kind = Action::Kind::Type;
      std::getline(words >> std::ws, action.text);
      while (!action.text.empty() && action.text.back() == '\r') action.text.pop_back();
    } else if (ok) {
      std::string extra;
      ok = !(words >> extra);
    }
    if (!ok) {
      error = "line " + std::to_string(number) + ": expected 'at SECONDS tap TARGET' or 'at SECONDS type TARGET TEXT'";
      return std::nullopt;
    }
    action.at = *time;
    script.actions_.push_back(std::move(action));
  }
  std::stable_sort(script.actions_.begin(), script.actions_.end(),
                   [](const Action& a, const Action& b) { return a.at < b.at; });
  return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::stringstream text;
  text << file.rdbuf();
  auto script = Parse(text.str(), error);
  if (!script) error = path + ": " + error;
  return script;
}

void InputScript::Play(eng::Engine& engine, double elapsed) {
  while (next_ < actions_.size() && actions_[next_].at <= elapsed) {
    const Action& a = actions_[next_++];
    eng::GameObject* target = engine.scenes().Find(a.target);
    bool took = false;
    if (target && a.kind == Action::Kind::Tap) took = engine.events().Tap(target, engine.roots());
    if (target && a.kind == Action::Kind::Type) took = engine.events().Type(target, a.text, engine.roots());
    eng::LogInfo("input: " + std::string(a.kind == Action::Kind::Tap ? "tap " : "type ") + a.target +
                 (target ? (took ? "" : " (not reachable)") : " (no such object)"));
  }
}
