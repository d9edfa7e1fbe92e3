#include "platform/canvas/image_file.h"

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <mutex>
#include <string>
#include <vector>

#include "platform/canvas/cairo_module.h"
#include "platform/os/atomic_file.h"
#include "platform/os/program_module.h"

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The cairo module's entry point, loaded on the first call: from the
// program's own directory (a build tree), then from the library directory
// beside it (an installation moved under another root), then from the one
// the program was installed with. On failure, *why lists what was tried.
WriteImageEntry CairoModule(std::string* why) {
  static std::once_flag once;
  static WriteImageEntry entry = nullptr;
  static std::string failure;
  std::call_once(once, [] {
    entry = reinterpret_cast<WriteImageEntry>(ProgramModuleEntry(
        kCairoModuleFile, kCairoModuleEntry,
        "cannot load the PNG, SVG and PDF writer " + std::string(kCairoModuleFile) + ":", &failure));
  });
  if (!entry && why) *why = failure;
  return entry;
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
  if (endsWith(".pdf")) return ImageFormat::Pdf;
  return std::nullopt;
}


bool WriteImageFile(const std::string& path, const ImageSpec& spec, const std::function<void(Canvas&)>& draw,
                    std::string* error) {
  const CanvasPoint size = CanvasSizeOf(spec);
  if (size.x < 1 || size.y < 1 || !(spec.textScale > 0)) {
    if (error) *error = path + ": empty picture";
    return false;
  }
  std::string why;
  WriteImageEntry write = CairoModule(&why);
  if (!write) {
    if (error) *error = path + ": " + why;
    return false;
  }
  // Written to a temporary file made beside the target (never through a
  // link planted under a guessable name) and renamed when complete, so a
  // failure never leaves half a file nor destroys an older one.
  AtomicFile file;
  if (!file.Open(path)) {
    if (error) *error = file.Error();
    return false;
  }
  errno = 0;
  if (!write(file.Descriptor(), spec, draw, &why)) {
    if (error) *error = path + ": " + why;
    return false;
  }
  if (!file.Commit()) {
    if (error) *error = file.Error();
    return false;
  }
  return true;
}
