/*
 * Finds members in JSON objects and converts their values to text, numbers and flags, throwing
 * MissingKey or BadValue when it cannot. A typed read goes from At to Text, which trims the
 * quotes, and then to one of the parsers, which must use up the whole text. Nothing is kept
 * between calls. The template bodies live here, so the instantiations at the end must match the
 * extern declarations in the header, and a further JSON type needs its own lines in both.
 */
#include "core/BasicStuff.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Counted in bytes; it keeps a long bad value from filling the exception message.
constexpr std::size_t kShownTextMax = 40;

// The result is a view into the caller's text, so it must not outlive it. Text of blanks alone
// gives an empty view.
std::string_view StripBlanks(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// A leading '+' is allowed by the number parsers of the wire, not by from_chars.
std::string_view NumberBody(std::string_view text) {
  text = StripBlanks(text);
  // "+5" becomes "5". "+-5" keeps its plus, so that from_chars rejects it instead of reading -5,
  // and a lone "+" is left to fail the same way.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

// Marked noreturn so that ParseBool may end with this call and no return value.
[[noreturn]] void FailParse(std::string_view text, const char* kind) {
  std::string shown(text.substr(0, kShownTextMax));
  if (text.size() > kShownTextMax) shown += "...";
  throw BadValue("not " + std::string(kind) + ": \"" + shown + "\"");
}

std::string JoinPath(BasicStuff::Path path) {
  std::string joined;
  for (auto part : path) {
    if (!joined.empty()) joined += '.';
    joined += part;
  }
  return joined;
}

}  // namespace

// Only the ends are trimmed: "a"b" gives a"b, with the inner quote kept. Text made of nothing but
// quotes gives an empty string.
std::string BasicStuff::Trim(std::string_view text) {
  const char quote = trim_char_arry[0];
  const auto first = text.find_first_not_of(quote);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(quote);
  return std::string(text.substr(first, last - first + 1));
}

int BasicStuff::ParseInt(std::string_view text) {
  const auto body = NumberBody(text);
  int value = 0;
  const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  // from_chars stops quietly at the first character it cannot use, so the end is compared too:
  // "12abc" and "3.0" fail here. 2147483648 fails through the error code, being out of range for a
  // 32-bit int.
  if (body.empty() || ec != std::errc() || end != body.data() + body.size()) FailParse(text, "an integer");
  return value;
}

double BasicStuff::ParseDouble(std::string_view text) {
  const auto body = NumberBody(text);
  double value = 0;
  const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  // from_chars also accepts "inf" and "nan"; the finite check turns them away.
  if (body.empty() || ec != std::errc() || end != body.data() + body.size() || !std::isfinite(value))
    FailParse(text, "a number");
  return value;
}

bool BasicStuff::ParseBool(std::string_view text) {
  const auto body = StripBlanks(text);
  auto equalsIgnoringCase = [&](std::string_view word) {
    if (body.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
      if ((body[i] | 0x20) != word[i]) return false;
    return true;
  };
  if (equalsIgnoringCase("true")) return true;
  if (equalsIgnoringCase("false")) return false;
  FailParse(text, "a flag");
}

template <class Json>
std::string BasicStuff::Text(const Json& value) {
  if (value.is_string()) return Trim(value.template get_ref<const std::string&>());
  // Indent -1 prints compactly. The replace handler puts a substitute character in place of
  // invalid UTF-8, where the default would throw an exception that is not a ReadError.
  return Trim(value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace));
}

template <class Json>
int BasicStuff::ToInt(const Json& value) {
  // 7 and "7" both give 7, while 7.0 prints as "7.0" and throws BadValue.
  return ParseInt(Text(value));
}

template <class Json>
double BasicStuff::ToDouble(const Json& value) {
  return ParseDouble(Text(value));
}

template <class Json>
bool BasicStuff::ToBool(const Json& value) {
  return ParseBool(Text(value));
}

// A member whose value is null still counts as present.
template <class Json>
bool BasicStuff::Has(const Json& object, std::string_view key) {
  return object.is_object() && object.find(std::string(key)) != object.end();
}

// Returns a reference into the object, so the object must outlive its use.
template <class Json>
const Json& BasicStuff::At(const Json& object, std::string_view key) {
  if (!object.is_object()) throw MissingKey("missing key \"" + std::string(key) + "\": not read from an object");
  const auto it = object.find(std::string(key));
  if (it == object.end()) throw MissingKey("missing key \"" + std::string(key) + "\"");
  return *it;
}

template <class Json>
const Json& BasicStuff::At(const Json& object, Path path) {
  // Steps down one key at a time. A value on the way that is not an object counts as a missing
  // key, and an empty path returns the object itself.
  const Json* node = &object;
  for (auto key : path) {
    if (!Has(*node, key)) throw MissingKey("missing key \"" + JoinPath(path) + "\"");
    node = &*node->find(std::string(key));
  }
  return *node;
}

template std::string BasicStuff::Text(const nlohmann::json&);
template std::string BasicStuff::Text(const nlohmann::ordered_json&);
template int BasicStuff::ToInt(const nlohmann::json&);
template int BasicStuff::ToInt(const nlohmann::ordered_json&);
template double BasicStuff::ToDouble(const nlohmann::json&);
template double BasicStuff::ToDouble(const nlohmann::ordered_json&);
template bool BasicStuff::ToBool(const nlohmann::json&);
template bool BasicStuff::ToBool(const nlohmann::ordered_json&);
template const nlohmann::json& BasicStuff::At(const nlohmann::json&, std::string_view);
template const nlohmann::ordered_json& BasicStuff::At(const nlohmann::ordered_json&, std::string_view);
template const nlohmann::json& BasicStuff::At(const nlohmann::json&, Path);
template const nlohmann::ordered_json& BasicStuff::At(const nlohmann::ordered_json&, Path);
template bool BasicStuff::Has(const nlohmann::json&, std::string_view);
template bool BasicStuff::Has(const nlohmann::ordered_json&, std::string_view);
