#pragma once
// Asking the terminal emulator for a new window size. Terminals of the xterm
// family take the window-manipulation escape "CSI 8 ; rows ; columns t";
// others ignore the request or are never sent it, and keep their size.

#include <string>

// The escape that asks for `columns` x `rows` characters.
std::string TerminalResizeEscape(int columns, int rows);

// Whether the terminal named by `term` (a TERM value) understands it.
bool TerminalTakesResizeEscape(const std::string& term);

// Sends the request to standard output when it is a terminal that takes it;
// true when it was sent. The terminal answers, if at all, with a change of
// size that the display backend notices as any other resize.
bool RequestTerminalSize(int columns, int rows);
