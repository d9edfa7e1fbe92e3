#include "shell/stat_app.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <new>

#include "accessories/note_window.h"
#include "platform/os/terminal_resize.h"
#include "platform/terminal/key_codes.h"
#include "platform/views/desktop.h"
#include "platform/views/framework_text.h"
#include "platform/views/menu_bar.h"
#include "platform/views/message_box.h"
#include "platform/views/status_line.h"
#include "platform/views/window.h"
#include "shell/banner.h"
#include "shell/menu_definition.h"
#include "shell/module_commands.h"
#include "shell/options_dialogs.h"
#include "shell/stat_background.h"
#include "shell/window_list_box.h"
#include "ui/analysis_window.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kYesKey = 217;                         // "~Y~es"
constexpr int kNoKey = 218;                          // "~N~o"
constexpr int kWarningKey = 219;                     // "Warning"
constexpr int kErrorKey = 220;                       // "Error"
constexpr int kConfirmKey = 221;                     // "Confirm"
constexpr int kPleaseEnlargeTerminalLeastKey = 750;  // "Please enlarge the terminal to at least %w x %h characters. "
constexpr int kInformationKey = 1751;                // "Information"

// Idle runs once before each wait for input, so the indicator is brought
// up to date whenever the user acts, reading the system's figure at most
// once a second; the program does not wake only to refresh it.
constexpr std::chrono::seconds kMemoryReadInterval{1};
constexpr int kTallRows = 50;
constexpr int kHelpFileErrorKey = 351;
constexpr int kOutOfMemoryKey = 589;
// "These windows hold a report neither printed nor copied...", "Quit all
// the same?", "These windows keep the texts of the language they were
// opened in...".
constexpr int kUnkeptReportsKey = 1846;
constexpr int kQuitAnywayKey = 1847;
constexpr int kKeptLanguageKey = 1845;

std::string FrameworkTextOf(FrameworkText which) {
  switch (which) {
    case FrameworkText::kWarning: return GetStr(kWarningKey);
    case FrameworkText::kError: return GetStr(kErrorKey);
    case FrameworkText::kInformation: return GetStr(kInformationKey);
    case FrameworkText::kConfirmation: return GetStr(kConfirmKey);
    case FrameworkText::kYes: return GetStr(kYesKey);
    case FrameworkText::kNo: return GetStr(kNoKey);
    case FrameworkText::kOK: return "O~K~";
    case FrameworkText::kCancel: return GetStr(kCancelKey);
    case FrameworkText::kScreenTooSmall: return GetStr(kPleaseEnlargeTerminalLeastKey);
  }
  return {};
}

}  // namespace

TStatApp::TStatApp(Terminal& terminal, Settings& settings, const StartupFiles& files, TMemIndicator::Reader memory)
    : Application(terminal), settings_(settings), files_(files), shell_(settings, files, *this) {
  // Texts a language file lacks fall back to the framework's English.
  SetFrameworkTextHook(FrameworkTextOf);
  // The error beep of bad numbers rings the terminal's bell.
  SetBeepHandler([this] { Bell(); });
  for (int i = 0; i < files.config_beeps; ++i) Bell();
  Init();
  // 80 x 24 is the usual size of a terminal: the desktop is one row shorter
  // there. Below it F10 and Alt-X still save and quit.
  SetMinimumScreenSize({80, 24});
  SetKeysWhileTooSmall({kbF10, kbAltX});
  shell_.ApplyStartupDisplay();
  Rect r = GetExtent();
  indicator_ = Insert(std::make_unique<TMemIndicator>(Rect(r.b.x - TMemIndicator::kWidth, r.b.y - 1, r.b.x, r.b.y),
                                                      std::move(memory)));
  // The indicator has just read the figure: the first Idle need not read it again.
  last_memory_read_ = std::chrono::steady_clock::now();
  shell_.AddTo(table_);
  AddModuleCommands(table_);
  // The program's own menu commands (1000 and above) that nothing serves yet
  // are greyed, so a menu shows what can be used.
  for (std::uint16_t command : MenuCommands(MenuTree(shell_.FindLanguages(), settings_)))
    if (command >= cmSettings && !table_.Has(command)) DisableCommand(command);
  // F5 prints the selected window's report or note; those windows enable it
  // while they are selected.
  DisableCommand(cmPrintResults);
}

TStatApp::~TStatApp() { SetBeepHandler({}); }

std::unique_ptr<Desktop> TStatApp::InitDesktop(const Rect& r) {
  auto desktop = std::make_unique<Desktop>(r);
  desktop->SetBackground(std::make_unique<TStatBackground>(desktop->GetExtent()));
  return desktop;
}

std::unique_ptr<MenuBar> TStatApp::InitMenuBar(const Rect& r) {
  LanguagePresence present = shell_.FindLanguages();
  SetCommandsEnabled({cmFrench, cmEnglish, cmSpanish}, true);
  SetCommandsEnabled(DisabledLanguageCommands(present), false);
  return std::make_unique<MenuBar>(r, MenuTree(present, settings_, shell_.Display().palette));
}

std::unique_ptr<StatusLine> TStatApp::InitStatusLine(const Rect& r) {
  return std::make_unique<StatusLine>(r, StatusLineDefinitions());
}

void TStatApp::GetEvent(Event& ev) {
  Application::GetEvent(ev);
  if (ev.what == evMouseDown && ev.mouse.buttons != mbLeftButton) {
    ev.Clear();
    return;
  }
  if (ev.what == evCommand && ev.message.command == cmHelp && !help_in_use_) {
    ClearEvent(ev);
    OpenHelp();
  }
}

