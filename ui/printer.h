#pragma once
// Printing a report. The ports "LPT1" to "LPT3" hand the text to the
// system's print spooler (lp); a port text holding a "/" names a file that
// printouts are appended to. The initialisation string of the settings goes
// before each printout, its "\NNN" escapes decoded.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/interaction.h"

// Printer status codes, as a sum of flags.
enum PrinterStatusFlag : std::uint8_t {
  psNotBusy = 1,
  psSelected = 2,
  psNoError = 4,
  psOutOfPaper = 8,
  psReady = psNotBusy | psSelected | psNoError,  // 7
};

// True when `port` (a PrinterPort text) names a file: it holds a "/".
bool IsFilePort(std::string_view port);

// The status of the printer at `port` (a PrinterPort text): ready (7) for
// LPT1..LPT3 when the spooler is found on PATH and for a file that can be
// appended to; 0 when there is no spooler or the port is unknown; 5 (not
// selected) for a file that cannot be written.
std::uint8_t PrinterStatus(std::string_view port);

// True when the printer of the current settings is ready; otherwise shows
// the matching message, with the port's name, in an error box and returns
// false.
bool CheckPrinter(Interaction& ui);

// `s` with every backslash and the three characters after it replaced by
// the byte of that decimal code (StrToInt of the three, so a bad code beeps
// and gives byte 0; codes past 255 keep their low byte). A backslash with
// fewer than three characters after it takes what there is.
std::string DecodePrinterEscapes(std::string_view s);

// Sends `s`, escapes decoded, to the printer of the current settings as one
// job. False with *error set when the port refused it.
bool SendPrinterString(std::string_view s, std::string* error);

// Prints a report: checks the printer, then sends the initialisation string
// and `text` (line ends made CR LF) as one job, and says where it went (the
// file it was appended to, or the spooler). A failure is shown in an error
// box; returns whether the text was printed.
bool PrintText(std::string_view text, Interaction& ui);
