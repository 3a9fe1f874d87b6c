#include "core/PayloadJson.h"

#include <simdjson.h>

#include <new>
#include <string>
#include <unordered_map>

namespace SocketIO {

namespace {

using Json = nlohmann::ordered_json;
using Element = simdjson::dom::element;
using Members = Json::object_t::Container;

class Builder {
 public:
  explicit Builder(PayloadJson::Counts& counts) : counts_(counts) {}

  Json Build(Element e) {
    switch (e.type()) {
      case simdjson::dom::element_type::OBJECT: return object(e.get_object().value_unsafe());
      case simdjson::dom::element_type::ARRAY: return array(e.get_array().value_unsafe());
      case simdjson::dom::element_type::STRING: return Json(std::string(e.get_string().value_unsafe()));
      // nlohmann reads a number without a sign as unsigned.
      case simdjson::dom::element_type::INT64: {
        std::int64_t v = e.get_int64().value_unsafe();
        return v >= 0 ? Json(static_cast<std::uint64_t>(v)) : Json(v);
      }
      case simdjson::dom::element_type::UINT64: return Json(e.get_uint64().value_unsafe());
      case simdjson::dom::element_type::DOUBLE: return Json(e.get_double().value_unsafe());
      case simdjson::dom::element_type::BOOL: return Json(e.get_bool().value_unsafe());
      case simdjson::dom::element_type::NULL_VALUE: break;
    }
    return Json(nullptr);
  }

 private:
  Json array(simdjson::dom::array a) {
    Json out(Json::value_t::array);
    auto& items = out.get_ref<Json::array_t&>();
    items.reserve(a.size());
    for (Element e : a) items.push_back(Build(e));
    return out;
  }

  Json object(simdjson::dom::object o) {
    Json out(Json::value_t::object);
    // The members as the vector they are kept in: appended and reached by place, not by key.
    auto& members = static_cast<Members&>(out.get_ref<Json::object_t&>());
    std::size_t n = o.size();
    members.reserve(n);
    bool indexed = n >= PayloadJson::kIndexedObject;
    std::unordered_map<std::string_view, std::size_t> index;
    if (indexed) index.reserve(n);
    for (auto [key, value] : o) {
      ++counts_.members;
      std::size_t at = indexed ? indexedPlace(index, key, members.size()) : place(members, key);
      if (at < members.size())
        members[at].second = Build(value);
      else
        members.emplace_back(std::string(key), Build(value));
    }
    return out;
  }

  // Where a key already stands among a short object's members, or the end.
  std::size_t place(const Members& members, std::string_view key) {
    for (std::size_t i = 0; i < members.size(); ++i) {
      ++counts_.keyProbes;
      if (members[i].first == key) return i;
    }
    return members.size();
  }

  std::size_t indexedPlace(std::unordered_map<std::string_view, std::size_t>& index, std::string_view key,
                           std::size_t next) {
    ++counts_.keyProbes;
    return index.try_emplace(key, next).first->second;
  }

  PayloadJson::Counts& counts_;
};

// The same limit for the rare payload nlohmann reads, counted without parsing.
bool nestingWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

simdjson::dom::parser makeParser() {
  simdjson::dom::parser parser;
  // The depth limit stays with the parser when it grows for a longer payload.
  // Without the room a first parse allocates it, with the default depth: refuse then instead.
  if (parser.allocate(simdjson::SIMDJSON_PADDING, PayloadJson::kMaxDepth) != simdjson::SUCCESS)
    throw std::bad_alloc();
  return parser;
}

}  // namespace

std::optional<Json> PayloadJson::Parse(std::string_view text, Counts* counts) {
  // One parser and one padded copy per thread, kept between frames.
  thread_local simdjson::dom::parser parser = makeParser();
  thread_local std::string padded;
  padded.assign(text);
  padded.append(simdjson::SIMDJSON_PADDING, '\0');
  auto parsed = parser.parse(padded.data(), text.size(), false);
  if (parsed.error() == simdjson::NUMBER_ERROR && nestingWithin(text, kMaxDepth)) {
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
  }
  if (parsed.error()) return std::nullopt;
  Counts local;
  Json j = Builder(counts ? *counts : local).Build(parsed.value_unsafe());
  return j;
}

}  // namespace SocketIO
