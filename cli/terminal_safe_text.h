#pragma once
// What the runner may write to a terminal or a file: valid UTF-8 with no
// control characters but line feeds and tabs. A language file or a typed
// value is outside input: an escape sequence in it must not set a window
// title or clear the screen, and invalid UTF-8 must not make the JSON
// unparseable. Invalid bytes become U+FFFD; C0 and C1 controls (and DEL) are
// dropped.

#include <string>
#include <string_view>

std::string TerminalSafeText(std::string_view text);
// The same, appended to `out`.
void AppendTerminalSafeText(std::string& out, std::string_view text);
// How many bytes at the end of `text` begin a UTF-8 sequence that the text
// cuts short (0 to 3): what a stream holds back until the rest comes.
std::size_t CutSequenceLength(std::string_view text);
