#pragma once
// The contract between the program and its cairo module: cairo and the
// libraries behind it (fontconfig, freetype, png, X11) are loaded only when
// a picture is first written to a file, from the module kCairoModuleFile,
// whose one entry point kCairoModuleEntry has the type WriteImageEntry.

#include <functional>
#include <string>

#include "platform/canvas/canvas.h"
#include "platform/canvas/image_file.h"

inline constexpr char kCairoModuleFile[] = "kestravo-cairo.so";
inline constexpr char kCairoModuleEntry[] = "KestravoWriteImage";

// Draws the picture and writes it as `spec` says to the open descriptor `fd`
// (the program's temporary file, which it renames once complete); false
// with *error set to cairo's reason.
using WriteImageEntry = bool (*)(int fd, const ImageSpec& spec, const std::function<void(Canvas&)>& draw,
                                 std::string* error);