void TStatApp::OpenHelp() {
  help_in_use_ = true;
  std::uint16_t context = GetHelpCtx();
  if (HelpHandler& handler = CurrentHelpHandler()) {
    handler(context);
  } else if (access(settings_.HelpFile.c_str(), R_OK) != 0) {
    MessageBox(GetStr(kHelpFileErrorKey), mfError | mfOKButton);
  }
  help_in_use_ = false;
}

void TStatApp::Idle() {
  Application::Idle();
  const auto now = std::chrono::steady_clock::now();
  if (indicator_ && now - last_memory_read_ >= kMemoryReadInterval) {
    last_memory_read_ = now;
    indicator_->Update();
  }
  if (GetDesktop() && !GetDesktop()->CurrentWindow() && GetMenuBar() && !GetMenuBar()->IsActive())
    PutEvent(Event::Command(cmMenu));
}

void TStatApp::HandleEvent(Event& ev) {
  if (ev.what == evCommand) {
    // A window or dialog that cannot get its memory is not opened: its
    // parts are freed on the way out and the desktop stays as it was.
    try {
      table_.Run(ev.message.command);
    } catch (const std::bad_alloc&) {
      MessageBox(GetStr(kOutOfMemoryKey), mfError | mfOKButton);
    }
  }
  Application::HandleEvent(ev);
}

void TStatApp::UsePalette(PaletteKind palette) {
  const AppPalette& bytes = PaletteFor(palette);
  SetPalette(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  // The palette submenu marks the palette in use.
  RebuildBars();
  if (indicator_) indicator_->MakeFirst();
  RequestRedraw();
}

bool TStatApp::UseTallScreen(bool tall) {
  Point size = ScreenSize();
  if (!tall) return RequestTerminalSize(size.x, rows_before_tall_ > 0 ? rows_before_tall_ : 25);
  if (!RequestTerminalSize(size.x, kTallRows)) return false;
  rows_before_tall_ = size.y;
  return true;
}

void TStatApp::UseShadowWidth(int columns) { SetShadowSize({columns, 1}); }

void TStatApp::SetCommandsEnabled(const std::vector<std::uint16_t>& commands, bool enable) {
  for (std::uint16_t c : commands) {
    if (enable) EnableCommand(c);
    else DisableCommand(c);
  }
}

void TStatApp::ShowNewLanguage() {
  RebuildBars();
  // Windows with texts of their own (the notepad's menus) fetch them anew.
  if (GetDesktop()) Message(GetDesktop(), evBroadcast, cmLanguageChanged);
  if (indicator_) indicator_->MakeFirst();
  // The others were built with the old texts: the user is told which.
  std::vector<std::string> kept =
      TitlesOf([](const View* v) { return dynamic_cast<const TNoteWindow*>(v) == nullptr; });
  if (!kept.empty()) WindowListBox(GetStr(kKeptLanguageKey), kept, "", mfInformation | mfOKButton);
}

std::vector<std::string> TStatApp::TitlesOf(const std::function<bool(const View*)>& pred) const {
  std::vector<std::string> titles;
  if (!GetDesktop()) return titles;
  for (const View* v : GetDesktop()->Children()) {
    const auto* w = dynamic_cast<const Window*>(v);
    if (w != nullptr && w->GetState(sfVisible) && pred(v)) titles.push_back(w->title);
  }
  return titles;
}

bool TStatApp::Valid(std::uint16_t command) {
  if (command == cmQuit) {
    std::vector<std::string> unkept = TitlesOf([](const View* v) {
      const auto* w = dynamic_cast<const TAnalysisWindow*>(v);
      return w != nullptr && w->HasUnkeptReport();
    });
    if (!unkept.empty() &&
        WindowListBox(GetStr(kUnkeptReportsKey), unkept, GetStr(kQuitAnywayKey),
                      mfConfirmation | mfYesButton | mfNoButton) != cmYes)
      return false;
  }
  return Application::Valid(command);
}

bool TStatApp::RunSettingsDialog(std::uint16_t& alpha_index) { return ::RunSettingsDialog(*GetDesktop(), alpha_index); }

bool TStatApp::RunPrinterDialog(std::uint16_t& port_index, std::string& file, std::string& init) {
  return ::RunPrinterDialog(*GetDesktop(), port_index, file, init);
}

std::uint16_t TStatApp::ShowMessage(const std::string& msg, std::uint16_t kind, const BoxBounds* bounds) {
  if (bounds) {
    // Bounds are laid out for an 80 x 23 desktop; on a larger one they move
    // with the banner, which stays in the middle.
    Point size = GetDesktop()->Size();
    int dx = std::max(0, BannerLeft(size.x) - BannerLeft(80)), dy = std::max(0, BannerTop(size.y) - BannerTop(23));
    return MessageBoxRect(Rect(bounds->ax + dx, bounds->ay + dy, bounds->bx + dx, bounds->by + dy), msg, kind);
  }
  return MessageBox(msg, kind);
}

void TStatApp::RunOutsideScreen(const std::function<void()>& run) {
  Suspend();
  run();
  Resume();
}

void TStatApp::CloseAllWindows() {
  // Each window answers "close" as it would from its own close icon; the
  // list is copied because closing takes windows out of the desktop.
  std::vector<View*> views = GetDesktop()->Children();
  for (View* v : views)
    if (v != GetDesktop()->GetBackground() && GetDesktop()->Contains(v)) {
      Event close = Event::Command(cmClose);
      v->HandleEvent(close);
    }
}

void TStatApp::EndProgram(int exit_code) {
  exit_code_ = exit_code;
  PutEvent(Event::Command(cmQuit));
}
