/*
 * Paints the desktop background from back to front: the shade fill, then the staircase, then the
 * framed banner with its shadow and letters, each layer overwriting what lies below. Cells go
 * through one painter that holds the grid and a single attribute and does the clipping, so the
 * drawing code can compute positions without asking whether they fit.
 */
#include "shell/banner.h"

#include <string_view>

namespace {

constexpr int kLetterWidth = 5;
constexpr int kLetterHeight = 7;
constexpr int kLetterGap = 2;  // leaves room for a letter's "▌" shade

// K E S T R A V O, 5 x 7 each; "#" is a stroke.
constexpr std::string_view kLetters[8][kLetterHeight] = {
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"},
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},
    {".####", "#....", "#....", ".###.", "....#", "....#", "####."},
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},
    {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."},
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
};

class Painter {
 public:
  Painter(CellGrid& grid, std::uint8_t attr) : grid_(grid), attr_(attr) {}
  void Put(int x, int y, char32_t ch) {
    // On a desktop narrower than the banner the left position is negative (width 58 gives -2);
    // such cells are dropped here, not written outside the grid.
    if (x >= 0 && y >= 0 && x < grid_.width && y < grid_.height) grid_.at(x, y) = {ch, attr_};
  }

 private:
  CellGrid& grid_;
  std::uint8_t attr_;
};

bool Stroke(int letter, int row, int col) {
  // The column test has to come first: DrawLetters asks for columns -1 and 5, which lie outside
  // the pattern.
  return col >= 0 && col < kLetterWidth && kLetters[letter][row][static_cast<std::size_t>(col)] == '#';
}

void DrawLetters(Painter& p, int left, int top) {
  for (int letter = 0; letter < 8; ++letter) {
    int x0 = left + letter * (kLetterWidth + kLetterGap);
    for (int row = 0; row < kLetterHeight; ++row)
      for (int col = 0; col <= kLetterWidth; ++col) {
        // The shade falls right of a stroke that no other stroke follows: "#...#" gets strokes in
        // columns 0 and 4, shades in 1 and 5.
        if (Stroke(letter, row, col)) p.Put(x0 + col, top + row, U'▒');
        else if (Stroke(letter, row, col - 1)) p.Put(x0 + col, top + row, U'▌');
      }
  }
}

// The frame takes kBannerWidth - 1 by kBannerHeight - 1 cells; its shadow
// the last column and row.
void DrawBanner(Painter& p, int left, int top) {
  const int right = left + kBannerWidth - 2, bottom = top + kBannerHeight - 2;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      bool edge_x = x == left || x == right, edge_y = y == top || y == bottom;
      char32_t ch = U' ';
      if (edge_x && edge_y) ch = y == top ? (x == left ? U'╔' : U'╗') : (x == left ? U'╚' : U'╝');
      else if (edge_y) ch = U'═';
      else if (edge_x) ch = U'║';
      p.Put(x, y, ch);
    }
  for (int y = top + 1; y <= bottom + 1; ++y) p.Put(right + 1, y, U'█');
  for (int x = left + 1; x <= right; ++x) p.Put(x, bottom + 1, U'█');

  // The final 1 is the last letter's shade: 40 + 14 + 1 = 55. Centred in 59 by 10 inner cells, the
  // letters start at left + 3, top + 2.
  const int text_width = 8 * kLetterWidth + 7 * kLetterGap + 1;
  const int inner_width = kBannerWidth - 3, inner_height = kBannerHeight - 3;
  DrawLetters(p, left + 1 + (inner_width - text_width) / 2, top + 1 + (inner_height - kLetterHeight) / 2);
}

}  // namespace

void DrawBackground(CellGrid& grid, std::uint8_t attr) {
  Painter p(grid, attr);
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x) p.Put(x, y, U'▓');

  // The staircase: 2, 4, 6 and 8 cells, ending 8 columns from the right edge.
  for (int step = 0; step < 4; ++step) {
    // Each step reaches one column further both ways: at width 80 the first covers columns 68 to
    // 69, the last 65 to 72.
    int y = grid.height - 4 + step, x0 = grid.width - 12 - step;
    for (int i = 0; i < 2 * (step + 1); ++i) p.Put(x0 + i, y, U'▌');
  }
  DrawBanner(p, BannerLeft(grid.width), BannerTop(grid.height));
}

int BannerLeft(int width) { return (width - kBannerWidth) / 2; }

int BannerTop(int height) { return height / 2 - 6; }
