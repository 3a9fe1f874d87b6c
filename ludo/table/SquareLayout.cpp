/*
 * Computes where the tokens sharing a square are drawn, from plain facts about that square.
 * LayoutSquare first stacks them all on the square's position, then picks a helper by mode and
 * square type to spread them. It settles zero and one token itself, so the helpers only see two or
 * more. Index i stands for the same token in the input, in the helpers and in the result.
 */
#include "ludo/table/SquareLayout.h"

#include <algorithm>

namespace {

using Places = std::vector<TokenPlace>;

// Centres the line on the square: three tokens with a gap of 0.85 get the offsets 0.85, 0 and
// -0.85. Later arrivals are drawn on top.
void ClassicLine(const SquareFacts& sq, Places& out) {
  const int n = static_cast<int>(out.size());
  const float c = ClassicSpacing(n);
  const bool alongY = sq.parentRotation == 90.0f || sq.parentRotation == 270.0f;
  for (int i = 0; i < n; ++i) {
    float offset = c * static_cast<float>(n - 1) / 2 - static_cast<float>(i) * c;
    out[i].position = alongY ? eng::Vec2{sq.position.x, sq.position.y + offset}
                             : eng::Vec2{sq.position.x + offset, sq.position.y};
    out[i].order = sq.canvasOrder + i;
    if (n == 2) out[i].scale = {0.7f, 0.7f, 1};
    else if (n == 3) out[i].scale = {0.6f, 0.6f, 1};
    else if (n == 4) out[i].scale = {0.5f, 0.5f, 1};
    else if (n <= 8) out[i].scale = {0.35f, 0.35f, 1};
    // Nine and more keep the shrink every crowded token got first.
  }
}

// The first token on child 3, the fourth on child 0; a fifth has no spot and stays on child 0.
void DestinationSpots(const SquareFacts& sq, Places& out) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The clamp keeps the index inside the four spots: i = 4 would give -1 and becomes 0.
    int child = std::max(0, 3 - static_cast<int>(i));
    out[i].position = sq.child[child];
    out[i].order = sq.childOrder[child];
  }
}

void AdventureGrid(const SquareFacts& sq, Places& out) {
  const int n = static_cast<int>(out.size());
  const float x0 = sq.position.x, y0 = sq.position.y;
  if (n == 2) {
    out[0].position = {x0 - 2, y0};
    out[1].position = {x0 + 2, y0};
  } else if (n == 3 || n == 4) {
    out[0].position = {x0 - 3.5f, y0};
    out[1].position = {x0 + 3.5f, y0};
    out[2].position = {x0, y0 - 3.5f};
    if (n == 4) {
      out[3].position = {x0, y0 + 3.5f};
      // The order comes in as canvasOrder + 3, so this makes it canvasOrder - 1 and puts the
      // fourth token beneath the other three.
      out[3].order -= 4;
    }
  } else {
    const float firstRow = n >= 10 ? y0 + 1.2f : y0 + 1.0f;
    const float rowStep = n <= 6 ? 4.0f : n <= 9 ? 2.0f : 0.4f;
    // With an odd count the later rows are shifted by 1.5, which centres a remaining pair: five
    // tokens stand at -3, 0 and 3, then at -1.5 and 1.5 one row further.
    const bool even = n % 2 == 0;
    for (int i = 0; i < n; ++i) {
      float y = firstRow - rowStep * static_cast<float>(i / 3);
      float x = 0;
      switch (i % 3) {
        case 0: x = i == 0 || even ? x0 - 3.0f : x0 - 1.5f; break;
        case 1: x = i == 1 || even ? x0 : x0 + 1.5f; break;
        default: x = x0 + 3.0f; break;
      }
      out[i].position = {x, y};
    }
  }
}

void HomeBox(const SquareFacts& sq, const std::vector<bool>& done, Places& out) {
  const int n = static_cast<int>(out.size());
  float row[2] = {sq.child[0].y, sq.child[1].y};
  auto group = [&](int i) { return done[i] ? 1 : 0; };
  for (int i = 0; i < n; ++i) {
    // Each new pair first lifts the tokens already placed, then lowers both rows. With four tokens
    // on child 0 at height 0, the first pair moves to 0.5 and the second lands at -0.5.
    if (i % 2 == 0 && i > 0) {
      for (int k = 0; k < i; ++k) out[k].position.y = row[group(k)] + 0.5f;
      row[0] -= 0.5f;
      row[1] -= 0.5f;
    }
    float X = sq.child[group(i)].x;
    float x = i % 2 == 0 ? X - 1 : X + 1;
    // An odd last token has no partner and stands in the middle of its group's column.
    if (n % 2 == 1 && i == n - 1) x = X;
    out[i].position = {x, row[group(i)]};
  }
}

}  // namespace

// The steps keep long lines short: six tokens span 5 * 0.7 = 3.5, seven only 6 * 0.5 = 3.
float ClassicSpacing(int n) {
  if (n <= 2) return 1.0f;
  if (n == 3) return 0.85f;
  if (n == 4) return 0.75f;
  if (n <= 6) return 0.7f;
  if (n <= 11) return 0.5f;
  return 0.7f;  // as the tables were tuned: twelve and more spread wider again
}

std::vector<TokenPlace> LayoutSquare(const SquareFacts& sq, GS::GameMode mode, const std::vector<bool>& roundCompleted) {
  const int n = static_cast<int>(roundCompleted.size());
  Places out(n, TokenPlace{sq.position, {1, 1, 1}, sq.canvasOrder});
  // Tokens on a Home square all keep the square's own position, full scale and the same order.
  if (n == 0 || sq.type == BoxType::Home) return out;

  if (mode == GS::GameMode::CLASSIC) {
    if (n == 1) {
      if (sq.type == BoxType::Destination) out[0].scale = {0.5f, 0.5f, 0.5f};
      return out;
    }
    // Must precede ClassicLine, which replaces this scale only for up to eight tokens.
    for (auto& p : out) p.scale = sq.type == BoxType::Destination ? Scale3{0.5f, 0.5f, 1} : Scale3{0.8f, 0.8f, 1};
    if (sq.type == BoxType::Destination) DestinationSpots(sq, out);
    else ClassicLine(sq, out);
    return out;
  }

  if (n == 1) {
    if (sq.type == BoxType::Destination) out[0].scale = {0.6f, 0.6f, 1};
    else if (sq.type == BoxType::HomeAdventure) out[0].position = sq.child[roundCompleted[0] ? 1 : 0];
    else out[0].scale = {1.5f, 1.5f, 1.5f};
    return out;
  }
  // Has to run before the helpers, since AdventureGrid adjusts this order and DestinationSpots
  // replaces it.
  for (int i = 0; i < n; ++i) {
    if (sq.type == BoxType::HomeAdventure) out[i].scale = {0.8f, 0.8f, 1};
    else if (sq.type == BoxType::Destination) out[i].scale = {0.6f, 0.6f, 1};
    else out[i].scale = n < 5 ? Scale3{1, 1, 1} : Scale3{1.1f, 1.1f, 1.15f};
    out[i].order = sq.canvasOrder + i;
  }
  if (sq.type == BoxType::HomeAdventure) HomeBox(sq, roundCompleted, out);
  else if (sq.type == BoxType::Destination) DestinationSpots(sq, out);
  else AdventureGrid(sq, out);
  return out;
}
