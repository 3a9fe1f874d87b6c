#include "core/LogMask.h"

#include <array>
#include <map>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 3> kSecretKeys = {"password", "SerialNumber", "oft"};

template <class J>
void mask(J& value) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (LogMask::IsSecretKey(it.key()))
        it.value() = LogMask::kMask;
      else
        mask(it.value());
    }
  } else if (value.is_array()) {
    for (auto& item : value) mask(item);
  }
}

std::map<std::string, LogMask::Filter>& Filters() {
  static std::map<std::string, LogMask::Filter> filters;
  return filters;
}

template <class J>
std::string masked(const J& value) {
  J copy = value;
  mask(copy);
  if constexpr (std::is_same_v<J, nlohmann::ordered_json>)
    for (auto& [name, filter] : Filters()) filter(copy);
  return copy.dump(-1, ' ', false, J::error_handler_t::replace);
}

}  // namespace

void LogMask::SetFilter(const std::string& name, Filter filter) { Filters()[name] = std::move(filter); }

bool LogMask::IsSecretKey(const std::string& key) {
  for (auto secret : kSecretKeys)
    if (key == secret) return true;
  return false;
}

std::string LogMask::Text(const nlohmann::ordered_json& value) { return masked(value); }

std::string LogMask::Text(const nlohmann::json& value) { return masked(value); }
