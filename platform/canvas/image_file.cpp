#include "platform/canvas/image_file.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/canvas/cairo_canvas.h"

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool Fail(const std::string& path, const std::string& why, std::string* error) {
  if (error) *error = path + ": " + why;
  return false;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig, behind cairo's text, keeps the font configuration it loads for
// the life of the process; the leak checker is told not to report it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

std::optional<ImageFormat> ImageFormatOf(std::string_view path) {
  const std::string name = Lower(path);
  auto endsWith = [&](std::string_view ext) {
    return name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
  };
  if (endsWith(".png")) return ImageFormat::Png;
  if (endsWith(".svg")) return ImageFormat::Svg;
  return std::nullopt;
}

bool WriteImageFile(const std::string& path, ImageFormat format, int width, int height,
                    const std::function<void(Canvas&)>& draw, std::string* error) {
  if (width < 1 || height < 1) return Fail(path, "empty picture", error);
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
