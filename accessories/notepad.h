#pragma once
// The notepad commands of the application: finding or opening the notepad
// (for reports and the notepad command 1089), the hidden clipboard notepad
// set up at start-up, and opening a text file (command 1040, F2).

#include <string>

class Desktop;
class TNoteWindow;

// The notepad window on `desktop`. A notepad that answers cmFindNotepad (any
// notepad but the hidden clipboard) is selected and returned, and
// `fileName` is ignored. Otherwise a new one is made in the lower part of
// the desktop, on `fileName` (empty: untitled), hidden unless `visible`;
// nullptr when that file cannot be read (the error was shown).
TNoteWindow* OpenNotepad(Desktop& desktop, const std::string& fileName, bool visible);

// A new notepad window in the lower part of the desktop, untitled, shown
// when `visible` (a text kept from an ended session opens in one).
TNoteWindow* OpenNewNotepad(Desktop& desktop, bool visible);

// Opens the hidden notepad that serves as the clipboard of every editor,
// with undo switched off. Called once at start-up.
TNoteWindow* InitClipboard(Desktop& desktop);

// Command 1089: shows the notepad, opening an untitled one if none is open.
void ShowNotepad(Desktop& desktop);

// Command 1040: asks for a file with the open-file dialog and shows it in a
// visible notepad window; a file that a notepad already shows is brought
// forward rather than read again.
void OpenTextFile(Desktop& desktop);

// Opens `path` as OpenTextFile does after its dialog.
TNoteWindow* OpenTextFileNamed(Desktop& desktop, const std::string& path);

// Appends report text at the notepad's cursor, opening the notepad first
// when none is open (the analysis windows' copy to notepad). CR LF line ends
// are taken as line ends.
void CopyToNotepad(Desktop& desktop, const std::string& text);
