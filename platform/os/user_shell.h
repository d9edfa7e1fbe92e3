#pragma once
// Running the user's command interpreter while the program waits.

// Runs $SHELL (or /bin/sh when it is unset or empty) with no arguments,
// on the terminal as it is, and waits for it to end. The caller puts the
// terminal back into normal mode first and restores its screen afterwards.
// Returns the shell's exit status (128 + the signal when one ended it), or
// -1 when it could not be started.
int RunUserShell();
