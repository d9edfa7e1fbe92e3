// Masked-field editing: the first bytes choose a mask and its kind, the rest
// are keystrokes. Every state reached must keep its invariants, and reading
// the text as a number must never fail in any way but an error position.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "ui/field_mask.h"
#include "ui/numeric_entry.h"

namespace {

const char* const kMasks[] = {"######", "##.##", "#.####", "&&&&&&&&", "9999", "99/99/99", "uulLXa", "#######"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const char* mask = kMasks[data[0] % std::size(kMasks)];
  auto kind = static_cast<MaskKind>((data[0] / std::size(kMasks)) % 3);
  NumericEntry entry(mask, kind == MaskKind::Text ? MaskKind::Integer : kind, -1000, 1000);
  FieldMask text_mask(mask, MaskKind::Text);
  const FieldMask& m = kind == MaskKind::Text ? text_mask : entry.Mask();
  MaskEdit& edit = entry.Edit();
  for (std::size_t i = 1; i < size; ++i) {
    std::uint8_t b = data[i];
    if (b < 9) {
      m.Apply(edit, static_cast<MaskKey>(b));
    } else if (b == 9) {
      edit.SelectAll();
    } else {
      m.Apply(edit, MaskKey::Char, b);
    }
    int len = static_cast<int>(edit.Data.size());
    Check(len <= m.MaxLen() && edit.CurPos >= 0 && edit.CurPos <= len);
    Check(edit.SelStart <= edit.SelEnd && edit.SelEnd <= len);
  }
  m.DisplayText(edit.Data);
  if (kind != MaskKind::Text) {
    (void)entry.IsInvalid();
    (void)entry.RangeText();
    long double v = entry.Read();
    Check(entry.ConvError() != 0 || (v > -1e12L && v < 1e12L));
  }
  return 0;
}
