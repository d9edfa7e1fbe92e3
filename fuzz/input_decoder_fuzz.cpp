// Terminal bytes of any kind, split into reads at any places, must decode
// without a crash and without unbounded pending bytes, into events that
// make sense: keys with a code or a printable character, mouse positions
// on the screen's side of zero.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/terminal/input_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the read size, as a terminal delivers bytes.
  std::size_t chunk = 1 + data[0] % 16;
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  InputDecoder decoder;
  std::vector<Event> out;
  for (std::size_t at = 0; at < bytes.size(); at += chunk) {
    decoder.Feed(bytes.substr(at, chunk), out);
    if (decoder.Pending() && at % 3 == 0) decoder.Flush(out);  // an escape delay ran out
  }
  decoder.Flush(out);
  if (decoder.Pending()) std::abort();
  for (const Event& e : out) {
    if (e.what == evKeyDown) {
      if (e.key.code == 0 && (e.key.ch < 0x20 || e.key.ch > 0x10FFFF)) std::abort();
    } else if (e.what & evMouse) {
      if (e.mouse.where.x < 0 || e.mouse.where.y < 0) std::abort();
    } else {
      std::abort();
    }
  }
  return 0;
}
