#pragma once
// Modal message boxes. The option word (platform/message_box_option.h)
// chooses the title (warning, error, information, confirmation) and the
// buttons (Yes, No, OK, Cancel, in that order), 13 x 2 each, two columns
// apart, centred on the third row from the bottom; the first button has
// the focus. A leading character 3 ("\x03") centres a line of the message.
// Titles and button labels come from the framework text hook. The message
// is wrapped at word boundaries (a word longer than a line, such as a path,
// is broken) and never cut: a box too small for it grows, taller first,
// then as wide as the desktop, up to the whole desktop.

#include <cstdint>
#include <string_view>

#include "platform/message_box_option.h"
#include "platform/views/rect.h"

// A 50 x 9 box centred on the desktop. Returns the command of the button
// chosen (cmYes, cmNo, cmOK, cmCancel), cmCancel when the box is closed
// otherwise or when there is no application to show it.
std::uint16_t MessageBox(std::string_view msg, std::uint16_t options);
// The same in `bounds` (desktop coordinates), grown around their centre
// when the message needs more room.
std::uint16_t MessageBoxRect(const Rect& bounds, std::string_view msg, std::uint16_t options);
