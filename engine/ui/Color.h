#pragma once
#include <algorithm>
#include <cstdint>

namespace eng {

// An 8-bit RGBA colour, straight (not premultiplied) alpha.
struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  static const Color White, Black, Clear, Grey, LightGrey, DarkGrey, Red, Green, Blue, Yellow, Orange, Gold;

  // Channel-wise product, as a tint multiplies a graphic's colour.
  Color operator*(Color o) const {
    return {mul(r, o.r), mul(g, o.g), mul(b, o.b), mul(a, o.a)};
  }
  // The same colour with its alpha scaled by a factor in 0..1.
  Color Faded(float factor) const {
    float f = std::clamp(factor, 0.0f, 1.0f);
    return {r, g, b, static_cast<std::uint8_t>(a * f + 0.5f)};
  }
  bool opaque() const { return a == 255; }
  friend bool operator==(Color, Color) = default;

 private:
  static std::uint8_t mul(std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x * y + 127) / 255); }
};

inline constexpr Color Color::White{255, 255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0, 255};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Grey{128, 128, 128, 255};
inline constexpr Color Color::LightGrey{210, 210, 210, 255};
inline constexpr Color Color::DarkGrey{60, 60, 60, 255};
inline constexpr Color Color::Red{220, 50, 47, 255};
inline constexpr Color Color::Green{46, 160, 67, 255};
inline constexpr Color Color::Blue{38, 110, 210, 255};
inline constexpr Color Color::Yellow{245, 200, 30, 255};
inline constexpr Color Color::Orange{245, 140, 30, 255};
inline constexpr Color Color::Gold{212, 175, 55, 255};

}  // namespace eng
