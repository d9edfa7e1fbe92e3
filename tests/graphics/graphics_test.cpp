/*
 * Checks the drawing helpers that lie between the charts and a canvas, by comparing recorded calls
 * with geometry worked out by hand. RecordingCanvas keeps each call together with the colours,
 * fill and alignment in force, so the tests can check both where a shape goes and how it is
 * painted. The order of the calls counts as well, because later shapes cover earlier ones. Most
 * index the recorded lists directly and therefore assert the number of calls first.
 */
#include "graphics/graphics.h"

#include <gtest/gtest.h>

#include "platform/canvas/recording_canvas.h"

namespace {

using Kind = CanvasCall::Kind;

// 1501 x 1001 pixels: MaxX = 1500 and MaxY = 1000, so virtual units and
// pixels coincide and the expected geometry reads as written.
struct PlaneCanvas : RecordingCanvas {
  PlaneCanvas() : RecordingCanvas(1501, 1001) {}
};

TEST(ScaleTest, TruncatesTowardZeroOnAVgaSizedCanvas) {
  RecordingCanvas canvas(640, 480);
  struct Case {
    long double v;
    int x, y;
  };
  // 1500 units span pixels 0 to 639 and 1000 units pixels 0 to 479. So 100 gives 100 * 639 / 1500
  // = 42.6, cut to 42, and 100 * 479 / 1000 = 47.9, cut to 47. For -10 the results -4.26 and -4.79
  // both become -4, where rounding down would give -5.
  static const Case cases[] = {
      {0, 0, 0},        {100, 42, 47},  {500, 213, 239}, {750, 319, 359},
      {1000, 426, 479}, {1500, 639, 718}, {-10, -4, -4},  {0.5L, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleX(canvas, c.v), c.x) << c.v;
    EXPECT_EQ(ScaleY(canvas, c.v), c.y) << c.v;
  }
}

TEST(ScaleTest, PlaneEdgesAreTheLastPixels) {
  // The far edge must come out exactly: a result a hair below w - 1 would be cut to the pixel
  // before. Small and uneven sizes are tried for that reason.
  for (const auto& [w, h] : {std::pair{640, 480}, {1500, 1000}, {160, 100}, {81, 17}}) {
    RecordingCanvas canvas(w, h);
    EXPECT_EQ(ScaleX(canvas, kPlaneWidth), w - 1) << w;
    EXPECT_EQ(ScaleY(canvas, kPlaneHeight), h - 1) << h;
  }
}

TEST(ChartColorsTest, ColourAndTwoColourSchemes) {
  // The third argument is the number of colours. With two, the scheme can use only 0 and 1, so
  // several roles share a colour.
  RecordingCanvas colour(100, 100, 16), mono(100, 100, 2);
  const ChartColors c = ChartColorsFor(colour);
  EXPECT_EQ((std::vector{c.ChartTextColor, c.ChartLineColor, c.ChartAltColor, c.ChartMarkColor,
                         c.ChartFillColor, c.ChartBarColor, c.Background}),
            (std::vector{1, 15, 14, 4, 2, 3, 1}));
  const ChartColors m = ChartColorsFor(mono);
  EXPECT_EQ((std::vector{m.ChartTextColor, m.ChartLineColor, m.ChartAltColor, m.ChartMarkColor,
                         m.ChartFillColor, m.ChartBarColor, m.Background}),
            (std::vector{0, 1, 1, 1, 0, 1, 0}));
}

TEST(BeginChartTest, BottomBarHintAndClippedViewport) {
  PlaneCanvas canvas;
  BeginChart(canvas, "Press Enter");
  const auto& calls = canvas.Calls();
  ASSERT_EQ(calls.size(), 3u) << canvas.Transcript();
  EXPECT_EQ(calls[0].kind, Kind::Clear);
  EXPECT_EQ(calls[0].state.background, Blue);
  // The bar is one text height (8 pixels) tall, ending on the last row.
  EXPECT_EQ(calls[1].kind, Kind::Bar);
  EXPECT_EQ(calls[1].rect, (CanvasRect{0, 993, 1500, 1000}));
  EXPECT_EQ(calls[1].state.fillColor, Cyan);
  EXPECT_EQ(calls[2].text, "Press Enter");
  EXPECT_EQ(calls[2].points[0], (CanvasPoint{750, 1000}));
  EXPECT_EQ(calls[2].state.color, Blue);
  EXPECT_EQ(calls[2].state.hAlign, HorizontalAlign::Center);
  EXPECT_EQ(calls[2].state.vAlign, VerticalAlign::Bottom);

  const CanvasState& s = canvas.State();
  // The lower edge is 987 and the bar starts at 993, so rows 988 to 992 stay free between chart
  // and bar.
  EXPECT_EQ(s.viewport, (CanvasRect{0, 0, 1499, 1000 - 8 - 5}));
  EXPECT_TRUE(s.clip);
  // BeginChart has to undo the blue centred text of the hint, as the chart drawn next starts from
  // this state.
  EXPECT_EQ(s.color, White);
  EXPECT_EQ(s.hAlign, HorizontalAlign::Left);
  EXPECT_EQ(s.vAlign, VerticalAlign::Top);
}

TEST(ShowNotImplementedTest, PlaceholderBarAndCentredText) {
  PlaneCanvas canvas;
  BeginChart(canvas, "");
  // Drops the calls made by BeginChart, so the indices below count only those of the placeholder.
  canvas.Forget();
  ShowNotImplemented(canvas);
  ASSERT_EQ(canvas.Calls().size(), 2u) << canvas.Transcript();
  EXPECT_EQ(canvas.Calls()[0].rect, (CanvasRect{100, 100, 1300, 800}));
  EXPECT_EQ(canvas.Calls()[1].text, "Option not yet implemented...");
  EXPECT_EQ(canvas.Calls()[1].points[0], (CanvasPoint{750, 500}));
  EXPECT_EQ(canvas.Calls()[1].state.hAlign, HorizontalAlign::Center);
  EXPECT_EQ(canvas.Calls()[1].state.vAlign, VerticalAlign::Center);
}

TEST(FillQuadTest, ScalesCornersAndSetsTheFill) {
  RecordingCanvas canvas(640, 480);
  canvas.SetColor(White);
  FillQuad(canvas, 0, 0, 1500, 0, 1500, 1000, 750, 500, FillPattern::CloseDots, Red);
  const auto polygons = canvas.CallsOf(Kind::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  // Corners are scaled one by one and cut like other points: 750 gives 319.5 and so 319, 500 gives
  // 239.5 and so 239.
  EXPECT_EQ(polygons[0].points, (std::vector<CanvasPoint>{{0, 0}, {639, 0}, {639, 479}, {319, 239}}));
  EXPECT_EQ(polygons[0].state.fillPattern, FillPattern::CloseDots);
  EXPECT_EQ(polygons[0].state.fillColor, Red);
  // The fill has its own colour; the drawing colour set before must not change.
  EXPECT_EQ(polygons[0].state.color, White);
}

// The corners are compared in order, so an expected quad must start at the same corner and run the
// same way round as the drawn one.
std::vector<CanvasPoint> Quad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
}

TEST(Bars3DTest, BoxOfAWholeTwoByTwoTable) {
  PlaneCanvas canvas;
  // Row by row: the first row is 10, 20 and the second 30, 40.
  const std::int32_t counts[] = {10, 20, 30, 40};
  Bars3D(canvas, counts, 2, 2, 40);
  // cw = 575, dd = 100: the box is 1150 wide and 200 deep.
  const auto bars = canvas.CallsOf(Kind::Bar);
  const auto polygons = canvas.CallsOf(Kind::Polygon);
  // The back wall and one front for each of the 4 cells; the polygons are 2 faces of the box plus
  // a side and a top for each cell.
  ASSERT_EQ(bars.size(), 5u) << canvas.Transcript();
  ASSERT_EQ(polygons.size(), 2u + 2u * 4u) << canvas.Transcript();
  EXPECT_EQ(bars[0].rect, (CanvasRect{300, 150, 1450, 750}));
  EXPECT_EQ(bars[0].state.fillColor, Black);
  // The left wall runs from the back wall's left edge 200 to the left and 200 down, which is how
  // depth is drawn here. The floor below shares its lower edge.
  EXPECT_EQ(polygons[0].points, Quad(300, 750, 100, 950, 100, 350, 300, 150));
  EXPECT_EQ(polygons[0].state.fillPattern, FillPattern::Solid);
  EXPECT_EQ(polygons[0].state.fillColor, Black);
  EXPECT_EQ(polygons[1].points, Quad(300, 750, 1450, 750, 1250, 950, 100, 950));
  EXPECT_EQ(polygons[1].state.fillPattern, FillPattern::CloseDots);
  EXPECT_EQ(polygons[1].state.fillColor, Cyan);
  for (const CanvasCall& line : canvas.CallsOf(Kind::Line)) EXPECT_EQ(line.state.color, White);
}

TEST(Bars3DTest, BarsStandColumnByColumnWithTheirFaces) {
  PlaneCanvas canvas;
  const std::int32_t counts[] = {10, 20, 30, 40};
  Bars3D(canvas, counts, 2, 2, 40);
  const auto bars = canvas.CallsOf(Kind::Bar);
  const auto polygons = canvas.CallsOf(Kind::Polygon);
  ASSERT_EQ(bars.size(), 5u);
  ASSERT_EQ(polygons.size(), 10u);
  // Scale 15 per count; row 0 at the back (base 820), row 1 in front (base
  // 920) and shifted left by one depth step.
  struct Expected {
    CanvasRect front;
    int pattern, color;
  };
  static const Expected expected[] = {
      {{294, 670, 581, 820}, 1, 9},    // row 0, column 0: 10
      {{194, 470, 481, 920}, 1, 9},    // row 1, column 0: 30
      {{869, 520, 1156, 820}, 2, 10},  // row 0, column 1: 20
      {{769, 320, 1056, 920}, 2, 10},  // row 1, column 1: 40
  };
  for (std::size_t i = 0; i < 4; ++i) {
    const Expected& e = expected[i];
    // bars[0] is the back wall, so the cells start at 1. The first two polygons belong to the box;
    // after them each cell has its side at 2 + 2 * i and its top at 3 + 2 * i.
    const CanvasRect& f = bars[i + 1].rect;
    EXPECT_EQ(f, e.front) << i;
    EXPECT_EQ(static_cast<int>(bars[i + 1].state.fillPattern), e.pattern) << i;
    EXPECT_EQ(bars[i + 1].state.fillColor, e.color) << i;
    const CanvasCall& side = polygons[2 + 2 * i];
    const CanvasCall& top = polygons[3 + 2 * i];
    // Side and top both lead 50 right and 50 up from the front, half of the 100 between two rows,
    // so a gap remains behind each bar.
    EXPECT_EQ(side.points, Quad(f.x2, f.y1, f.x2 + 50, f.y1 - 50, f.x2 + 50, f.y2 - 50, f.x2, f.y2)) << i;
    EXPECT_EQ(side.state.fillPattern, FillPattern::CloseDots) << i;
    EXPECT_EQ(side.state.fillColor, e.color) << i;
    EXPECT_EQ(top.points, Quad(f.x1, f.y1, f.x2, f.y1, f.x2 + 50, f.y1 - 50, f.x1 + 50, f.y1 - 50)) << i;
    EXPECT_EQ(top.state.fillPattern, FillPattern::Solid) << i;
    EXPECT_EQ(top.state.fillColor, e.color) << i;
  }
}

TEST(Bars3DTest, HeightsRoundHalvesToEven) {
  struct Case {
    std::int32_t count, maxCount;
    int height;
  };
  // 600 / 16 = 37.5 per count.
  static const Case cases[] = {{1, 16, 38}, {3, 16, 112}, {5, 16, 188}, {16, 16, 600}, {0, 16, 0}};
  // The halves tell the rounding apart: 1 gives 37.5 and goes up to 38, but 3 gives 112.5 and goes
  // down to 112, where rounding halves up would give 113. 5 gives 187.5 and goes to 188.
  for (const Case& c : cases) {
    PlaneCanvas canvas;
    const std::int32_t counts[] = {c.count};
    Bars3D(canvas, counts, 1, 1, c.maxCount);
    const auto bars = canvas.CallsOf(Kind::Bar);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[1].rect.y2 - bars[1].rect.y1, c.height) << c.count << "/" << c.maxCount;
  }
}

TEST(Bars3DTest, NoMaximumAndShortTablesStillDraw) {
  PlaneCanvas canvas;
  const std::int32_t counts[] = {0, 0};
  // A table of zeros (maximum 0) and a count array shorter than the table.
  Bars3D(canvas, counts, 3, 3, 0);
  // The back wall and all 9 cells, though the array holds 2 counts: the other 7 cells must be
  // drawn without reading past its end.
  EXPECT_EQ(canvas.CallsOf(Kind::Bar).size(), 1u + 9u);
  // With a maximum of 0 there is no scale to divide by; a bar may then be flat, but its top must
  // not fall below its base.
  for (const CanvasCall& bar : canvas.CallsOf(Kind::Bar)) EXPECT_GE(bar.rect.y2, bar.rect.y1);
}

}  // namespace
