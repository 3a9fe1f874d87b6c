#include "core/PayloadJson.h"

#include <simdjson.h>

#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace SocketIO {

namespace {

using Json = nlohmann::ordered_json;
using Kind = Json::value_t;
using Element = simdjson::dom::element;
using Members = Json::object_t::Container;

// Objects and arrays handed back, for the parses to build into. A thread keeps what it hands
// back in a stash of its own, without a lock; a full stash passes half on to the shared lists,
// and a parsing thread whose stash is empty takes the shared lists whole. So the trees the main
// thread is done with reach the receiving thread a batch per lock.
class Pool {
 public:
  static constexpr std::size_t kKept = 128;  // a stash's or the shared lists' most of a kind

  void Put(Json&& tree) {
    Json taken = std::move(tree);
    if (!taken.is_structured()) return;
    auto& mine = stash().of(taken.type());
    if (mine.size() == kKept) pass(mine, taken.type());
    mine.push_back(std::move(taken));
  }

  // An empty container of the kind, with the storage of one handed back when there is one.
  Json Take(Kind kind) {
    auto& mine = stash().of(kind);
    if (mine.empty()) {
      std::lock_guard lock(lock_);
      mine.swap(shared_.of(kind));
    }
    if (mine.empty()) return Json(kind);
    Json tree = std::move(mine.back());
    mine.pop_back();
    return tree;
  }

 private:
  struct Lists {
    Lists() {
      objects.reserve(kKept);
      arrays.reserve(kKept);
    }
    std::vector<Json>& of(Kind kind) { return kind == Kind::object ? objects : arrays; }
    std::vector<Json> objects, arrays;
  };

  static Lists& stash() {
    thread_local Lists mine;
    return mine;
  }

  // Half of a full stash goes to the shared lists; what they have no room for is freed, after
  // the lock.
  void pass(std::vector<Json>& mine, Kind kind) {
    {
      std::lock_guard lock(lock_);
      auto& shared = shared_.of(kind);
      while (mine.size() > kKept / 2 && shared.size() < kKept) {
        shared.push_back(std::move(mine.back()));
        mine.pop_back();
      }
    }
    while (mine.size() > kKept / 2) mine.pop_back();
  }

  std::mutex lock_;
  Lists shared_;
};

// Never destroyed: a payload may come back from a static's destructor at exit.
Pool& pool() {
  static Pool* kept = new Pool;
  return *kept;
}

// Builds a simdjson document into an ordered JSON tree, in place: every value goes into the
// slot the old tree had at its place, so a frame shaped like the one before reuses its
// containers and strings.
class Builder {
 public:
  Builder(PayloadJson::Counts& counts, std::vector<Json>& spare) : counts_(counts), spare_(spare) {}

  void Build(Json& slot, Element e) {
    switch (e.type()) {
      case simdjson::dom::element_type::OBJECT: return object(shaped(slot, Kind::object), e.get_object().value_unsafe());
      case simdjson::dom::element_type::ARRAY: return array(shaped(slot, Kind::array), e.get_array().value_unsafe());
      case simdjson::dom::element_type::STRING: return string(slot, e.get_string().value_unsafe());
      // nlohmann reads a number without a sign as unsigned.
      case simdjson::dom::element_type::INT64: {
        std::int64_t v = e.get_int64().value_unsafe();
        return v >= 0 ? scalar(slot, static_cast<std::uint64_t>(v)) : scalar(slot, v);
      }
      case simdjson::dom::element_type::UINT64: return scalar(slot, e.get_uint64().value_unsafe());
      case simdjson::dom::element_type::DOUBLE: return scalar(slot, e.get_double().value_unsafe());
      case simdjson::dom::element_type::BOOL: return scalar(slot, e.get_bool().value_unsafe());
      case simdjson::dom::element_type::NULL_VALUE: break;
    }
    if (!slot.is_null()) replace(slot, Json(nullptr));
  }

 private:
  // The slot holding an empty container of the kind: its own, or one from the pool.
  static Json& shaped(Json& slot, Kind kind) {
    if (slot.type() == kind) return slot;
    pool().Put(std::move(slot));
    slot = pool().Take(kind);
    return slot;
  }

