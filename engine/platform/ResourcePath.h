#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Resource paths name files below resources/ ("Dashboard/sound_on"); they come from scenes and
// sometimes from the network, so they are checked before they touch the file system.
class ResourcePath {
 public:
  // root + "/" + path + extension when the path is relative, has no empty, "." or ".." step, no
  // backslash or control character, and does not lead out of the root through a link;
  // nullopt otherwise. The file need not exist.
  static std::optional<std::string> Resolve(std::string_view path, std::string_view extension,
                                            const std::string& root);
  // The checks on the path's own text (relative, no empty, "." or ".." step, no backslash or
  // control character).
  static bool IsSafe(std::string_view path);
};

}  // namespace eng
