// The cairo module's entry point: the picture drawn on a cairo surface and
// written to a PNG or SVG file.

#include <cairo-svg.h>
#include <cairo.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/canvas/cairo_canvas.h"
#include "platform/canvas/cairo_module.h"

namespace {

// Cairo's stream writer: every byte to the descriptor, or a write error.
cairo_status_t WriteToDescriptor(void* closure, const unsigned char* data, unsigned int length) {
  const int fd = *static_cast<const int*>(closure);
  while (length > 0) {
    const ssize_t n = write(fd, data, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += n;
    length -= static_cast<unsigned int>(n);
  }
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool KestravoWriteImage(
    int fd, ImageFormat format, int width, int height, const std::function<void(Canvas&)>& draw,
    std::string* error) {
  cairo_surface_t* surface = format == ImageFormat::Png
                                 ? cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)
                                 : cairo_svg_surface_create_for_stream(WriteToDescriptor, &fd, width, height);
  cairo_status_t status = cairo_surface_status(surface);
  if (status == CAIRO_STATUS_SUCCESS) {
    CairoCanvas canvas(surface, width, height);
    draw(canvas);
    status = canvas.Status();
  }
  if (status == CAIRO_STATUS_SUCCESS && format == ImageFormat::Png)
    status = cairo_surface_write_to_png_stream(surface, WriteToDescriptor, &fd);
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    if (error) *error = status == CAIRO_STATUS_WRITE_ERROR && errno != 0 ? std::strerror(errno)
                                                                         : cairo_status_to_string(status);
    return false;
  }
  return true;
}

// Asserts that the entry point has the type the program calls it with.
[[maybe_unused]] static constexpr WriteImageEntry kEntryHasItsType = &KestravoWriteImage;
