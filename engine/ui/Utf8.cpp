/*
 * Counts and cuts UTF-8 text by code point, telling the bytes that start one from those that
 * continue it.
 */
#include "engine/ui/Utf8.h"

namespace eng::utf8 {

namespace {
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t Length(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) n += continuation(c) ? 0 : 1;
  return n;
}

// Cuts just before the byte that starts code point n + 1, so no sequence is split; a shorter
// string comes back whole.
std::string_view Prefix(std::string_view s, std::size_t n) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!continuation(s[i]) && seen++ == n) return s.substr(0, i);
  return s;
}

void PopBack(std::string& s) {
  while (!s.empty() && continuation(s.back())) s.pop_back();
  if (!s.empty()) s.pop_back();
}

}  // namespace eng::utf8
