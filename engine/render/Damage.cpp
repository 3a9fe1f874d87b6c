#include "engine/render/Damage.h"

#include <utility>

namespace eng {

namespace {

// More separate rectangles than this are joined, the pairs that add the least area first.
constexpr std::size_t kMostRects = 8;
// Changes past this many go into the last rectangle at once: joining pair by pair costs the
// cube of their number.
constexpr std::size_t kMostChanges = 64;

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

long area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

void Damage::Compare(const DrawList& list, int w, int h, bool everything) {
  SDL_Rect canvas{0, 0, w, h};
  everything_ = everything || !SDL_RectEquals(&canvas, &canvas_);
  canvas_ = canvas;
  mark(list);
  rects_.clear();
  steady_ = 0;
  if (!everything_) compare();
  std::swap(last_, now_);
}

const std::vector<SDL_Rect>& Damage::Rects(const DrawList& list, std::size_t kept) {
  if (!everything_) {
    merge();
    while (growOverCutCommands(list, kept)) merge();
  }
  whole_ = everything_ || (rects_.size() == 1 && contains(rects_[0], canvas_));
  if (whole_) rects_.assign(1, canvas_);
  return rects_;
}

void Damage::mark(const DrawList& list) {
  now_.clear();
  for (std::size_t i = 0; i < list.commands().size(); ++i) now_.push_back({list.CommandHash(i), list.Bounds(i)});
}

// Lists of one length are compared place by place; otherwise what lies between their common
// start and their common end differs as a whole.
void Damage::compare() {
  std::size_t n = now_.size(), o = last_.size(), head = 0, tail = 0;
  while (head < n && head < o && now_[head] == last_[head]) ++head;
  steady_ = head;
  while (tail < n - head && tail < o - head && now_[n - 1 - tail] == last_[o - 1 - tail]) ++tail;
  for (std::size_t i = head; i < n - tail; ++i)
    if (n != o || !(now_[i] == last_[i])) add(now_[i].box);
  for (std::size_t i = head; i < o - tail; ++i)
    if (n != o || !(now_[i] == last_[i])) add(last_[i].box);
}

void Damage::add(const SDL_Rect& r) {
  SDL_Rect on;
  if (!SDL_IntersectRect(&r, &canvas_, &on)) return;
  if (rects_.size() < kMostChanges)
    rects_.push_back(on);
  else
    rects_.back() = unite(rects_.back(), on);
}

// Overlapping rectangles become one; of too many, the two whose union adds the least area
// join, until few enough are left.
void Damage::merge() {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects_.size() && !joined; ++i)
      for (std::size_t j = i + 1; j < rects_.size() && !joined; ++j)
        if (SDL_HasIntersection(&rects_[i], &rects_[j])) {
          join(i, j);
          joined = true;
        }
  }
  while (rects_.size() > kMostRects) {
    std::size_t bi = 0, bj = 1;
    long best = -1;
    for (std::size_t i = 0; i < rects_.size(); ++i)
      for (std::size_t j = i + 1; j < rects_.size(); ++j) {
        long added = area(unite(rects_[i], rects_[j])) - area(rects_[i]) - area(rects_[j]);
        if (best < 0 || added < best) best = added, bi = i, bj = j;
      }
    join(bi, bj);
  }
}

void Damage::join(std::size_t i, std::size_t j) {
  rects_[i] = unite(rects_[i], rects_[j]);
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
}

// True when some rectangle grew to hold a command from `from` on that it cut and that cannot
// be cut. (The marks of this frame's list are in `last_` by now.)
bool Damage::growOverCutCommands(const DrawList& list, std::size_t from) {
  bool grew = false;
  for (std::size_t i = from; i < last_.size(); ++i) {
    if (list.ClipExact(i)) continue;
    SDL_Rect box;
    if (!SDL_IntersectRect(&last_[i].box, &canvas_, &box)) continue;
    for (auto& r : rects_)
      if (SDL_HasIntersection(&r, &box) && !contains(r, box)) {
        r = unite(r, box);
        grew = true;
      }
  }
  return grew;
}

}  // namespace eng
