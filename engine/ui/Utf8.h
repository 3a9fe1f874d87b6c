#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng::utf8 {

// Code points in a UTF-8 string (continuation bytes are not counted).
std::size_t Length(std::string_view s);
// The string cut after its first `n` code points.
std::string_view Prefix(std::string_view s, std::size_t n);
// Drops the last code point (its whole byte sequence).
void PopBack(std::string& s);

}  // namespace eng::utf8
