// The report style's parts: the numbered axes, the forest panel (limits
// that cross the line of no effect, limits beyond the axis, squares sized
// by weight), the SVG writer's texts, and the chart screen saving the
// report style when the chart has one.

#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "graphics/chart_export.h"
#include "graphics/report_chart/forest_panel.h"
#include "graphics/report_chart/value_axis.h"
#include "platform/canvas/recording_canvas.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> TickTexts(const ValueAxis& axis) {
  std::vector<std::string> out;
  for (const double t : axis.Ticks()) out.push_back(axis.TickText(t));
  return out;
}

TEST(ValueAxisTest, RatiosGetTheOneTwoFiveLadderTheirRangeNeeds) {
  struct Case {
    double low, high;
    std::vector<std::string> ticks;
  };
  const Case cases[] = {
      {0.71, 5.64, {"0.5", "1", "2", "5", "10"}},            // the cohort's risk ratio
      {1.0, 1.0, {"0.5", "1", "2"}},                          // one value: a rung either side
      {0.075, 7.32, {"0.05", "0.1", "0.2", "0.5", "1", "2", "5", "10"}},
      {2.0, 5.0, {"2", "5"}},                                 // ends on rungs stay
      // Past three decades only the powers of ten, and the ends.
      {0.0005, 50000, {"0.0005", "0.001", "0.01", "0.1", "1", "10", "100", "1000", "10000"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TickTexts(ValueAxis::Log(c.low, c.high)), c.ticks) << c.low << " " << c.high;
}

TEST(ValueAxisTest, LinearAxesStepByRoundNumbersThroughZero) {
  struct Case {
    double low, high;
    std::vector<std::string> ticks;
  };
  const Case cases[] = {
      {-2.27, 12.27, {"-4", "-2", "0", "2", "4", "6", "8", "10", "12", "14"}},  // the risk difference
      {0, 17.44, {"0", "5", "10", "15", "20"}},
      {11.56, 15.04, {"11.5", "12.0", "12.5", "13.0", "13.5", "14.0", "14.5", "15.0", "15.5"}},
      {3, 3, {"1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5"}},  // one value, widened around it
      {0, 0, {"-1.0", "-0.5", "0.0", "0.5", "1.0"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TickTexts(ValueAxis::Linear(c.low, c.high)), c.ticks) << c.low << " " << c.high;
}

TEST(ValueAxisTest, PixelsFollowTheScale) {
  ValueAxis log = ValueAxis::Log(0.5, 10);
  log.Place(100, 1100);
  EXPECT_NEAR(log.Pixel(0.5), 100, 1e-9);
  EXPECT_NEAR(log.Pixel(10), 1100, 1e-9);
  // On a log axis 1 -> 2 is as long as 2 -> 4.
  EXPECT_NEAR(log.Pixel(2) - log.Pixel(1), log.Pixel(4) - log.Pixel(2), 1e-9);
  EXPECT_EQ(log.ClampedPixel(1e9), 1100);
  EXPECT_EQ(log.ClampedPixel(0), 100);  // a ratio of 0 lies off the left end
  EXPECT_FALSE(log.Contains(0));
  ValueAxis down = ValueAxis::Linear(0, 10);
  down.Place(900, 100);  // a vertical axis grows upwards
  EXPECT_NEAR(down.Pixel(5), 500, 1e-9);
}

std::vector<CanvasCall> Calls(const RecordingCanvas& canvas, CanvasCall::Kind kind) { return canvas.CallsOf(kind); }

TEST(ForestPanelTest, AnIntervalAcrossZeroIsDrawnAcrossTheLineOfNoEffect) {
  ForestPanel panel;
  panel.reference = 0;
  panel.rows = {{"Risk difference", 5.0, -2.27, 12.27, ForestRow::Mark::Square, 1, "5.00 (-2.27, 12.27)"}};
  RecordingCanvas canvas(1500, 1000);
  panel.Draw(canvas, {0, 0, 1499, 999});
  const std::vector<CanvasCall> lines = Calls(canvas, CanvasCall::Kind::Line);
  // The dotted line of no effect, and the whisker: the first horizontal line
  // in the mark's colour.
  const auto reference = std::find_if(lines.begin(), lines.end(),
                                      [](const CanvasCall& c) { return c.state.lineStyle == LineStyle::Dotted; });
  ASSERT_NE(reference, lines.end());
  const auto whisker = std::find_if(lines.begin(), lines.end(), [](const CanvasCall& c) {
    return c.state.color == Blue && c.points[0].y == c.points[1].y;
  });
  ASSERT_NE(whisker, lines.end());
  const int zero = reference->points[0].x;
  EXPECT_LT(whisker->points[0].x, zero);
  EXPECT_GT(whisker->points[1].x, zero);
  // -2.27 is 2.27 / 14.54 of the way from the lower limit to the upper.
  EXPECT_NEAR(static_cast<double>(zero - whisker->points[0].x) / (whisker->points[1].x - whisker->points[0].x),
              2.27 / 14.54, 0.01);
}

TEST(ForestPanelTest, LimitsBeyondTheAxisEndInArrowsAndSquaresFollowTheWeights) {
  ForestPanel panel;
  panel.logScale = true;
  panel.reference = 1;
  panel.rows = {{"heavy", 2.0, 1.5, 3.0, ForestRow::Mark::Square, 1.0, "2.00"},
                {"light", 2.0, 0.5, 1e9, ForestRow::Mark::Square, 0.25, "2.00"}};
  RecordingCanvas canvas(1500, 1000);
  panel.Draw(canvas, {0, 0, 1499, 999});
  // One arrow head (a triangle) for the upper limit beyond the axis's end.
  int triangles = 0;
  for (const CanvasCall& c : Calls(canvas, CanvasCall::Kind::Polygon)) triangles += c.points.size() == 3;
  EXPECT_EQ(triangles, 1);
  std::vector<CanvasRect> squares;
  for (const CanvasCall& c : Calls(canvas, CanvasCall::Kind::Bar))
    if (c.state.fillColor == Blue) squares.push_back(c.rect);
  ASSERT_EQ(squares.size(), 2u);
  const auto side = [](const CanvasRect& r) { return r.x2 - r.x1; };
  // A quarter of the weight, a quarter of the area: half the side.
  EXPECT_NEAR(static_cast<double>(side(squares[1])) / side(squares[0]), 0.5, 0.1);
}

// A ratio of 0 has no place on a logarithmic axis: an arrow off its left
// end, not a square drawn at the end as if the ratio were 0.1.
TEST(ForestPanelTest, ARatioOfZeroIsAnArrowOffTheAxis) {
  ForestPanel panel;
  panel.logScale = true;
  panel.reference = 1;
  panel.rows = {{"none ill", 0.0, {}, {}, ForestRow::Mark::Square, 1.0, "0.00"},
                {"other", 2.0, 1.0, 4.0, ForestRow::Mark::Square, 1.0, "2.00"}};
  RecordingCanvas canvas(1500, 1000);
  panel.Draw(canvas, {0, 0, 1499, 999});
  std::vector<CanvasRect> squares;
  for (const CanvasCall& c : Calls(canvas, CanvasCall::Kind::Bar)) squares.push_back(c.rect);
  ASSERT_EQ(squares.size(), 1u);  // the other row's
  std::vector<CanvasCall> arrows;
  for (const CanvasCall& c : Calls(canvas, CanvasCall::Kind::Polygon))
    if (c.points.size() == 3) arrows.push_back(c);
  ASSERT_EQ(arrows.size(), 1u);
  // Its tip points left, on the first row.
  EXPECT_LT(arrows[0].points[0].x, arrows[0].points[1].x);
  EXPECT_LT(arrows[0].points[1].y, squares[0].y1);
}

TEST(ForestPanelTest, EstimateTexts) {
  EXPECT_EQ(EstimateText(2.0, 0.7089, 5.6422, 2), "2.00 (0.71, 5.64)");
  EXPECT_EQ(EstimateText(50.0, -41.056, 82.277, 1, "%"), "50.0% (-41.1%, 82.3%)");
  EXPECT_EQ(EstimateText(0.0, {}, {}, 2), "0.00");
  EXPECT_EQ(EstimateText(-0.001, {}, {}, 2), "0.00");  // no "-0.00"
  EXPECT_EQ(EstimateText({}, 1.0, 2.0, 2), "—");
}

class ReportFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kestravo-report-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Read(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path dir_;
};

// SVG texts stay text, escaped for XML, in the order drawn; a vertical text
// is turned inside a group that carries its clip.
TEST_F(ReportFileTest, SvgKeepsTextsAsEscapedTextElements) {
  const fs::path path = dir_ / "texts.svg";
  std::string error;
  ASSERT_TRUE(ExportPicture(
      [](Canvas& canvas) {
        canvas.SetBackground(White);
        canvas.Clear();
        canvas.SetColor(Black);
        canvas.Text(10, 10, "p < 0.001 & χ² \"1\"");
        canvas.SetViewport(0, 0, 500, 500, true);
        canvas.SetTextDirection(TextDirection::Vertical);
        canvas.Text(20, 200, "Count");
      },
      ChartStyle::Report, path.string(), 0, 0, &error))
      << error;
  const std::string svg = Read(path);
  EXPECT_NE(svg.find(">p &lt; 0.001 &amp; χ² &quot;1&quot;</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<g clip-path=\"url(#c1)\"><text transform=\"translate("), std::string::npos) << svg;
  EXPECT_NE(svg.find("rotate(-90)\" fill=\"#000000\">Count</text></g>"), std::string::npos) << svg;
  EXPECT_EQ(svg.find("<path"), std::string::npos) << "no glyph outlines";
}

// The chart screen's save key writes the report style when the chart has
// one: a white page, where the screen's look is blue.
TEST_F(ReportFileTest, SavingWritesTheReportStyleWhenThereIsOne) {
  const fs::path path = dir_ / "page.png";
  std::string error;
  const ChartDrawing page = [](Canvas& canvas) {
    canvas.SetBackground(White);
    canvas.Clear();
  };
  ASSERT_TRUE(ExportPicture(page, ChartStyle::Report, path.string(), 300, 200, &error)) << error;
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 300);
  EXPECT_EQ(cairo_image_surface_get_height(png), 200);
  const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(png));
  EXPECT_EQ(data[0] & 0xFFFFFF, 0xFFFFFFu);
  cairo_surface_destroy(png);
}

}  // namespace
