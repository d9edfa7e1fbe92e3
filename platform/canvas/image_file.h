#pragma once
// Drawing a picture straight into a PNG or SVG file.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas/canvas.h"

enum class ImageFormat { Png, Svg };

// The format named by the extension of `path`: ".png" or ".svg", in any
// case; none for any other.
std::optional<ImageFormat> ImageFormatOf(std::string_view path);

// Draws a width x height colour picture with `draw` and writes it to `path`
// (replacing any file there). On failure returns false with the reason in
// *error (when given) and leaves no partial file behind.
bool WriteImageFile(const std::string& path, ImageFormat format, int width, int height,
                    const std::function<void(Canvas&)>& draw, std::string* error);
