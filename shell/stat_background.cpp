/*
 * Paints the desktop by drawing the banner picture into an off-screen grid, then copying it cell
 * by cell.
 */
#include "shell/stat_background.h"

#include "shell/banner.h"

void TStatBackground::Draw(DrawContext& dc) {
  CellGrid picture(size_.x, size_.y);
  DrawBackground(picture, GetColor(1));
  for (int y = 0; y < size_.y; ++y)
    for (int x = 0; x < size_.x; ++x) {
      const ScreenCell& cell = picture.at(x, y);
      dc.Put(x, y, cell.ch, cell.attr);
    }
}
