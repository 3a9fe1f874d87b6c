#pragma once
#include "engine/scene/Math.h"

namespace eng {

// Placement of an object inside its parent's rectangle, in the game code's convention: anchors
// and pivot are fractions with y = 0 at the bottom, positions count upwards. Scale and rotation
// turn about the pivot. Layout() hands back a y-down screen rectangle.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, clockwise
  // Degrees about the vertical axis (a card turning over): drawn as a horizontal squash by its
  // cosine, so edge-on at 90 and mirrored beyond it.
  float rotationY = 0;

  // Stretch to fill the parent, with margins.
  void Fill(float left = 0, float top = 0, float right = 0, float bottom = 0) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
  }
  // A fixed size at an anchor point of the parent.
  void Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
  }
  bool hidden() const { return scale.x == 0 || scale.y == 0; }
  void SetScale(float s) { scale = {s, s}; }

  // The object's rectangle before scaling, given the parent's.
  Rect Layout(const Rect& parent) const {
    float ax0 = parent.x + anchorMin.x * parent.w, ax1 = parent.x + anchorMax.x * parent.w;
    float ay0 = anchorMin.y * parent.h, ay1 = anchorMax.y * parent.h;  // up from the bottom
    float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    float bottom = py - pivot.y * h;
    return {px - pivot.x * w, parent.y + parent.h - bottom - h, w, h};
  }
};

}  // namespace eng
