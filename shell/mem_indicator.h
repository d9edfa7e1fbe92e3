#pragma once
// The free-memory indicator at the right end of the bottom row: "Mem:"
// and the memory the system can still give, with a unit ("Mem: 12.3G"),
// right-justified in the view's width less one. It has the status line's
// colour, and the status line's hot-key colour once less than
// kLowMemoryBytes is left.

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/views/view.h"

class TMemIndicator : public View {
 public:
  using Reader = std::function<std::optional<std::uint64_t>()>;
  static constexpr std::uint64_t kLowMemoryBytes = 64ull << 20;
  // The columns it takes at the right end of the bottom row.
  static constexpr int kWidth = 12;

  // `read` gives the free memory (FreeMemoryBytes by default).
  TMemIndicator(const Rect& bounds, Reader read = {});

  // Reads the free memory again and redraws when the figure shown changed.
  void Update();
  void Draw(DrawContext& dc) override;

 private:
  Reader read_;
  std::optional<std::uint64_t> shown_;
};