  // A number or flag written over one of the same kind, else in place of what the slot held.
  template <class T>
  static void scalar(Json& slot, T value) {
    // get_ptr gives a signed number's storage for an unsigned one too: the kind must match.
    T* same = slot.type() == Json(value).type() ? slot.get_ptr<T*>() : nullptr;
    if (same)
      *same = value;
    else
      replace(slot, Json(value));
  }

  static void string(Json& slot, std::string_view text) {
    if (auto* same = slot.get_ptr<std::string*>())
      same->assign(text);
    else
      replace(slot, Json(std::string(text)));
  }

  static void replace(Json& slot, Json value) {
    pool().Put(std::move(slot));
    slot = std::move(value);
  }

  void array(Json& out, simdjson::dom::array a) {
    auto& items = out.get_ref<Json::array_t&>();
    items.resize(a.size());
    std::size_t i = 0;
    for (Element e : a) Build(items[i++], e);
  }

  void object(Json& out, simdjson::dom::object o) {
    // The members as the vector they are kept in: appended and reached by place, not by key.
    auto& members = static_cast<Members&>(out.get_ref<Json::object_t&>());
    std::size_t n = o.size(), count = 0;  // members[0, count) are the new ones
    std::size_t base = spare_.size();     // this object's spare values lie above
    bool indexed = n >= PayloadJson::kIndexedObject;
    std::optional<std::unordered_map<std::string_view, std::size_t>> index;
    if (indexed) index.emplace().reserve(n);
    // While every key so far stood where the old tree had it, a key equal to the old one at
    // the next place cannot repeat an earlier one (the old keys were distinct).
    bool aligned = true;
    for (auto [key, value] : o) {
      ++counts_.members;
      bool kept = count < members.size() && sameKey(members[count].first, key);
      std::size_t at = count;
      if (indexed) {
        at = indexedPlace(*index, key, count);
      } else {
        ++counts_.keyProbes;
        aligned = aligned && kept;
        if (!aligned) at = place(members, count, key);
      }
      if (at == count) {
        if (!kept) {
          makeRoom(members, count, n);
          members.emplace_back(std::string(key), takeSpare(base));
        }
        ++count;
      }
      Build(members[at].second, value);
    }
    truncate(members, count);
    spare_.resize(base);
  }

  // The old members from `count` on, whose keys no longer line up, leave their values on the
  // spare stack for the members still to come (the keys are const in the members, so the
  // pairs themselves are made again).
  void makeRoom(Members& members, std::size_t count, std::size_t n) {
    if (count == members.size()) return members.reserve(n);
    for (std::size_t i = members.size(); i-- > count;) spare_.push_back(std::move(members[i].second));
    truncate(members, count);
    members.reserve(n);
  }

  // (Erasing would assign pairs, whose keys are const.)
  static void truncate(Members& members, std::size_t count) {
    while (members.size() > count) members.pop_back();
  }

  Json takeSpare(std::size_t base) {
    if (spare_.size() <= base) return Json();
    Json value = std::move(spare_.back());
    spare_.pop_back();
    return value;
  }

  // Keys are short: comparing them in line beats a call to memcmp.
  static bool sameKey(const std::string& a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i)
      if (a[i] != b[i]) return false;
    return true;
  }

  // Where a key already stands among a short object's members, or the end.
  std::size_t place(const Members& members, std::size_t count, std::string_view key) {
    for (std::size_t i = 0; i < count; ++i) {
      ++counts_.keyProbes;
      if (sameKey(members[i].first, key)) return i;
    }
    return count;
  }

  std::size_t indexedPlace(std::unordered_map<std::string_view, std::size_t>& index, std::string_view key,
                           std::size_t next) {
    ++counts_.keyProbes;
    return index.try_emplace(key, next).first->second;
  }

  PayloadJson::Counts& counts_;
  std::vector<Json>& spare_;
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
  thread_local std::vector<Json> spare;
  Json tree;
  Builder(counts ? *counts : local, spare).Build(tree, parsed.value_unsafe());
  return tree;
}

void PayloadJson::Recycle(Json&& tree) { pool().Put(std::move(tree)); }

}  // namespace SocketIO
