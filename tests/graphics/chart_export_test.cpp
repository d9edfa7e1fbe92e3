/*
 * Exports drawings through ExportChart into a scratch directory and checks what comes out: PNG
 * header bytes, pixels read back through cairo, SVG text, error messages and the files left beside
 * the target. ChartExportTest gives each test an empty directory, so a file found there comes from
 * the test itself. SampleChart serves where its exact look does not matter; small lambdas draw
 * shapes whose pixels can be foretold.
 */
#include "graphics/chart_export.h"

#include <cairo.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, which is why the PNG test asserts a size
// before it indexes the bytes.
std::vector<unsigned char> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores numbers with the highest byte first: 00 00 05 DC gives 5 * 256 + 220 = 1500. The
// bytes are widened to 32 unsigned bits before the shifts, since a byte of 0x80 or more shifted by
// 24 would not fit an int. The caller makes sure that at + 3 lies inside b.
std::uint32_t BigEndian32(const std::vector<unsigned char>& b, std::size_t at) {
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// A chart using every kind of shape: bars solid and dotted, lines thin,
// thick and dotted, texts in every alignment and direction.
void SampleChart(Canvas& canvas) {
  const ChartColors colors = ChartColorsFor(canvas);
  ScaledText(canvas, 750, 10, HorizontalAlign::Center, VerticalAlign::Top, "Attack rates per 100");
  canvas.SetFill(FillPattern::Solid, colors.ChartMarkColor);
  ScaledBar(canvas, 100, 100, 500, 150);
  canvas.SetFill(FillPattern::CloseDots, colors.ChartMarkColor);
  ScaledBar(canvas, 500, 100, 1100, 150);
  ScaledText(canvas, 1110, 125, HorizontalAlign::Left, VerticalAlign::Center, "Ill+/Exp+= 40.00/100");
  canvas.SetFill(FillPattern::Solid, colors.ChartAltColor);
  ScaledBar(canvas, 100, 170, 300, 220);
  canvas.SetFill(FillPattern::CloseDots, colors.ChartAltColor);
  ScaledBar(canvas, 300, 170, 1100, 220);
  ScaledText(canvas, 1110, 195, HorizontalAlign::Left, VerticalAlign::Center, "Ill+/Exp-= 20.00/100");
  ScaledLine(canvas, 100, 280, 100, 450);
  ScaledLine(canvas, 100, 450, 1100, 450);
  canvas.SetLine(LineStyle::Dotted, LineThickness::Normal);
  ScaledLine(canvas, 600, 450, 600, 280);
  canvas.SetLine(LineStyle::Solid, LineThickness::Thick);
  ScaledLine(canvas, 100, 900, 1100, 550);
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  ScaledText(canvas, 600, 455, HorizontalAlign::Center, VerticalAlign::Top, "1");
  ScaledText(canvas, 100, 530, HorizontalAlign::Left, VerticalAlign::Bottom, "Risk ratio: 2.00 (χ² = 3.84)");
  ScaledText(canvas, 600, 300, HorizontalAlign::Right, VerticalAlign::Bottom, "1.05");
  canvas.SetTextDirection(TextDirection::Vertical);
  ScaledText(canvas, 40, 700, HorizontalAlign::Center, VerticalAlign::Center, "Vertical caption");
  canvas.SetTextDirection(TextDirection::Horizontal);
  FillQuad(canvas, 1200, 600, 1400, 600, 1350, 800, 1150, 800, FillPattern::HeavyRising, colors.ChartFillColor);
}

class ChartExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps apart test runs of other build trees on this machine.
    dir_ = fs::temp_directory_path() /
           ("kestravo-export-" + std::to_string(getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clearing comes first: a process id can come round again, and a picture kept by
    // KESTRAVO_KEEP_CHARTS could then pass for the result of this run.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // KESTRAVO_KEEP_CHARTS keeps the pictures for a look.
    if (!std::getenv("KESTRAVO_KEEP_CHARTS")) fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(ChartExportTest, PngIs1500By1000) {
  // The second name has its extension in capitals, so the format must be found without regard to
  // case.
  for (const auto& [name, drawing] :
       {std::pair<std::string, ChartDrawing>{"sample.png", SampleChart},
        {"bars.PNG", [](Canvas& c) {
           const std::int32_t counts[] = {12, 30, 7, 20, 25, 3, 9, 14, 40};
           Bars3D(c, counts, 3, 3, 40);
         }}}) {
    const fs::path path = dir_ / name;
    std::string error;
    ASSERT_TRUE(ExportChart(drawing, "Cohort study", path.string(), &error)) << error;
    const std::vector<unsigned char> bytes = ReadFile(path);
    // The signature takes 8 bytes and the IHDR chunk 25 (length 4, type 4, data 13, checksum 4),
    // together 33, so the fixed offsets below can be read.
    ASSERT_GT(bytes.size(), 33u) << name;
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), bytes.begin())) << name;
    // The type of the first chunk stands at 12, after the signature and the chunk's 4-byte length;
    // width and height follow at 16 and 20.
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(BigEndian32(bytes, 16), 1500u) << name;
    EXPECT_EQ(BigEndian32(bytes, 20), 1000u) << name;
    EXPECT_FALSE(fs::exists(path.string() + ".part"));
  }
}

