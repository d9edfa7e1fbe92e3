#pragma once
// A method a report names in its closing Methods block: the interval or
// test of one printed value, with its published source. `value` is the
// recorded number it belongs to (as --json lists it), `name` the method's
// stable name beside that value in the JSON, `text_key` the GetStr key of
// its line in the Methods block.

struct ReportMethod {
  const char* value;
  const char* name;
  int text_key;
};
