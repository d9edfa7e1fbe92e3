// The progress gauge, and the guard that keeps a computing window whole
// while the gauge hands events to the rest of the program.
#include "ui/progress_gauge.h"

#include <gtest/gtest.h>

#include "platform/views/dialog.h"
#include "screen_fixture.h"
#include "ui/progress_text.h"
#include "ui/window_interaction.h"

namespace {

int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

}  // namespace

TEST(ProgressGauge, FinishedWorkWithNoGaugeDoesNothing) {
  Screen s;
  bool event_taken = false;
  s.term.PushCall([&] { event_taken = true; });
  ShowProgress(0, 0);
  ShowProgress(7, 3);
  EXPECT_FALSE(event_taken);
  EXPECT_EQ(ProgressGauge(), nullptr);
}

TEST(ProgressGauge, ShowsTheShareDoneAndGoesAtTheEnd) {
  Screen s;
  ShowProgress(5, 10);
  ASSERT_NE(ProgressGauge(), nullptr);
  EXPECT_EQ(ProgressGauge()->Size(), (Point{60, 4}));
  EXPECT_FALSE(ProgressGauge()->Selectable());  // the window under it keeps the focus
  std::string screen = s.Text();
  EXPECT_NE(screen.find("Completed:  50%"), std::string::npos);
  // The bar's row holds 25 completed and 25 remaining cells.
  Point bar = ProgressGauge()->MakeGlobal({5, 1});
  std::string row = s.term.TextAt(bar.x, bar.y, kGaugeCells);
  EXPECT_EQ(CountOf(row, "░"), 25);
  EXPECT_EQ(CountOf(row, "▓"), 25);
  ShowProgress(10, 10);
  EXPECT_EQ(ProgressGauge(), nullptr);
  EXPECT_EQ(s.Text().find("Completed:"), std::string::npos);
}

// Each call handles one pending event; a quit, typed or chosen, is dropped.
TEST(ProgressGauge, QuitWhileTheGaugeIsUpHasNoEffect) {
  struct Case {
    const char* what;
    std::function<void(MemoryTerminal&)> quit;
  };
  const Case cases[] = {
      {"quit command", [](MemoryTerminal& t) { t.PushEvent(Event::Command(cmQuit)); }},
      {"Alt-X on the status line", [](MemoryTerminal& t) { t.PushKey(kbAltX); }},
  };
  for (const auto& c : cases) {
    Screen s;
    TDoseWindow* w = static_cast<TDoseWindow*>(OpenAnalysisWindow(std::make_unique<TDoseWindow>(), 0));
    w->during = [](TDoseWindow& win) {
      for (int i = 0; i <= 3; ++i) win.UI().ShowProgress(i, 3);
    };
    s.term.PushText("5");  // a count in its range
    s.term.PushEvent(Event::Command(cmCompute));
    c.quit(s.term);
    bool ran_on = false;
    for (int i = 0; i < 3; ++i) s.term.PushIdle();
    s.term.PushCall([&] { ran_on = true; });
    EXPECT_EQ(s.Run(), cmCancel) << c.what;  // ended by the end of input, not by the quit
    EXPECT_TRUE(ran_on) << c.what;
    EXPECT_EQ(w->computes, 1) << c.what;
  }
}

// While its computation hands events on, the window refuses to clear or
// recompute, holds back a close until the computation has returned, and
// stays alive with its data intact.
TEST(ProgressGauge, ComputingWindowStaysWhole) {
  Screen s;
  bool destroyed = false;
  s.term.PushIdle();
  TDoseWindow* w = static_cast<TDoseWindow*>(OpenAnalysisWindow(std::make_unique<TDoseWindow>(), 0));
  w->destroyed = &destroyed;
  int steps = 0;
  w->during = [&](TDoseWindow& win) {
    int clears_before = win.clears;
    for (int i = 0; i <= 6; ++i) {
      win.UI().ShowProgress(i, 6);
      ASSERT_FALSE(destroyed);
      EXPECT_EQ(win.clears, clears_before);
      EXPECT_EQ(win.data.count, 42);
      EXPECT_TRUE(win.Busy());
      ++steps;
    }
    EXPECT_FALSE(win.Valid(cmClose));
  };
  s.term.PushText("42");
  s.term.PushEvent(Event::Command(cmCompute));
  s.term.PushClick(w->ButtonAt(5));                 // close button
  s.term.PushEvent(Event::Command(cmClearForm));
  s.term.PushEvent(Event::Command(cmCompute));
  s.term.PushKey(kbEsc);
  s.term.PushClick(w->ButtonAt(11));                // clear button
  s.term.PushIdle();
  s.term.PushIdle();
  s.term.PushKey(kbEnter);  // "yes": the held-back close discards the report
  s.Run();
  EXPECT_EQ(steps, 7);
  EXPECT_TRUE(destroyed);  // the held-back close, once the computation returned
  EXPECT_EQ(s.desktop().WindowCount(), 0);
}

// A computation that stops before reporting the end leaves no gauge behind.
TEST(ProgressGauge, GoesWithAComputationThatStoppedEarly) {
  Screen s;
  TDoseWindow* w = static_cast<TDoseWindow*>(OpenAnalysisWindow(std::make_unique<TDoseWindow>(), 0));
  w->during = [](TDoseWindow& win) { win.UI().ShowProgress(2, 10); };
  s.term.PushText("5");  // a count in its range
  s.term.PushEvent(Event::Command(cmCompute));
  s.term.PushIdle();
  s.Run();
  EXPECT_EQ(w->computes, 1);
  EXPECT_EQ(ProgressGauge(), nullptr);
  EXPECT_EQ(s.Text().find("Completed:"), std::string::npos);
}

TEST(WindowInteraction, RulerWithoutFactoryKeepsTheScreenAlive) {
  Screen s;
  int handled = 0;
  s.term.PushCall([&] { ++handled; });
  s.term.PushCall([&] { ++handled; });
  auto ruler = ScreenInteraction().OpenRuler("Fisher");
  EXPECT_TRUE(ruler->Step(1));
  EXPECT_TRUE(ruler->Step(2));
  EXPECT_EQ(handled, 2);
  struct Marked : ProgressRuler {
    bool Step(int) override { return false; }
  };
  ScreenInteraction().SetRulerFactory([](const std::string&) { return std::make_unique<Marked>(); });
  EXPECT_FALSE(ScreenInteraction().OpenRuler("Fisher")->Step(1));
  ScreenInteraction().SetRulerFactory(nullptr);
}
