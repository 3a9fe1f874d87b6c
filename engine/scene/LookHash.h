#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/scene/Math.h"

namespace eng {

// A running hash of what a frame shows. Two trees that hash alike draw the same picture, so
// the engine draws and presents only when the hash moves.
class LookHash {
 public:
  template <class... T>
  void Add(const T&... values) {
    (add(values), ...);
  }
  std::uint64_t value() const { return h_; }

 private:
  void mix(std::uint64_t v) {
    h_ ^= v;
    h_ *= 0x100000001b3ull;
    h_ ^= h_ >> 29;
  }
  void add(float v) { mix(std::bit_cast<std::uint32_t>(v)); }
  void add(Vec2 v) { add(v.x), add(v.y); }
  void add(std::string_view s) { mix(s.size()), mix(std::hash<std::string_view>{}(s)); }
  // Integers, enums and plain structs of them (colours).
  template <class T>
    requires std::has_unique_object_representations_v<T> && (sizeof(T) <= sizeof(std::uint64_t))
  void add(const T& v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof(T));
    mix(bits);
  }

  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace eng
