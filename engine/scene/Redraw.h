#pragma once
#include <utility>

namespace eng {

// The one place that asks for the next frame to be drawn although the tree looks the same:
// the window was exposed or resized, pixels behind a sprite path changed. What changes a
// field of the tree needs no call: the engine sees it in the tree's look (DrawSignature).
// Main thread only.
class Redraw {
 public:
  static void Request() { requested_ = true; }
  // Whether a draw was asked for since the last call.
  static bool Take() { return std::exchange(requested_, false); }

 private:
  static inline bool requested_ = true;
};

}  // namespace eng
