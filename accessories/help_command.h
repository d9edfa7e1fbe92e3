#pragma once
// The help command (F1): the help window of the program's help file, opened
// on the topic of a help context, never twice at a time.

#include <cstdint>
#include <string>

class Application;
class Interaction;
struct HelpTopic;

// True while the help window is open; a help command then does nothing.
bool HelpInUse();

// Opens the help file named by the settings and runs the help window on the
// topic of `helpCtx` until the user closes it. A help file that cannot be
// read gives the "The help file cannot be opened." error box instead.
void ShowHelp(Application& app, std::uint16_t helpCtx);

// Prints a help topic as every printout is printed (PrintText): the
// printer's initialisation string and the topic's lines with "~" and end
// marks as spaces, each ended by CR LF; `ui` is told where it went or why
// it did not.
void PrintHelpTopic(const HelpTopic& topic, Interaction& ui);
