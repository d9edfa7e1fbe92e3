// The only file of the program that includes <curses.h>.
#include "platform/terminal/ncurses_terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <clocale>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Set by the signal handlers; a byte on the pipe wakes poll().
volatile sig_atomic_t resizePending = 0;
volatile sig_atomic_t endSignal = 0;
int wakePipe[2] = {-1, -1};

// What gives the terminal back when the program cannot unwind: the modes
// it started in and the bytes that end the alternate screen, mouse
// reporting and hidden cursor, kept where a signal handler can use them.
termios startModes{};
bool haveStartModes = false;
char restoreBytes[128] = "";

void Wake() {
  if (wakePipe[1] >= 0) {
    char b = 1;
    [[maybe_unused]] ssize_t n = write(wakePipe[1], &b, 1);
  }
}

void OnWinch(int) {
  resizePending = 1;
  Wake();
}

// The signals that end a program by default and can be caught end input
// instead, so the program unwinds normally, keeps what can be kept and gives
// the terminal back in a usable state instead of dying in raw mode; it then
// exits 128 + the signal.
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2,
                                  SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ};
// Faults cannot unwind: the terminal is restored there and then, and the
// signal does what it would have done.
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void OnEnd(int signo) {
  if (endSignal == 0) endSignal = signo;
  Wake();
}

void RestoreTerminalNow() {
  [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, restoreBytes, std::strlen(restoreBytes));
  if (haveStartModes) tcsetattr(STDIN_FILENO, TCSAFLUSH, &startModes);
}

void OnFault(int signo) {
  RestoreTerminalNow();
  signal(signo, SIG_DFL);
  raise(signo);
}

// PC colour numbers (blue = 1, red = 4) to curses numbers (red = 1, blue = 4).
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Mouse: button events with motion while pressed, SGR coordinates; and
// bracketed paste, so that pasted text arrives marked, as one paste.
constexpr char kInputModesOn[] = "\x1b[?1002h\x1b[?1006h\x1b[?2004h";
constexpr char kInputModesOff[] = "\x1b[?2004l\x1b[?1006l\x1b[?1002l";

// How long an ESC waits for the rest of a sequence before it is the Esc key.
constexpr int kEscapeDelayMs = 30;
constexpr long long kDoubleClickMs = 400;

void WriteRaw(const char* s) {
  [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, s, std::strlen(s));
}

long long NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Point QuerySize() {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0)
    return {ws.ws_col, ws.ws_row};
  return {COLS, LINES};
}

// A string capability of the terminal, nullptr when it has none.
const char* Capability(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  return value && value != reinterpret_cast<char*>(-1) && *value ? value : nullptr;
}

// A capability's bytes without its padding ("$<50>"), for writing straight
// to the terminal.
std::string WithoutPadding(std::string_view capability) {
  std::string out;
  for (std::size_t i = 0; i < capability.size(); ++i) {
    if (capability[i] == '$' && i + 1 < capability.size() && capability[i + 1] == '<') {
      const std::size_t end = capability.find('>', i);
      if (end != std::string_view::npos) {
        i = end;
        continue;
      }
    }
    out += capability[i];
  }
  return out;
}

}  // namespace

bool NcursesTerminal::Usable(std::string* why) {
  auto refuse = [&](std::string text) {
    if (why) *why = std::move(text);
    return false;
  };
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    return refuse("Kestravo needs a terminal: run it in one, 80 x 24 or larger.");
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0')
    return refuse("TERM is not set: set it to the type of your terminal (for example TERM=xterm-256color).");
  // initscr() ends the program on an unknown terminal type; ask first.
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK || status <= 0)
    return refuse(std::string("The terminal type \"") + term +
                  "\" is unknown here: set TERM to a known type (xterm-256color, linux, screen) or install its "
                  "description (Debian package ncurses-term).");
  // A terminal that cannot move the cursor (TERM=dumb) cannot show a screen.
  const char* cup = tigetstr(const_cast<char*>("cup"));
  const bool addressable = cup != nullptr && cup != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);  // initscr() sets the terminal up again
  if (!addressable)
    return refuse(std::string("The terminal \"") + term +
                  "\" cannot place the cursor: Kestravo needs a full-screen terminal (xterm, the Linux console, "
                  "tmux, screen).");
  return true;
}

