/*
 * Turns a chart drawing into a picture file: the path's extension picks the format, ChartImageSpec
 * picks the size and text scale, and WriteImageFile writes the result. ExportChart frames the
 * drawing with ScreenPicture first and passes 0 x 0, which stands for the default size.
 */
#include "graphics/chart_export.h"

ImageSpec ChartImageSpec(ImageFormat format, ChartStyle style, double width, double height) {
  ImageSpec spec;
  spec.format = format;
  spec.textScale = style == ChartStyle::Report ? kReportTextScale : 1.0;
  // One side alone is not enough: 600 x 0 gives the default size for both.
  if (width > 0 && height > 0) {
    spec.width = width;
    spec.height = height;
  } else if (format == ImageFormat::Pdf) {
    spec.width = kPdfWidthInches * kPointsPerInch;
    spec.height = kPdfHeightInches * kPointsPerInch;
  } else {
    spec.width = kExportWidth;
    spec.height = kExportHeight;
  }
  return spec;
}

bool ExportPicture(const ChartDrawing& picture, ChartStyle style, const std::string& path, double width,
                   double height, std::string* error) {
  const std::optional<ImageFormat> format = ImageFormatOf(path);
  if (!format) {
    if (error) *error = path + ": the file name must end in .png, .svg or .pdf";
    return false;
  }
  return WriteImageFile(path, ChartImageSpec(*format, style, width, height), picture, error);
}

ChartDrawing ScreenPicture(const ChartDrawing& drawing, const std::string& barText) {
  // Both captures are copies, so the returned drawing can outlive the arguments.
  return [drawing, barText](Canvas& canvas) {
    BeginChart(canvas, barText);
    if (drawing) drawing(canvas);
  };
}

bool ExportChart(const ChartDrawing& drawing, const std::string& barText, const std::string& path,
                 std::string* error) {
  return ExportPicture(ScreenPicture(drawing, barText), ChartStyle::Screen, path, 0, 0, error);
}
