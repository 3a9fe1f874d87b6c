#pragma once
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace eng {

// Pictures that arrive at run time (profile pictures over HTTP), decoded and kept in memory
// under sprite paths of their own ("picture:<n>"), which an Image shows like any sprite. Main
// thread only.
class PictureStore {
 public:
  static constexpr int kMaxSide = 2048;

  // Decodes PNG, JPEG or another format SDL_image reads; the sprite path of the picture, or
  // nullopt (logged) when the bytes are no picture or one larger than kMaxSide on a side.
  static std::optional<std::string> Add(std::string_view encoded);
  // Forgets a picture; other paths are ignored.
  static void Remove(const std::string& path);
  // The decoded picture of a path, or nullptr when the store holds none under it.
  static SDL_Surface* Find(const std::string& path);
  static std::size_t count();
};

}  // namespace eng
