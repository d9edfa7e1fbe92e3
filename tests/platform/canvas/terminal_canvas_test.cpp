#include "platform/canvas/terminal_canvas.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// An 8 x 3 cell canvas (16 x 12 pixels), cleared to black.
struct SmallGrid : ::testing::Test {
  TerminalCanvas canvas{8, 3};
  void SetUp() override {
    canvas.SetBackground(Black);
    canvas.Clear();
    canvas.SetColor(White);
    canvas.SetFill(FillPattern::Solid, White);
  }
  std::string Text() const { return CellGridText(canvas.Grid()); }
};

std::string Lines(std::initializer_list<const char*> rows) {
  std::string out;
  for (const char* r : rows) out += std::string(r) + "\n";
  return out;
}

TEST_F(SmallGrid, SolidBarsUseBlocksForWholeAndHalfCells) {
  canvas.Bar(2, 0, 9, 7);    // cells 1-4 of rows 0-1
  canvas.Bar(12, 0, 15, 1);  // upper half of cells 6-7, row 0
  canvas.Bar(0, 8, 0, 11);   // left half of cell 0, row 2
  canvas.Bar(3, 10, 3, 11);  // lower right quarter of cell 1, row 2
  EXPECT_EQ(Text(), Lines({" ████ ▀▀", " ████   ", "▌▗      "}));
}

TEST_F(SmallGrid, LinesAreBrailleDots) {
  canvas.Line(0, 0, 7, 7);
  canvas.Line(0, 11, 15, 11);
  EXPECT_EQ(Text(), Lines({"⠑⢄      ", "  ⠑⢄    ", "⣀⣀⣀⣀⣀⣀⣀⣀"}));
}

TEST_F(SmallGrid, DottedAndThickLines) {
  canvas.SetLine(LineStyle::Dotted, LineThickness::Normal);
  canvas.Line(0, 0, 15, 0);
  canvas.SetLine(LineStyle::Solid, LineThickness::Thick);
  canvas.Line(2, 4, 2, 11);  // pixels 1 to 3 across
  EXPECT_EQ(Text(), Lines({"⠁⠁⠁⠁⠁⠁⠁⠁", "▐█      ", "▐█      "}));
}

TEST_F(SmallGrid, PatternsShadeWholeCellsAndEmptyClears) {
  canvas.SetFill(FillPattern::CloseDots, Red);
  canvas.Bar(0, 0, 3, 3);
  canvas.SetFill(FillPattern::HeavyRising, Red);
  canvas.Bar(4, 0, 7, 3);
  canvas.SetFill(FillPattern::Solid, Red);
  canvas.Bar(8, 0, 15, 7);
  canvas.SetFill(FillPattern::Empty, Red);
  canvas.Bar(12, 0, 15, 3);
  EXPECT_EQ(Text(), Lines({"░░▒▒██  ", "    ████", "        "}));
}

TEST_F(SmallGrid, PatternsOnPartCellsShadeFromHalfACell) {
  canvas.SetFill(FillPattern::CloseDots, White);
  canvas.Bar(0, 0, 15, 5);  // row 0 whole, row 1 a half
  canvas.Bar(0, 10, 15, 10);  // row 2 a quarter: a bar that thin is still shade, never stray dots
  EXPECT_EQ(Text(), Lines({"░░░░░░░░", "░░░░░░░░", "░░░░░░░░"}));
  canvas.Clear();
  canvas.Bar(0, 0, 15, 5);
  canvas.Bar(0, 6, 15, 6);  // drawn with a whole row: its thin part leaves nothing behind
  canvas.SetFill(FillPattern::CloseDots, White);
  canvas.Bar(0, 0, 15, 5);
  canvas.Bar(0, 0, 15, 6);
  EXPECT_EQ(Text(), Lines({"░░░░░░░░", "░░░░░░░░", "        "}));
}

TEST_F(SmallGrid, TextIsPlacedByItsAlignment) {
  struct Case {
    HorizontalAlign h;
    VerticalAlign v;
    CanvasPoint at;
    std::string expected;
  };
  const Case cases[] = {
      {HorizontalAlign::Left, VerticalAlign::Top, {0, 0}, Lines({"AB      ", "        ", "        "})},
      {HorizontalAlign::Center, VerticalAlign::Center, {8, 6}, Lines({"        ", "   AB   ", "        "})},
      {HorizontalAlign::Right, VerticalAlign::Bottom, {15, 11}, Lines({"        ", "        ", "      AB"})},
      {HorizontalAlign::Right, VerticalAlign::Top, {3, 4}, Lines({"        ", "AB      ", "        "})},
  };
  for (const Case& c : cases) {
    canvas.Clear();
    canvas.SetTextAlign(c.h, c.v);
    canvas.Text(c.at.x, c.at.y, "AB");
    EXPECT_EQ(Text(), c.expected) << c.at.x << "," << c.at.y;
  }
}

TEST_F(SmallGrid, TextsInOneRowMoveApart) {
  // A caption and a limit label a pixel apart, both bottom-aligned: the
  // later one moves up. A top-aligned one moves down.
  canvas.SetTextAlign(HorizontalAlign::Left, VerticalAlign::Bottom);
  canvas.Text(0, 7, "Ratio");
  canvas.SetTextAlign(HorizontalAlign::Right, VerticalAlign::Bottom);
  canvas.Text(9, 6, "0.7");
  canvas.SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
  canvas.Text(0, 4, "1.5");
  // With no free row it overwrites.
  canvas.Text(4, 4, "*");
  EXPECT_EQ(Text(), Lines({"  0.7   ", "Ra*io   ", "1.5     "}));
}

