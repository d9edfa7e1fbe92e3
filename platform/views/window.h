#pragma once
// A movable, resizable window with a frame (title, number, close and zoom
// icons) and a shadow. While selected it is active and enables the window
// commands cmClose, cmZoom, cmResize, cmNext and cmPrev. Tab and Shift-Tab
// move the focus among its controls; cmResize moves or resizes it by the
// keyboard; cmZoom toggles between its size and the whole desktop; cmClose
// asks Valid(cmClose) and destroys it.

#include <string>

#include "platform/views/group.h"

class Frame;
class ScrollBar;

// Window flags (Window::flags).
inline constexpr std::uint8_t wfMove = 0x01;
inline constexpr std::uint8_t wfGrow = 0x02;
inline constexpr std::uint8_t wfClose = 0x04;
inline constexpr std::uint8_t wfZoom = 0x08;

inline constexpr int wnNoNumber = 0;

// Window colour schemes (Window::palette): entries 8-15, 16-23, 24-31 of
// the application palette.
enum WindowPalette { wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2 };

class Window : public Group {
 public:
  Window(const Rect& bounds, std::string title, int number = wnNoNumber);

  // The title drawn in the frame, for a space of `maxWidth` columns.
  virtual std::string GetTitle(int maxWidth) const;
  // Valid(cmClose), then the window is destroyed.
  virtual void Close();
  // Toggles between the zoomed (whole owner) and the normal bounds.
  virtual void Zoom();
  bool IsZoomed() const;

  Frame* GetFrame() const { return frame_; }
  // A scroll bar along the right (vertical) or bottom (horizontal) side of
  // the frame, inserted into the window.
  ScrollBar* StandardScrollBar(bool vertical);

  void HandleEvent(Event& ev) override;
  void SetState(std::uint16_t flag, bool enable) override;
  void SizeLimits(Point& min, Point& max) const override;
  Palette GetPalette() const override;

  std::uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
  std::string title;
  // The first column the frame may draw the title from: past a view the
  // window keeps on its top row (a menu bar); the frame's icons are always
  // kept clear.
  int titleLeft = 0;
  int number;
  int palette = wpBlueWindow;
  Rect zoomRect;
  // Commands of the window's own (printing, say) that are enabled while it
  // is selected, with the window commands, and disabled when it is not.
  CommandSet selectedCommands;

  static constexpr Point kMinSize{16, 6};

 private:
  Frame* frame_ = nullptr;
  std::uint8_t unzoomedGrowMode_ = 0;
};
