#pragma once
#include <string>

#include <nlohmann/json.hpp>

// The text of a JSON value for the log, with the values of secret keys blanked at any depth.
// Every place that logs an envelope goes through here.
class LogMask {
 public:
  static constexpr char kMask[] = "***";
  static bool IsSecretKey(const std::string& key);
  static std::string Text(const nlohmann::ordered_json& value);
  static std::string Text(const nlohmann::json& value);
};