TEST_F(SmallGrid, VerticalTextStacksDownwards) {
  canvas.SetTextDirection(TextDirection::Vertical);
  canvas.SetTextAlign(HorizontalAlign::Center, VerticalAlign::Center);
  EXPECT_EQ(canvas.TextWidth("χ²="), 12);
  canvas.Text(8, 6, "χ²=");
  EXPECT_EQ(Text(), Lines({"    χ   ", "    ²   ", "    =   "}));
}

TEST_F(SmallGrid, ViewportClipsShapesAndText) {
  canvas.SetViewport(4, 0, 11, 7, true);
  canvas.Bar(-10, -10, 100, 100);
  canvas.Line(-4, 8, 20, 8);  // below the viewport
  canvas.SetColor(Yellow);
  canvas.Text(-4, 0, "abcdefgh");
  EXPECT_EQ(Text(), Lines({"  cdef  ", "  ████  ", "        "}));
}

TEST_F(SmallGrid, PolygonWithTheCornersOfABarCoversTheBar) {
  TerminalCanvas bar(8, 3);
  bar.Bar(1, 2, 12, 9);
  const CanvasPoint corners[] = {{1, 2}, {12, 2}, {12, 9}, {1, 9}};
  canvas.FillPolygon(corners);
  EXPECT_EQ(Text(), CellGridText(bar.Grid()));
}

TEST_F(SmallGrid, TriangleFill) {
  const CanvasPoint corners[] = {{0, 11}, {15, 11}, {0, 0}};
  canvas.FillPolygon(corners);
  // Solid fills round out to quarter cells along the slope.
  EXPECT_EQ(Text(), Lines({"█▙▖     ", "████▄▖  ", "██████▙▄"}));
}

TEST_F(SmallGrid, LinesPassUnderTextButAWholeFillCoversIt) {
  canvas.Text(0, 0, "ab");
  canvas.Line(0, 1, 15, 1);
  canvas.SetFill(FillPattern::CloseDots, White);
  canvas.Bar(0, 0, 0, 1);  // a quarter of the cell of "a"
  EXPECT_EQ(Text(), Lines({"ab⠒⠒⠒⠒⠒⠒", "        ", "        "}));
  canvas.SetFill(FillPattern::Solid, White);
  canvas.Bar(2, 0, 3, 3);  // all of the cell of "b"
  EXPECT_EQ(Text(), Lines({"a█⠒⠒⠒⠒⠒⠒", "        ", "        "}));
}

TEST_F(SmallGrid, ShapesReachingFarOutDrawTheirVisiblePart) {
  TerminalCanvas near(8, 3);
  near.Line(0, 0, 11, 11);
  near.Line(0, 5, 15, 5);
  canvas.Line(-1000000, -1000000, 1000000, 1000000);
  canvas.Line(-1000000000, 5, 1000000000, 5);
  EXPECT_EQ(Text(), CellGridText(near.Grid()));

  const CanvasPoint huge[] = {{-1000000000, -1000000000}, {1000000000, -1000000000}, {0, 1000000000}};
  canvas.FillPolygon(huge);
  EXPECT_EQ(Text(), Lines({"████████", "████████", "████████"}));
}

TEST_F(SmallGrid, CellsCarryTheirColours) {
  canvas.SetBackground(Blue);
  canvas.Clear();
  canvas.SetFill(FillPattern::Solid, Red);
  canvas.Bar(0, 0, 1, 3);  // cell 0, all red
  canvas.SetColor(Yellow);
  canvas.Line(2, 0, 3, 0);  // cell 1, yellow dots on blue
  canvas.SetColor(White);
  canvas.Text(4, 0, "T");  // cell 2, white text on blue
  canvas.SetColor(Yellow);
  canvas.Line(0, 0, 1, 0);  // yellow dots on the red cell 0
  const CellGrid grid = canvas.Grid();
  EXPECT_EQ(grid.at(0, 0).attr, 0x4E);
  EXPECT_EQ(grid.at(1, 0).attr, 0x1E);
  EXPECT_EQ(grid.at(2, 0).attr, 0x1F);
  EXPECT_EQ(grid.at(3, 0), (ScreenCell{U' ', 0x11}));
}

TEST(TerminalCanvasTest, TwoColoursAreBlackAndWhite) {
  TerminalCanvas canvas(3, 1, 2);
  canvas.SetBackground(Black);
  canvas.Clear();
  canvas.SetFill(FillPattern::Solid, 1);
  canvas.Bar(0, 0, 1, 3);
  canvas.SetColor(Yellow);
  canvas.Text(2, 0, "A");
  canvas.SetColor(Black);
  canvas.Text(0, 0, "B");
  const CellGrid grid = canvas.Grid();
  EXPECT_EQ(grid.at(0, 0), (ScreenCell{U'B', 0xF0}));
  EXPECT_EQ(grid.at(1, 0), (ScreenCell{U'A', 0x0F}));
  EXPECT_EQ(grid.at(2, 0), (ScreenCell{U' ', 0x00}));
}

TEST(TerminalCanvasTest, PixelSizeFollowsTheCells) {
  TerminalCanvas canvas(80, 24);
  EXPECT_EQ(canvas.Width(), 160);
  EXPECT_EQ(canvas.Height(), 96);
  EXPECT_EQ(canvas.TextWidth("abc"), 6);
  EXPECT_EQ(canvas.TextHeight("abc"), 4);
  EXPECT_EQ(canvas.Grid().width, 80);
  EXPECT_EQ(canvas.Grid().height, 24);
}

}  // namespace
