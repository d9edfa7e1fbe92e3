// The cairo module's entry point: the picture drawn on a cairo surface (PNG,
// PDF) or on the SVG canvas, and written to the file.

#include <cairo-pdf.h>
#include <cairo.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/canvas/cairo_canvas.h"
#include "platform/canvas/cairo_module.h"
#include "platform/canvas/svg_canvas.h"

namespace {

// Cairo's stream writer: every byte to the descriptor, or a write error.
cairo_status_t WriteToDescriptor(void* closure, const unsigned char* data, unsigned int length) {
  const int fd = *static_cast<const int*>(closure);
  while (length > 0) {
    // A write may take fewer bytes than asked; the loop goes on with the rest, and an interrupted
    // call is simply repeated.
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

// For a write error, errno names the cause better than cairo's general message. A null `error` is
// allowed and drops the text.
bool Failed(cairo_status_t status, std::string* error) {
  if (status == CAIRO_STATUS_SUCCESS) return false;
  if (error) *error = status == CAIRO_STATUS_WRITE_ERROR && errno != 0 ? std::strerror(errno)
                                                                     : cairo_status_to_string(status);
  return true;
}

bool WriteSvg(int fd, const ImageSpec& spec, const std::function<void(Canvas&)>& draw, std::string* error) {
  const CanvasPoint size = CanvasSizeOf(spec);
  SvgCanvas canvas(size.x, size.y, spec.width, spec.height, spec.textScale);
  draw(canvas);
  const std::string document = canvas.Document();
  // The document is complete in memory by now and goes out through the same writer that cairo's
  // streams use.
  return !Failed(WriteToDescriptor(&fd, reinterpret_cast<const unsigned char*>(document.data()),
                                   static_cast<unsigned int>(document.size())),
                 error);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool KestravoWriteImage(
    int fd, const ImageSpec& spec, const std::function<void(Canvas&)>& draw, std::string* error) {
  if (spec.format == ImageFormat::Svg) return WriteSvg(fd, spec, draw, error);
  const CanvasPoint size = CanvasSizeOf(spec);
  const bool pdf = spec.format == ImageFormat::Pdf;
  // The PDF surface takes its page size from the spec, the image its size in pixels. Cairo keeps
  // the address of `fd`, which as a parameter outlives the surface.
  cairo_surface_t* surface = pdf ? cairo_pdf_surface_create_for_stream(WriteToDescriptor, &fd, spec.width, spec.height)
                                 : cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y);
  // A failed creation yields a surface in an error state, not a null pointer, so the status
  // decides whether to draw.
  cairo_status_t status = cairo_surface_status(surface);
  if (status == CAIRO_STATUS_SUCCESS) {
    // The inner scope destroys the canvas, and with it the cairo context, before the surface is
    // written out and finished.
    CairoCanvas canvas(surface, size.x, size.y, spec.textScale, pdf ? kPointsPerInch / kPdfDotsPerInch : 1.0);
    draw(canvas);
    status = canvas.Status();
  }
  if (status == CAIRO_STATUS_SUCCESS && !pdf) status = cairo_surface_write_to_png_stream(surface, WriteToDescriptor, &fd);
  cairo_surface_finish(surface);
  // Finishing a PDF can still write output and fail, so the status is read again, but an earlier
  // error is kept.
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  return !Failed(status, error);
}

// Asserts that the entry point has the type the program calls it with.
[[maybe_unused]] static constexpr WriteImageEntry kEntryHasItsType = &KestravoWriteImage;
