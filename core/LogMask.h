#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

// The text of a JSON value for the log, with the values of secret keys blanked at any depth.
// Every place that logs an envelope goes through here.
class LogMask {
 public:
  static constexpr char kMask[] = "***";
  // Nesting shown in the log; deeper values read as kTooDeep.
  static constexpr int kMaxDepth = 64;
  static constexpr char kTooDeep[] = "[nested too deep]";
  // Values shown of one logged value; the rest of a list or object is marked kCut.
  static constexpr std::size_t kMaxValues = 2000;
  static constexpr char kCut[] = "...";
  // A layer above blanks more of an envelope's copy before it is logged (another player's
  // hidden cards, say). One filter per name; setting a name again replaces its filter.
  using Filter = std::function<void(nlohmann::ordered_json& envelope)>;
  static void SetFilter(const std::string& name, Filter filter);
  static bool IsSecretKey(const std::string& key);
  static std::string Text(const nlohmann::ordered_json& value);
  static std::string Text(const nlohmann::json& value);
};
