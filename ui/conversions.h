#pragma once
// Turning numbers into aligned report columns and typed text back into
// numbers. Widths and cuts count characters (code points), not bytes.
// Results are at most 255 characters, as every text of the program.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The decimal mark of every number the program shows, prints or puts in a
// report: "." or ",". The language in force chooses it (each language file
// names its own, SetCurrentStrings applies it): English ".", French and
// Spanish ",". It never comes from the C library's locale. Files meant for
// programs (the settings file, the runner's JSON and CSV) keep ".".
void SetDecimalMark(char mark);  // ',' gives a comma, anything else a point
char DecimalMark();
// What stands between the two limits of an interval: ", " with a decimal
// point, " ; " with a decimal comma, so that it never reads as a mark; ","
// and ";" in a narrow column (`spaced` false).
std::string LimitsSeparator(bool spaced = true);
// `text` (a number or a label such as "99.9%", written with a point) with
// the language's decimal mark.
std::string WithDecimalMark(std::string text);

// Decimal text of `value`, at most 10 characters (so the most negative value
// loses its last digit).
std::string IntToStr(std::int32_t value);
// `value` in fixed notation with `decimals` decimals (none and no point for
// 0), right-justified in `width`, wider when needed. A value whose fixed form
// would pass 80 characters is written in scientific notation instead, so a
// number is never cut; infinities and NaN are written as "inf"/"-inf"/"nan".
// A value that rounds to zero is written without a minus sign. The mark is
// DecimalMark().
std::string RealToStr(long double value, int width, int decimals);
// `value` in scientific notation with `decimals` decimals ("1,2346E+14"
// with a decimal comma), the mark DecimalMark().
std::string ScientificToStr(long double value, int decimals);
// RealToStr with a decimal point whatever the language: for the texts that
// programs and the program itself read back (the settings file, a field's
// data, the calculator's register).
std::string RealToPointStr(long double value, int width, int decimals);
// A probability as RealToStr writes it, except that one above 0 that would
// read as a zero at `decimals` is written as the floor of that precision,
// "<0.000001" for 6 decimals: a report never shows a p of zero that is not.
std::string ProbToStr(long double p, int width, int decimals);
// The p of a test, as ProbToStr writes it, except that a p of 0 reads as
// the floor too: a test's p counts the observed table, so it is above 0,
// and a 0 is a tail past the range of a long double (a chi-square of
// 2000000).
std::string PValueToStr(long double p, int width, int decimals);
// "p=" and PValueToStr(p, 1, decimals), or "p<0.000001" for one below the
// printed precision ("p=<0.000001" would read as a typo).
std::string PValueText(long double p, int decimals);
// The first 10 characters of `s` with every space removed, read as a decimal
// integer (a leading "$" means hexadecimal). Empty gives 0; a text that does
// not convert sounds Beep and gives 0.
std::int32_t StrToInt(std::string_view s);
// The same for reals, from the first 80 characters, written with a decimal
// point (the settings file's form).
long double StrToReal(std::string_view s);
// StrToInt and StrToReal without the beep: nothing for a text that does not
// convert (an empty one reads as 0), so a reader can say which value failed.
std::optional<std::int32_t> ReadInt(std::string_view s);
std::optional<long double> ReadReal(std::string_view s);

// `s` then spaces up to `width` characters; a longer `s` is cut to `width`.
std::string PadRight(std::string_view s, int width);
// Spaces then `s` up to `width` characters (right-justification); a longer `s`
// keeps its first `width` characters.
std::string PadLeft(std::string_view s, int width);
// A report column that gives way to a wider number instead of cutting it:
// `s` right-justified (NumberColumn) or left-justified (NumberColumnLeft) in
// `width`; a text that passes the width is kept whole, ending in a space
// (NumberColumnLeft), and one that fills or passes it, starting with a space
// (NumberColumn), so two numbers never run together. The line then runs on
// past the column.
std::string NumberColumn(std::string_view s, int width);
// `s` right-justified in `width`, or whole when wider: for a column after a
// separator (":", "="), which keeps it apart from what stands before.
std::string PadLeftNoCut(std::string_view s, int width);
std::string NumberColumnLeft(std::string_view s, int width);
// `fill` repeated in front of `s` up to `width` characters.
std::string PadLeftWith(std::string_view s, std::string_view fill, int width);
// `s` repeated `count` times (empty for count <= 0).
std::string Replicate(std::string_view s, int count);
// `s` without the blanks at its end ("One-sided test " before a comma).
std::string TrimRight(std::string_view s);
// `s` without its "~" hot-key marks.
std::string StripTilde(std::string_view s);
void RemoveSpaces(std::string& s);
// Writes `text` into `line` from column `col` (1-based), first extending
// `line` with spaces to col - 1 characters.
void PutAt(std::string_view text, std::string& line, int col);
inline int Max(int a, int b) { return a > b ? a : b; }
// True when value div weight is odd (the bit of value `weight` is set);
// false for a weight of 0, which names no bit.
inline bool BitSet(long value, long weight) { return weight != 0 && (value / weight) % 2 != 0; }

// The error beep (2000 Hz for 50 ms on a PC). What it does is set by the
// program: the terminal rings its bell; tests count the calls.
void Beep();
void SetBeepHandler(std::function<void()> handler);
