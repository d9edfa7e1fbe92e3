/*
 * Fills FieldSpec records for the entry fields that forms repeat; EntryField takes place and
 * limits from its caller, while TableCell leaves x, y and the integer flag at FieldSpec's own
 * defaults.
 */
#include "ui/form_fields.h"

#include <utility>

FieldSpec EntryField(std::string name, std::string description, const char* mask, long double min, long double max,
                     bool integer, int x, int y) {
  FieldSpec f;
  f.name = std::move(name);
  f.description = std::move(description);
  f.mask = mask;
  f.min = min;
  f.max = max;
  f.integer = integer;
  f.x = x;
  f.y = y;
  return f;
}

FieldSpec TableCell(const char* name, std::string description) {
  FieldSpec f;
  f.name = name;
  f.description = std::move(description);
  f.mask = "######";
  f.min = 0;
  f.max = 999999;
  return f;
}
