// The cairo module's entry point: the picture drawn on a cairo surface and
// written to a PNG or SVG file.

#include <cairo-svg.h>
#include <cairo.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/canvas/cairo_canvas.h"
#include "platform/canvas/cairo_module.h"

namespace {

bool Fail(const std::string& path, const std::string& why, std::string* error) {
  if (error) *error = path + ": " + why;
  return false;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool KestravoWriteImageFile(
    const std::string& path, ImageFormat format, int width, int height, const std::function<void(Canvas&)>& draw,
    std::string* error) {
  // Written beside the target and renamed when complete, so a failure never
  // leaves half a file nor destroys an older one.
  const std::string part = path + ".part";
  cairo_surface_t* surface = format == ImageFormat::Png
                                 ? cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)
                                 : cairo_svg_surface_create(part.c_str(), width, height);
  cairo_status_t status = cairo_surface_status(surface);
  if (status == CAIRO_STATUS_SUCCESS) {
    CairoCanvas canvas(surface, width, height);
    draw(canvas);
    status = canvas.Status();
  }
  if (status == CAIRO_STATUS_SUCCESS && format == ImageFormat::Png)
    status = cairo_surface_write_to_png(surface, part.c_str());
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::remove(part.c_str());
    return Fail(path, cairo_status_to_string(status), error);
  }
  if (std::rename(part.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    std::remove(part.c_str());
    return Fail(path, why, error);
  }
  return true;
}

// Asserts that the entry point has the type the program calls it with.
[[maybe_unused]] static constexpr WriteImageEntry kEntryHasItsType = &KestravoWriteImageFile;
