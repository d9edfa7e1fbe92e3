// Terminal bytes however they arrive: the events must not depend on how the
// bytes were cut into reads, every event must be a well-formed key or mouse
// event (a paste carrying its text, without CR), and Flush must leave
// nothing pending.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_bytes.h"
#include "platform/terminal/input_decoder.h"
#include "platform/terminal/key_codes.h"

namespace {

bool Same(const Event& a, const Event& b) {
  return a.what == b.what && a.key.code == b.key.code && a.key.ch == b.key.ch &&
         a.mouse.where.x == b.mouse.where.x && a.mouse.where.y == b.mouse.where.y &&
         a.mouse.buttons == b.mouse.buttons && a.mouse.wheel == b.mouse.wheel &&
         (a.paste == nullptr) == (b.paste == nullptr) && (a.paste == nullptr || *a.paste == *b.paste);
}

void CheckEvent(const Event& e) {
  if (e.what == evKeyDown) {
    if (e.key.code == kbNoKey) {
      // A typed character: printable, a valid code point.
      Check(e.key.ch >= 0x20 && e.key.ch != 0x7F && e.key.ch <= 0x10FFFF &&
            !(e.key.ch >= 0xD800 && e.key.ch < 0xE000));
    } else {
      Check(e.key.ch == 0);
    }
    Check((e.key.code == kbPaste) == (e.paste != nullptr));
    if (e.paste) Check(e.paste->find('\r') == std::string::npos);
    return;
  }
  Check(e.what == evMouseDown || e.what == evMouseUp || e.what == evMouseMove ||
        e.what == evMouseWheel);
  Check(e.mouse.where.x >= 0 && e.mouse.where.y >= 0);
  Check((e.mouse.buttons & ~(mbLeftButton | mbRightButton | mbMiddleButton)) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes in(data, size);
  std::size_t cut = in.Byte() % 8 + 1;  // read size of the second decoder
  std::string_view bytes = in.Rest();

  InputDecoder whole;
  std::vector<Event> expected;
  whole.Feed(bytes, expected);
  whole.Flush(expected);
  Check(!whole.Pending());

  InputDecoder pieces;
  std::vector<Event> got;
  for (std::size_t pos = 0; pos < bytes.size(); pos += cut) pieces.Feed(bytes.substr(pos, cut), got);
  pieces.Flush(got);
  Check(!pieces.Pending());

  Check(got.size() == expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    CheckEvent(got[i]);
    Check(Same(got[i], expected[i]));
  }
  return 0;
}
