#pragma once
// The shapes of entry field the descriptors' forms repeat: a field at its
// place, the same with its label, and a count of a two-by-two table.

#include <string>

#include "ui/analysis_descriptor.h"

// A field at (x, y) taking `min` to `max`, whole numbers only when
// `integer`, with no label of its own (a row's column under its head, or a
// field whose label is set afterwards).
FieldSpec EntryField(std::string name, std::string description, const char* mask, long double min, long double max,
                     bool integer, int x, int y);

// A count of a two-by-two table: the six digits of its mask, 0 to 999999;
// the table's window places it.
FieldSpec TableCell(const char* name, std::string description);
