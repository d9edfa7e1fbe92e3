/*
 * Picks the picture format from the path, refusing an unknown extension before anything is drawn,
 * then lets WriteImageFile run the drawing at the fixed export size and passes its result on.
 */
#include "graphics/chart_export.h"

#include "platform/canvas/image_file.h"

bool ExportChart(const ChartDrawing& drawing, const std::string& barText, const std::string& path,
                 std::string* error) {
  const std::optional<ImageFormat> format = ImageFormatOf(path);
  if (!format) {
    if (error) *error = path + ": the file name must end in .png or .svg";
    return false;
  }
  return WriteImageFile(path, *format, kExportWidth, kExportHeight,
                        [&](Canvas& canvas) {
                          BeginChart(canvas, barText);
                          // An empty drawing still yields the framed chart background.
                          if (drawing) drawing(canvas);
                        },
                        error);
}
