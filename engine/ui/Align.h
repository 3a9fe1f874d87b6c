#pragma once

namespace eng {

// Nine-way alignment of text in its rectangle, or of a layout group's children in the group.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// 0 at the left edge, 0.5 centred, 1 at the right edge.
inline float AlignX(Align a) { return static_cast<int>(a) % 3 * 0.5f; }
// 0 at the top edge, 0.5 centred, 1 at the bottom edge (y down).
inline float AlignY(Align a) { return static_cast<int>(a) / 3 * 0.5f; }

// The same row, at the right edge.
inline Align RightOf(Align a) { return static_cast<Align>(static_cast<int>(a) / 3 * 3 + 2); }

}  // namespace eng
