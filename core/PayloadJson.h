#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace SocketIO {

// A frame's JSON payload as the handlers read it (ordered JSON, keys in arrival order, a
// repeated key keeping its first place and its last value), parsed with simdjson. Time and
// memory grow in step with the payload's length: no key is looked for by a search through
// the keys before it, however large the object. Trees handed back with Recycle are built into
// again, so that a stream of frames of like shapes costs no allocation a value.
class PayloadJson {
 public:
  // Objects at least this long find an earlier copy of a key through a hash index.
  static constexpr std::size_t kIndexedObject = 16;
  // Deeper payloads are refused: the JSON writer recurses, so one nested a million deep must
  // not reach it.
  static constexpr int kMaxDepth = 64;

  // What one parse did: `keyProbes` counts the comparisons and index look-ups made to find
  // repeated keys, for checks that the work stays in step with the payload.
  struct Counts {
    std::size_t members = 0;
    std::size_t keyProbes = 0;
  };

  // nullopt for text that is not JSON or is nested deeper than kMaxDepth. Numbers simdjson cannot hold (beyond 64 bits, out of
  // a double's range) are read by nlohmann instead, as they were before.
  static std::optional<nlohmann::ordered_json> Parse(std::string_view text, Counts* counts = nullptr);

  // Takes a tree nobody reads any more (from any thread); a later Parse reuses its storage. A
  // few hundred objects and arrays are kept, the rest freed.
  static void Recycle(nlohmann::ordered_json&& tree);
};

}  // namespace SocketIO
