#pragma once
// The language texts of line-list reports (lang/KEST*.RES, keys 1850 to
// 1949). A "%s" stands for a count, a file or a column.

enum LineListText : int {
  kLineListFrom = 1850,             // "Line list %s:"
  kLineListRowsRead = 1851,         // "%s rows read"
  kLineListRowsUsed = 1852,         // "%s used"
  kLineListRowsLeftOut = 1853,      // "%s left out"
  kLineListMissingIn = 1854,        // "missing in %s"
  kLineListNotCountedIn = 1855,     // "neither yes nor no in %s"
  kLineListNotANumberIn = 1856,     // "not a number in %s"
  kLineListIncompleteSetIn = 1857,  // "in an incomplete matched set of %s"
  kLineListTotal = 1858,            // "Total"
};
