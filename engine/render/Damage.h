#pragma once
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.h"

namespace eng {

// The canvas rectangles whose picture differs between the last frame's draw list and this
// one's: where a command was added, dropped or changed, both where it was and where it is.
// Redrawing just those, clipped, gives the very pixels of a full draw: a rectangle that would
// cut a command whose pixels move when cut (DrawList::ClipExact) grows to hold all of it.
class Damage {
 public:
  // Compares `list` with the one given last time and keeps it for the next call; the whole
  // canvas has changed when `everything` or its size changed.
  void Compare(const DrawList& list, int w, int h, bool everything);
  // How many commands at the start of the list came out as the last time (none after a whole
  // change).
  std::size_t steady() const { return steady_; }
  // The rectangles to redraw, commands before `kept` coming from a kept picture: where the list
  // changed, grown over each later command they would cut and that cannot be cut. Empty when
  // the frame looks the same.
  const std::vector<SDL_Rect>& Rects(const DrawList& list, std::size_t kept);
  // Whether the rectangles are the whole canvas.
  bool whole() const { return whole_; }

 private:
  struct Mark {
    std::uint64_t hash;
    SDL_Rect box;
    friend bool operator==(const Mark& a, const Mark& b) {
      return a.hash == b.hash && SDL_RectEquals(&a.box, &b.box);
    }
  };

  void mark(const DrawList& list);
  void compare();
  void add(const SDL_Rect& r);
  void merge();
  void join(std::size_t i, std::size_t j);
  bool growOverCutCommands(const DrawList& list, std::size_t from);

  std::vector<Mark> last_, now_;
  std::vector<SDL_Rect> rects_;
  SDL_Rect canvas_{};
  std::size_t steady_ = 0;
  bool everything_ = false, whole_ = false;
};

}  // namespace eng
