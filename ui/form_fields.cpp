/*
 * Fills FieldSpec values member by member for the descriptors' forms; the labelled builder starts
 * from the unlabelled one and adds its label and initial value. A member that a builder doesn't
 * set keeps the default FieldSpec gives it.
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

FieldSpec LabelledField(std::string name, std::string description, int label_key, const char* mask, long double min,
                        long double max, bool integer, int x, int y, int label_x, long double initial) {
  FieldSpec f = EntryField(std::move(name), std::move(description), mask, min, max, integer, x, y);
  f.label_key = label_key;
  f.label_x = label_x;
  f.initial = initial;
  return f;
}

FieldSpec TableCell(const char* name, std::string description) {
  FieldSpec f;
  f.name = name;
  f.description = std::move(description);
  f.mask = "######";
  f.min = 0;
  f.max = 999999;
  // integer, x, y and initial keep FieldSpec's defaults here, so changing those defaults changes
  // table cells too.
  return f;
}
