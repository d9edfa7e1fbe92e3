/*
 * Checks what a canvas works out before a shape reaches its device: shifting by the viewport,
 * reducing colours, splitting a 3D bar into lines and dropping empty shapes. The canvas tests draw
 * on a RecordingCanvas and compare its state and logged calls, which are in absolute pixels, with
 * worked values. Fill patterns are tested apart, as a function of pixel coordinates.
 */
#include "platform/canvas/canvas.h"

#include <gtest/gtest.h>

#include "platform/canvas/recording_canvas.h"

namespace {

using Kind = CanvasCall::Kind;

TEST(CanvasTest, ViewportMovesTheOriginAndIsCutToTheCanvas) {
  RecordingCanvas canvas(100, 50);
  canvas.SetViewport(10, 20, 500, 500, true);
  EXPECT_EQ(canvas.State().viewport, (CanvasRect{10, 20, 99, 49}));
  canvas.Line(0, 0, 5, 5);
  canvas.Bar(8, 6, 2, 1);
  canvas.Text(1, 2, "A");
  const auto& calls = canvas.Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].points, (std::vector<CanvasPoint>{{10, 20}, {15, 25}}));
  EXPECT_EQ(calls[1].rect, (CanvasRect{12, 21, 18, 26}));  // corners put in order
  EXPECT_EQ(calls[2].points[0], (CanvasPoint{11, 22}));
  canvas.Clear();
  EXPECT_EQ(canvas.State().viewport, (CanvasRect{0, 0, 99, 49}));
  EXPECT_EQ(canvas.Calls().back().rect, (CanvasRect{0, 0, 99, 49}));
}

TEST(CanvasTest, ColoursWrapIntoThePalette) {
  struct Case {
    int colorCount, given, kept;
  };
  // With 16 colours the low four bits count: 63 and -1 both give 15. With two colours anything but
  // 0 becomes 1, so 14 gives 1 and not 14 mod 2 = 0.
  static const Case cases[] = {{16, 15, 15}, {16, 16, 0}, {16, 63, 15}, {16, -1, 15}, {2, 63, 1}, {2, 14, 1}, {2, 0, 0}};
  for (const Case& c : cases) {
    RecordingCanvas canvas(10, 10, c.colorCount);
    canvas.SetColor(c.given);
    EXPECT_EQ(canvas.State().color, c.kept) << c.colorCount << " " << c.given;
  }
}

TEST(CanvasTest, Bar3DOutlinesItsSideAndTop) {
  RecordingCanvas canvas(100, 100);
  canvas.Bar3D(10, 40, 30, 80, 5, true);
  std::string lines;
  for (const CanvasCall& c : canvas.CallsOf(Kind::Line)) lines += DescribeCall(c) + "\n";
  EXPECT_EQ(canvas.CallsOf(Kind::Bar).size(), 1u);
  // Four lines for the front, three for the side and two for the top, with the back shifted by the
  // depth of 5 to the right and up.
  EXPECT_EQ(lines,
            "line 10,40-30,40 colour 15\n"
            "line 30,40-30,80 colour 15\n"
            "line 30,80-10,80 colour 15\n"
            "line 10,80-10,40 colour 15\n"
            "line 30,40-35,35 colour 15\n"
            "line 35,35-35,75 colour 15\n"
            "line 35,75-30,80 colour 15\n"
            "line 10,40-15,35 colour 15\n"
            "line 15,35-35,35 colour 15\n");
  // Drops the calls logged so far, so that the count below covers the flat bar alone: depth 0
  // leaves just the front.
  canvas.Forget();
  canvas.Bar3D(10, 40, 30, 80, 0, true);
  EXPECT_EQ(canvas.CallsOf(Kind::Line).size(), 4u);
}

TEST(CanvasTest, PolygonNeedsThreeCornersAndTextSomeCharacters) {
  RecordingCanvas canvas(100, 100);
  const CanvasPoint two[] = {{0, 0}, {5, 5}};
  canvas.FillPolygon(two);
  canvas.Text(0, 0, "");
  EXPECT_TRUE(canvas.Calls().empty());
}

TEST(FillPatternTest, TilesRepeatEveryEightPixels) {
  for (int p = 0; p < kFillPatternCount; ++p) {
    const auto pattern = static_cast<FillPattern>(p);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        ASSERT_EQ(FillPatternBit(pattern, x, y), FillPatternBit(pattern, x + 8, y + 16)) << p;
        // Coordinates turn negative here, so the pattern must wrap below zero too.
        ASSERT_EQ(FillPatternBit(pattern, x, y), FillPatternBit(pattern, x - 8, y - 8)) << p;
      }
  }
  EXPECT_TRUE(FillPatternBit(FillPattern::Solid, 3, 5));
  EXPECT_FALSE(FillPatternBit(FillPattern::Empty, 3, 5));
  // Close dots: a quarter of the pixels, never two side by side.
  int set = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      set += FillPatternBit(FillPattern::CloseDots, x, y);
      if (FillPatternBit(FillPattern::CloseDots, x, y)) {
        // At x = 7 this looks into the next tile, so dots may not touch across a seam either.
        EXPECT_FALSE(FillPatternBit(FillPattern::CloseDots, x + 1, y));
      }
    }
  EXPECT_EQ(set, 16);
}

}  // namespace
