#pragma once
// The terminal backend for real terminals, on ncursesw: output in the
// locale's character set through the GlyphTable of the terminal's kind (the
// line-drawing set where the set lacks the frames), with the 16 classic
// colours (or 8 colours and bold on smaller terminals), input read as raw
// bytes in the same set and decoded by InputDecoder (keys with Shift, Ctrl
// and Alt as far as the terminal reports them, SGR mouse with drag; a bell
// for a byte that is no character), SIGWINCH turned into kResized, and
// suspend/resume for running a shell. A terminal without an alternate screen
// is cleared when the program ends, so that no screen is left under the
// shell's prompt.

#include <memory>
#include <string>
#include <vector>

#include "platform/terminal/input_decoder.h"
#include "platform/terminal/terminal.h"

class NcursesTerminal : public Terminal {
 public:
  // Takes over the terminal on standard input and output.
  NcursesTerminal();
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  // False, with *why saying in plain words what is needed, when standard
  // input or output is not a terminal, TERM is unset or unknown, or the
  // terminal cannot place the cursor (TERM=dumb).
  static bool Usable(std::string* why);

  // The signal that ended input (SIGTERM, SIGHUP, SIGINT...), 0 while none
  // did: the program then unwinds, keeps unsaved text and exits 128 + it.
  int EndSignal() const;

  Point Size() const override { return size_; }
  PollResult Poll(Event& ev, int timeoutMs) override;
  void Suspend() override;
  void Resume() override;
  void Bell() override;
  bool HasColours() const override;

 protected:
  void WriteCells(int x, int y, const ScreenCell* cells, int count) override;
  void PlaceCursor(Point p, CursorShape shape) override;
  void Update() override;

 private:
  void Start();
  void Stop();
  void ReadInput(int timeoutMs);
  void NoteClick(Event& ev);

  Point size_;
  InputDecoder decoder_;
  std::vector<Event> queue_;
  std::size_t queueHead_ = 0;
  bool closed_ = false;
  bool extendedPairs_ = false;
  bool sixteenColours_ = false;
  int lastCursorMode_ = -1;
  // What clears the screen at the end: the terminal's "clear" where it has
  // no alternate screen, else nothing.
  std::string clearBytes_;
  // Double-click detection.
  long long lastClickMs_ = 0;
  Point lastClickAt_{-1, -1};
};
