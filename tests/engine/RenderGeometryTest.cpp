/*
 * Checks the calculations behind drawing without opening a window: splitting outlines into
 * triangles, fitting a canvas into a window, and turning resource names into file paths. The
 * polygon tests mostly compare areas, so they hold however an outline is cut up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>

#include "engine/render/Letterbox.h"
#include "engine/render/Polygon.h"
#include "engine/platform/ResourcePath.h"
#include "tests/support/ScratchDir.h"

namespace {

using eng::Polygon;

// Takes three points per triangle and adds half the absolute cross product. Winding therefore
// doesn't matter, but overlapping triangles count twice.
float area(const Polygon::Points& triangles) {
  float sum = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    eng::Vec2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return sum;
}

// Sum of the triangles' bounding boxes: what a rasteriser that walks each box visits.
float boxArea(const Polygon::Points& triangles) {
  float sum = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    // The braces choose the initializer-list form of minmax, which returns values rather than
    // references, so x0 and x1 stay valid after this statement.
    auto [x0, x1] = std::minmax({triangles[i].x, triangles[i + 1].x, triangles[i + 2].x});
    auto [y0, y1] = std::minmax({triangles[i].y, triangles[i + 1].y, triangles[i + 2].y});
    sum += (x1 - x0) * (y1 - y0);
  }
  return sum;
}

TEST(RenderPolygon, SlicesFillTheOutlineInShortTriangles) {
  const eng::Rect r{10, 20, 600, 120};
  const Polygon::Points outlines[] = {Polygon::RoundedRect(r, 0), Polygon::RoundedRect(r, 24),
                                      Polygon::RoundedRect({0, 0, 80, 400}, 30),
                                      Polygon::ClipRight(Polygon::RoundedRect(r, 24), 200)};
  for (const auto& outline : outlines) {
    auto slices = Polygon::Slices(outline), fan = Polygon::Fan(outline);
    EXPECT_EQ(slices.size(), fan.size());
    // Equal area with an equal number of points means that slicing neither leaves gaps nor costs
    // more triangles than the fan.
    EXPECT_NEAR(area(slices), area(fan), area(fan) * 1e-5);
  }
  // A rounded panel's slices stay near its area; its fan's boxes are many times larger.
  for (const auto& rounded : {outlines[1], outlines[2]}) {
    EXPECT_LE(boxArea(Polygon::Slices(rounded)), 2.5f * area(Polygon::Fan(rounded)));
    EXPECT_GT(boxArea(Polygon::Fan(rounded)), 5 * area(Polygon::Fan(rounded)));
  }
}

TEST(RenderPolygon, RadialFillCoversItsShareOfARectangle) {
  const eng::Rect r{10, 20, 100, 60};  // centred on (60, 50)
  struct Case {
    float fraction, share;
  };
  // Equal angles do not cover equal areas of a rectangle, but the quarters do. A tenth of a
  // turn (36°) from the top reaches the top edge 30·tan 36° across.
  const Case cases[] = {{0, 0}, {0.1f, 0.5f * 30 * 30 * std::tan(0.2f * std::numbers::pi_v<float>) / 6000},
                        {0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f}, {1, 1}, {1.5f, 1}, {-1, 0}};
  // In the 0.1 case the half height is 30 and 30·tan 36° is about 21.8, so the wedge covers
  // 0.5·30·21.8 ≈ 327 of 6000, a share of about 0.054. Fractions outside 0 to 1 are clamped: 1.5
  // fills everything and -1 nothing.
  for (bool clockwise : {true, false})
    for (auto k : cases) {
      auto fan = Polygon::RadialFan(Polygon::RoundedRect(r, 0), {60, 50}, k.fraction, clockwise);
      EXPECT_NEAR(area(fan) / (r.w * r.h), k.share, 1e-4) << k.fraction << (clockwise ? " clockwise" : "");
    }
}

TEST(RenderPolygon, RadialFillStartsAtTheTopAndTurnsTheAskedWay) {
  auto square = Polygon::RoundedRect({0, 0, 100, 100}, 0);
  auto right = Polygon::RadialFan(square, {50, 50}, 0.25f, true);
  auto left = Polygon::RadialFan(square, {50, 50}, 0.25f, false);
  // y grows downwards, so the top-right quarter has x of at least 50 and y of at most 50.
  for (auto p : right) EXPECT_GE(p.x, 50 - 1e-3) << "clockwise fills the top-right quarter";
  for (auto p : left) EXPECT_LE(p.x, 50 + 1e-3) << "counter-clockwise fills the top-left quarter";
  for (auto p : right) EXPECT_LE(p.y, 50 + 1e-3);
}

TEST(RenderPolygon, RoundedRectangleLosesItsCornersAndClipsToAShare) {
  const eng::Rect r{0, 0, 200, 100};
  struct Case {
    float radius, expected;
  };
  const float pi = std::numbers::pi_v<float>;
  // Rounding four corners removes (4 - π)·r². Radius 20 leaves about 19657; radius 500 is limited
  // to half the shorter side, 50, and leaves about 17854.
  const Case cases[] = {{0, 20000}, {20, 20000 - (4 - pi) * 400}, {500, 20000 - (4 - pi) * 2500}};
  for (auto k : cases) EXPECT_NEAR(area(Polygon::Fan(Polygon::RoundedRect(r, k.radius))), k.expected, k.expected * 0.01f) << k.radius;
  // The cut is an x position: keeping what lies left of 50 leaves 50 × 100 = 5000, and a cut at -1
  // leaves no points.
  EXPECT_NEAR(area(Polygon::Fan(Polygon::ClipRight(Polygon::RoundedRect(r, 0), 50))), 5000, 1e-2);
  EXPECT_TRUE(Polygon::ClipRight(Polygon::RoundedRect(r, 0), -1).empty());
}

TEST(RenderLetterbox, FitsTheCanvasAndMapsWindowPointsBack) {
  struct Case {
    eng::Vec2 canvas, window;
    float scale;
    eng::Vec2 offset;
  };
  // The smaller of the two ratios wins and the spare room is split evenly. A 720×1280 canvas in a
  // 1000×1000 window scales by 0.78125 to 562.5 wide, leaving 218.75 on each side.
  const Case cases[] = {
      {{720, 1280}, {720, 1280}, 1, {0, 0}},
      {{720, 1280}, {1000, 1000}, 1000.0f / 1280, {(1000 - 720 * 1000.0f / 1280) / 2, 0}},
      {{1280, 720}, {640, 720}, 0.5f, {0, (720 - 360) / 2.0f}},
      {{720, 1280}, {0, 0}, 1, {0, 0}},  // a minimised window does not divide by zero
  };
  for (const auto& k : cases) {
    auto box = eng::Letterbox::Fit(k.canvas, k.window);
    EXPECT_FLOAT_EQ(box.scale, k.scale);
    EXPECT_FLOAT_EQ(box.offset.x, k.offset.x);
    EXPECT_FLOAT_EQ(box.offset.y, k.offset.y);
    // Puts the canvas's far corner into window coordinates by hand, so ToCanvas must undo both the
    // offset and the scale.
    eng::Vec2 corner = box.ToCanvas({box.offset.x + k.canvas.x * box.scale, box.offset.y + k.canvas.y * box.scale});
    EXPECT_NEAR(corner.x, k.canvas.x, 1e-3);
    EXPECT_NEAR(corner.y, k.canvas.y, 1e-3);
  }
}

TEST(RenderResourcePath, AcceptsPathsBelowTheRootOnly) {
  ScratchDir dir;
  std::filesystem::create_directories(dir.file("res/Play"));
  // Play/etc/passwd has no ".." in it, so only following this link shows that it leaves the root.
  std::filesystem::create_directory_symlink("/etc", dir.file("res/Play/etc"));
  const std::string root = dir.file("res");
  struct Case {
    std::string path;
    bool accepted;
  };
  // The explicit length keeps the zero byte inside "a\0b"; without it the string would end at "a".
  const Case cases[] = {
      {"Dashboard/sound_on", true}, {"Play/dice 3", true}, {"emoji/😀", true},
      {"../x", false}, {"Play/../../x", false}, {"Play/../x", false}, {"./x", false},
      {"/etc/passwd", false}, {"", false}, {"Play//x", false}, {"Play/", false},
      {"Play\\..\\x", false}, {std::string("a\0b", 3), false}, {"a\nb", false},
      {"Play/etc/passwd", false},  // a link out of the root
  };
  for (const auto& k : cases) {
    // No accepted case has a file on disk, so a path can be resolved before its file exists.
    auto file = eng::ResourcePath::Resolve(k.path, ".png", root);
    EXPECT_EQ(file.has_value(), k.accepted) << k.path;
    if (file) {
      EXPECT_EQ(*file, root + "/" + k.path + ".png");
    }
  }
}

}  // namespace