// The colour of pixels of a PNG file, read back with cairo.
class PngPixels {
 public:
  // On failure cairo returns a surface in an error state, not a null pointer, so the destructor
  // can destroy it in either case. Ok must be asked before At, which reads the pixel data
  // directly.
  explicit PngPixels(const fs::path& path) : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
  ~PngPixels() { cairo_surface_destroy(surface_); }
  bool Ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  // Rows lie stride bytes apart, which may be more than four times the width, so y is scaled in
  // bytes before the cast and x in pixels after it. The mask drops the top byte and leaves
  // 0xRRGGBB. Both x and y must lie within the picture.
  std::uint32_t At(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
  }

 private:
  cairo_surface_t* surface_;
};

TEST_F(ChartExportTest, ChartsStayAboveTheBottomBar) {
  const fs::path path = dir_ / "clipped.png";
  std::string error;
  ASSERT_TRUE(ExportChart(
      [](Canvas& canvas) {
        canvas.SetFill(FillPattern::Solid, Red);
        // The bar overshoots the 1500 x 1000 area by 100 on every side, so the edges found in the
        // picture are those of the clipping, not its own.
        ScaledBar(canvas, -100, -100, 1600, 1100);
        canvas.SetColor(Yellow);
        canvas.SetLine(LineStyle::Solid, LineThickness::Thick);
        // Drawn thick along the lowest edge, this line would spill into the bar if it were not
        // clipped; pixel (750, 999) must stay cyan.
        ScaledLine(canvas, 0, 1000, 1500, 1000);
      },
      "", path.string(), &error))
      << error;
  PngPixels png(path);
  ASSERT_TRUE(png.Ok());
  const std::uint32_t red = 0xAA0000, cyan = 0x00AAAA;
  // Drawing fills the viewport, which ends one pixel short of the right edge
  // and 5 pixels above the bar; the bar keeps its colour.
  EXPECT_EQ(png.At(0, 0), red);
  EXPECT_EQ(png.At(1498, 500), red);
  EXPECT_NE(png.At(1499, 500), red);
  EXPECT_EQ(png.At(750, 999), cyan);
  EXPECT_EQ(png.At(0, 990), cyan);
}