NcursesTerminal::NcursesTerminal() {
  // The locale's character set is the terminal's: curses converts what it
  // writes to it, and the decoder reads what is typed in it. The locale is
  // for the characters only: numbers are written and read with a point by
  // the C library, and the program's own formatter puts in the mark of the
  // interface language.
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  const CharacterSet characters(nl_langinfo(CODESET));
  if (characters.IsOneByte()) decoder_.SetUpperHalf(characters.UpperHalf());
  haveStartModes = tcgetattr(STDIN_FILENO, &startModes) == 0;
  if (pipe(wakePipe) == 0) {
    fcntl(wakePipe[0], F_SETFL, O_NONBLOCK);
    fcntl(wakePipe[1], F_SETFL, O_NONBLOCK);
  }
  initscr();
  Start();
  if (has_colors()) {
    start_color();
    sixteenColours_ = COLORS >= 16;
    int colours = sixteenColours_ ? 16 : 8;
    extendedPairs_ = COLOR_PAIRS > colours * colours;
    for (int bg = 0; bg < colours; ++bg)
      for (int fg = 0; fg < colours; ++fg) {
        int pair = bg * colours + fg + (extendedPairs_ ? 1 : 0);
        if (pair == 0 || pair >= COLOR_PAIRS) continue;
        int cf = kCursesColour[fg & 7] + (fg & 8);
        int cb = kCursesColour[bg & 7] + (bg & 8);
        init_extended_pair(pair, cf, cb);
      }
  }
  struct sigaction sa{};
  sa.sa_handler = OnWinch;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGWINCH, &sa, nullptr);
  sa.sa_handler = OnEnd;
  for (int signo : kEndingSignals) sigaction(signo, &sa, nullptr);
  const char* term = std::getenv("TERM");
  SetGlyphs(GlyphTable(characters, term ? term : "", Capability("acsc") != nullptr));
  // The end of the alternate screen as this terminal writes it, then the
  // mouse, the cursor and the colours back to normal. A terminal without an
  // alternate screen is cleared instead, the cursor at its top.
  const char* rmcup = Capability("rmcup");
  const char* clearScreen = Capability("clear");
  if (!rmcup && clearScreen) clearBytes_ = WithoutPadding(clearScreen);
  std::string restore = std::string(kInputModesOff) + "\x1b[?25h\x1b[0m";
  restore += rmcup ? std::string(rmcup) + "\r\n" : clearBytes_;
  if (restore.size() < sizeof restoreBytes) std::memcpy(restoreBytes, restore.c_str(), restore.size() + 1);
  sa.sa_handler = OnFault;
  sa.sa_flags = SA_RESETHAND;
  for (int signo : kFaultSignals) sigaction(signo, &sa, nullptr);
  size_ = QuerySize();
  resize_term(size_.y, size_.x);
}

