#pragma once
// A small application on the in-memory terminal for the framework tests:
// a menu bar with a File menu (a submenu, a separator, a disabled item), a
// status line, and a record of every command that reached the application.

#include <vector>

#include "platform/terminal/key_codes.h"
#include "platform/terminal/memory_terminal.h"
#include "platform/views/application.h"
#include "platform/views/desktop.h"
#include "platform/views/menu_bar.h"
#include "platform/views/status_line.h"

inline constexpr std::uint16_t cmOpen = 2001;
inline constexpr std::uint16_t cmSaveAll = 2002;
inline constexpr std::uint16_t cmExport = 2003;  // disabled in the fixture
inline constexpr std::uint16_t cmTextFormat = 2004;
inline constexpr std::uint16_t cmHtmlFormat = 2005;
inline constexpr std::uint16_t cmAbout2 = 2006;

class TestApp : public Application {
 public:
  explicit TestApp(Terminal& t) : Application(t) {
    DisableCommand(cmExport);
    Init();
  }
  ~TestApp() override { EnableCommand(cmExport); }

  std::unique_ptr<MenuBar> InitMenuBar(const Rect& r) override {
    if (french)
      return std::make_unique<MenuBar>(
          r, std::vector<MenuItem>{MenuItem::Sub("~F~ichier", {MenuItem::Item("~O~uvrir", cmOpen)})});
    return std::make_unique<MenuBar>(
        r, std::vector<MenuItem>{
               MenuItem::Sub("~≡~", {MenuItem::Item("~A~bout", cmAbout2, 0, 6)}),
               MenuItem::Sub("~F~ile",
                             {MenuItem::Item("~O~pen", cmOpen, kbF3, 10, "F3"),
                              MenuItem::Item("~E~xport", cmExport),
                              MenuItem::Separator(),
                              MenuItem::Sub("~F~ormat", {MenuItem::Item("~T~ext", cmTextFormat),
                                                         MenuItem::Item("~H~TML", cmHtmlFormat)}),
                              MenuItem::Item("Save ~a~ll", cmSaveAll)}),
           });
  }
  std::unique_ptr<StatusLine> InitStatusLine(const Rect& r) override {
    return std::make_unique<StatusLine>(
        r, std::vector<StatusDef>{
               {hcDragging, hcDragging, {{"Move with arrows", 0, 0}}},
               {3, 4, {{"~F5~ Zoom", kbF5, cmZoom}}},
               {0, 0xFFFF,
                {{"~F2~ Save all", kbF2, cmSaveAll}, {"~F9~ Export", kbF9, cmExport},
                 {"~Alt-X~ Exit", kbAltX, cmQuit}, {"", kbF10, cmMenu}}},
           });
  }
  void HandleEvent(Event& ev) override {
    Application::HandleEvent(ev);
    if (ev.what == evCommand) {
      commands.push_back(ev.message.command);
      ClearEvent(ev);
    }
  }

  std::vector<std::uint16_t> commands;
  bool french = false;  // InitMenuBar builds the other language's bar
};
