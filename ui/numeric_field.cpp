/*
 * Links the text on screen to a NumericEntry, which holds the number rules: the edit state is
 * copied in before reading or checking, and copied out after a change.
 */
#include "ui/numeric_field.h"

#include "platform/utf8.h"

TNumericField::TNumericField(const Rect& bounds, std::string_view mask, MaskKind kind, long double min,
                             long double max)
    : TMaskField(bounds, mask, kind), entry_(mask, kind, min, max) {}

long double TNumericField::Value() {
  entry_.Edit() = Edit();
  long double v = entry_.Read();
  // Read may have put "0" in place of a blank text.
  SetEdit(entry_.Edit());
  return v;
}

void TNumericField::SetValue(long double value) {
  entry_.Write(value);
  MaskEdit e = entry_.Edit();
  // Keeps the field's present insert or overwrite mode, which the entry's copy may not match.
  e.Overwrite = GetState(sfCursorIns);
  SetEdit(e);
}

void TNumericField::SetHint(std::string_view hint) {
  entry_.WriteHint(Utf8Decode(hint));
  MaskEdit e = entry_.Edit();
  e.Overwrite = GetState(sfCursorIns);
  SetEdit(e);
}

bool TNumericField::IsInvalid() {
  entry_.Edit() = Edit();
  return entry_.IsInvalid();
}
