#pragma once
// Notepad text kept when the program is ended by a signal (a closed
// terminal, a dropped connection, kill): every ending writes a file of its
// own, named with the time and the process id, so two sessions ended
// together both keep theirs and a text kept earlier is never written over.
// The next start offers each kept file in turn: open it in a notepad, keep
// it for a later start, or discard it.

#include <string>
#include <vector>

class Desktop;

// A place where kept text can go: a directory ending in "/" and the start
// of the file names the program gives its kept files there.
struct KeptTextPlace {
  std::string directory;
  std::string prefix;
  bool makeDirectory = false;  // created when missing (the program's own)
};

// In the order tried: the program's state directory (StateDirectory(),
// names "notepad-..."), then the home directory and the temporary
// directory ($TMPDIR or /tmp), there with names "kestravo-notepad-...".
// Places without a directory ($HOME unset) are left out.
std::vector<KeptTextPlace> KeptTextPlaces();

// What became of the text at the end of a session.
struct KeepOutcome {
  bool nothingToKeep = true;
  std::string path;  // the file written; empty when no place took the text
  struct Failure {
    std::string directory;
    std::string reason;  // the system's reason
  };
  std::vector<Failure> failures;  // the places that refused it, in order
};

// Writes `text` to the first place that takes it, as a new file (mode 0600,
// never through a link) named prefix + "-" + `stamp` + ".txt". An empty
// `text` keeps nothing.
KeepOutcome KeepText(const std::string& text, const std::vector<KeptTextPlace>& places, const std::string& stamp);

// The name part of a file kept now by this process: local date and time
// and the process id, "20270104-051230-4242", so names sort by time.
std::string KeptTextStamp();

// The text of every notepad on `desktop` with unsaved changes (the
// clipboard left out), each under a line naming its file; empty when all
// are saved.
std::string UnsavedNotepadText(Desktop& desktop);

// What to say on standard error once the terminal is given back: where
// the text was kept, or why a place refused it and where it went instead;
// empty when there was nothing to keep. One line per fact, each ending "\n".
std::string KeepOutcomeText(const KeepOutcome& outcome);

// The kept files found in `places`: regular files (never links) of this
// user whose names are the place's prefix followed by anything and ".txt",
// oldest first within each place.
std::vector<std::string> KeptTextFiles(const std::vector<KeptTextPlace>& places);

// At start: offers each file of KeptTextFiles(places) in a box with three
// buttons. Open shows the text in a new untitled notepad and removes the
// file; Later (also Esc) leaves it for the next start; Discard removes it
// once the user has confirmed.
void OfferKeptNotepads(Desktop& desktop, const std::vector<KeptTextPlace>& places);