TEST_F(ChartExportTest, ShapesReachingFarOutDrawTheirVisiblePart) {
  const fs::path path = dir_ / "far.png";
  std::string error;
  ASSERT_TRUE(ExportChart(
      [](Canvas& canvas) {
        // 1e12 does not fit a 32-bit integer, so the corners cannot simply be narrowed to one.
        // What stays visible is everything above y = 400: (1400, 390) is red, while (10, 420)
        // keeps the blue background.
        FillQuad(canvas, -1e12L, -1e12L, 1e12L, -1e12L, 1e12L, 400, -1e12L, 400, FillPattern::Solid, Red);
        canvas.SetColor(Yellow);
        canvas.SetLine(LineStyle::Solid, LineThickness::Thick);
        ScaledLine(canvas, -1e12L, 600, 1e12L, 600);
        ScaledLine(canvas, 750, -1e15L, 750, 1e15L);
      },
      "", path.string(), &error))
      << error;
  PngPixels png(path);
  ASSERT_TRUE(png.Ok());
  const std::uint32_t red = 0xAA0000, yellow = 0xFFFF55, blue = 0x0000AA;
  EXPECT_EQ(png.At(10, 10), red);
  EXPECT_EQ(png.At(1400, 390), red);
  EXPECT_EQ(png.At(10, 420), blue);
  EXPECT_EQ(png.At(10, 599), yellow);
  EXPECT_EQ(png.At(1400, 599), yellow);
  EXPECT_EQ(png.At(749, 900), yellow);
}

TEST_F(ChartExportTest, SvgIs1500By1000) {
  const fs::path path = dir_ / "sample.svg";
  std::string error;
  ASSERT_TRUE(ExportChart(SampleChart, "Cohort study", path.string(), &error)) << error;
  const std::vector<unsigned char> bytes = ReadFile(path);
  const std::string text(bytes.begin(), bytes.end());
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(text.rfind("<?xml", 0), 0u);
  EXPECT_NE(text.find("<svg"), std::string::npos);
  // The closing quote is left out of the pattern so that a unit after the number, as in 1500pt,
  // matches too.
  EXPECT_NE(text.find("width=\"1500"), std::string::npos);
  EXPECT_NE(text.find("height=\"1000"), std::string::npos);
  EXPECT_NE(text.find("</svg>"), std::string::npos);
}

TEST_F(ChartExportTest, FailuresNameTheFileAndKeepWhatWasThere) {
  std::string error;
  EXPECT_FALSE(ExportChart(SampleChart, "", (dir_ / "chart.bmp").string(), &error));
  EXPECT_NE(error.find("chart.bmp"), std::string::npos) << error;
  EXPECT_NE(error.find(".png, .svg or .pdf"), std::string::npos) << error;

  for (const char* name : {"missing/chart.png", "missing/chart.svg", "missing/chart.pdf"}) {
    error.clear();
    EXPECT_FALSE(ExportChart(SampleChart, "", (dir_ / name).string(), &error)) << name;
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }

  // A directory stands where the picture should go: the rename fails and
  // the directory and its content stay.
  const fs::path blocked = dir_ / "blocked.png";
  // With something inside, the directory can neither be replaced by a file nor be lost unnoticed.
  fs::create_directories(blocked / "inside");
  EXPECT_FALSE(ExportChart(SampleChart, "", blocked.string(), &error));
  EXPECT_TRUE(fs::exists(blocked / "inside"));
  EXPECT_FALSE(fs::exists(blocked.string() + ".part"));

  // The reason is the system's, not a stream error.
  EXPECT_FALSE(ExportChart(SampleChart, "", (dir_ / "missing/chart.png").string(), &error));
  EXPECT_EQ(error, (dir_ / "missing/chart.png").string() + ": No such file or directory");
}

// In a folder others may write to, a link planted under the name a careless
// writer would use for its temporary file must not make the export write
// through it; a file of the user's own under that name stays too.
TEST_F(ChartExportTest, APlantedLinkIsNeverWrittenThrough) {
  const fs::path victim = dir_ / "victim";
  std::ofstream(victim) << "keep me";
  // The link's target is writable by its owner, so a write through the link would succeed and show
  // up as changed text.
  fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(victim, dir_ / "report.png.part");
  std::ofstream(dir_ / "w.svg.part") << "the user's own";
  std::string error;
  ASSERT_TRUE(ExportChart(SampleChart, "", (dir_ / "report.png").string(), &error)) << error;
  ASSERT_TRUE(ExportChart(SampleChart, "", (dir_ / "w.svg").string(), &error)) << error;
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
  std::ifstream own(dir_ / "w.svg.part");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(own), {}), "the user's own");
  EXPECT_GT(fs::file_size(dir_ / "report.png"), 1000u);
}

}  // namespace
