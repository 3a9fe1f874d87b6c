#include "core/LogMask.h"

#include <array>
#include <map>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 3> kSecretKeys = {"password", "SerialNumber", "oft"};

// A copy for the log, built level by level down to kMaxDepth only: what lies deeper is left
// out, so neither this nor the writer after it can run out of stack on a hostile value. At most
// kMaxValues values are copied, so a list of a million entries costs the log little (the log
// itself cuts a line that is still too long).
template <class J>
J maskedCopy(const J& value, int depth, std::size_t& budget) {
  if (!value.is_structured()) return value;
  if (depth >= LogMask::kMaxDepth) return J(LogMask::kTooDeep);
  J out = value.is_object() ? J::object() : J::array();
  std::size_t left = value.size();
  if (value.is_object()) {
    // The keys are already unique: appended without a lookup, which ordered_json makes linear.
    auto& members = out.template get_ref<typename J::object_t&>();
    for (auto it = value.begin(); it != value.end() && budget > 0; ++it) {
      --budget, --left;
      J member = LogMask::IsSecretKey(it.key()) ? J(LogMask::kMask) : maskedCopy(it.value(), depth + 1, budget);
      if constexpr (requires { members.emplace_back(it.key(), std::move(member)); })
        members.emplace_back(it.key(), std::move(member));
      else
        members.emplace_hint(members.end(), it.key(), std::move(member));
    }
    if (left > 0) out[LogMask::kCut] = left;
  } else {
    for (auto it = value.begin(); it != value.end() && budget > 0; ++it) {
      --budget, --left;
      out.push_back(maskedCopy(*it, depth + 1, budget));
    }
    if (left > 0) out.push_back(std::string(LogMask::kCut) + std::to_string(left) + " more");
  }
  return out;
}

std::map<std::string, LogMask::Filter>& Filters() {
  static std::map<std::string, LogMask::Filter> filters;
  return filters;
}

template <class J>
std::string masked(const J& value) {
  std::size_t budget = LogMask::kMaxValues;
  J copy = maskedCopy(value, 0, budget);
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