NcursesTerminal::~NcursesTerminal() {
  Stop();
  endwin();
  // endwin leaves the last screen on a terminal without an alternate one,
  // the cursor on its bottom row.
  WriteRaw(clearBytes_.c_str());
  signal(SIGWINCH, SIG_DFL);
  for (int signo : kEndingSignals) signal(signo, SIG_DFL);
  for (int signo : kFaultSignals) signal(signo, SIG_DFL);
  restoreBytes[0] = '\0';
  for (int& fd : wakePipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

void NcursesTerminal::Start() {
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // keys are decoded from the raw bytes
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  refresh();
  WriteRaw(kInputModesOn);
}

void NcursesTerminal::Stop() {
  WriteRaw(kInputModesOff);
  curs_set(1);
  lastCursorMode_ = -1;
}

int NcursesTerminal::EndSignal() const { return endSignal; }

void NcursesTerminal::Suspend() {
  Stop();
  def_prog_mode();
  endwin();
  WriteRaw(clearBytes_.c_str());
}

void NcursesTerminal::Resume() {
  reset_prog_mode();
  Start();
  clearok(stdscr, TRUE);
  size_ = QuerySize();
  resize_term(size_.y, size_.x);
  Terminal::Resume();
}

void NcursesTerminal::Bell() { beep(); }

void NcursesTerminal::WriteCells(int x, int y, const ScreenCell* cells, int count) {
  int colours = sixteenColours_ ? 16 : 8;
  for (int i = 0; i < count; ++i) {
    int fg = cells[i].attr & 0x0F;
    int bg = (cells[i].attr >> 4) & 0x0F;
    attr_t extra = A_NORMAL;
    if (!sixteenColours_) {
      if (fg & 8) extra |= A_BOLD;
      fg &= 7;
      bg &= 7;
    }
    int pair = bg * colours + fg + (extendedPairs_ ? 1 : 0);
    if (pair >= COLOR_PAIRS) pair = 0;
    if (!has_colors()) {
      pair = 0;
      if (bg > fg) extra |= A_REVERSE;
    }
    wchar_t text[2] = {static_cast<wchar_t>(cells[i].ch < 0x20 ? U' ' : cells[i].ch), 0};
    // A frame or shade the character set lacks, from the line-drawing set.
    if (const char letter = Glyphs().LineDrawingLetter(cells[i].ch)) {
      text[0] = static_cast<wchar_t>(letter);
      extra |= A_ALTCHARSET;
    }
    cchar_t cc;
    setcchar(&cc, text, extra, 0, &pair);
    mvadd_wch(y, x + i, &cc);
  }
}

bool NcursesTerminal::HasColours() const { return has_colors(); }

void NcursesTerminal::PlaceCursor(Point p, CursorShape shape) {
  int mode = shape == CursorShape::kHidden ? 0 : shape == CursorShape::kUnderline ? 1 : 2;
  if (p.x < 0 || p.y < 0 || p.x >= size_.x || p.y >= size_.y) mode = 0;
  if (mode != lastCursorMode_) {
    curs_set(mode);
    lastCursorMode_ = mode;
  }
  if (mode != 0) move(p.y, p.x);
}

void NcursesTerminal::Update() { refresh(); }

void NcursesTerminal::NoteClick(Event& ev) {
  if (ev.what != evMouseDown) return;
  long long now = NowMs();
  ev.mouse.doubleClick = ev.mouse.where == lastClickAt_ && now - lastClickMs_ <= kDoubleClickMs;
  lastClickAt_ = ev.mouse.doubleClick ? Point{-1, -1} : ev.mouse.where;
  lastClickMs_ = now;
}

void NcursesTerminal::ReadInput(int timeoutMs) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
  int wait = decoder_.Pending() ? kEscapeDelayMs : timeoutMs;
  int n = poll(fds, wakePipe[0] >= 0 ? 2 : 1, wait);
  if (n < 0) return;  // interrupted by a signal
  if (fds[1].revents & POLLIN) {
    char sink[64];
    while (read(wakePipe[0], sink, sizeof sink) > 0) {
    }
  }
  std::vector<Event> got;
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    // Large reads: a paste of megabytes arrives in a few thousand of them.
    static char buf[1 << 16];
    ssize_t len = read(STDIN_FILENO, buf, sizeof buf);
    if (len <= 0) {
      closed_ = true;
      return;
    }
    decoder_.Feed(std::string_view(buf, static_cast<std::size_t>(len)), got);
  } else if (n == 0 && decoder_.Pending()) {
    decoder_.Flush(got);
  }
  for (Event& e : got) {
    BellIfUnreadable(e);
    NoteClick(e);
    queue_.push_back(e);
  }
}

PollResult NcursesTerminal::Poll(Event& ev, int timeoutMs) {
  const bool forever = timeoutMs < 0;
  auto deadline = NowMs() + (forever ? 0 : timeoutMs);
  for (;;) {
    if (resizePending) {
      resizePending = 0;
      Point s = QuerySize();
      if (!(s == size_)) {
        size_ = s;
        // resize_term, not resizeterm: we repaint everything ourselves.
        resize_term(size_.y, size_.x);
        clearok(stdscr, TRUE);
        Invalidate();
        return PollResult::kResized;
      }
    }
    if (queueHead_ < queue_.size()) {
      ev = queue_[queueHead_++];
      if (queueHead_ == queue_.size()) {
        queue_.clear();
        queueHead_ = 0;
      }
      return PollResult::kEvent;
    }
    if (endSignal) closed_ = true;
    if (closed_) return PollResult::kClosed;
    long long left = deadline - NowMs();
    if (left < 0) left = 0;
    bool pending = decoder_.Pending();
    // Waiting for ever sleeps in poll() until a byte, or a signal's byte on
    // the wake pipe (a resize, a signal that ends the program), arrives.
    ReadInput(forever ? -1 : static_cast<int>(left));
    if (!forever && queueHead_ == queue_.size() && !resizePending && !closed_ && !pending &&
        !decoder_.Pending() && NowMs() >= deadline)
      return PollResult::kTimeout;
  }
}
