#pragma once
// The desk calculator's arithmetic, without a view: the keys it is given,
// one at a time, and the text its display shows. Four operations on a
// pending operator, per cent, change of sign and square root, in extended
// precision; a result shows with up to 10 decimals and at most 15
// characters, or "Error".

#include <string>

class DeskCalc {
 public:
  enum class Status { FirstDigit, Valid, Error };

  DeskCalc() { Clear(); }

  // One key: "0"-"9", "." , backspace (8), "_" or U+00B1 (change of sign),
  // "C" (clear), "S" or "~" (square root), "+", "-", "*", "/", "=", "%" and
  // Enter (13, as "="); letters in either case. Other keys do nothing; in
  // the error status only "C" does anything.
  void Key(char32_t key);
  // Whether Key does anything with `key` (outside the error status).
  static bool IsKey(char32_t key);
  // Each character of `keys` (UTF-8) in turn.
  void Keys(const std::string& keys);

  // The display: the sign ("-" or nothing) and the number.
  std::string Display() const { return (sign_ == '-' ? "-" : "") + number_; }
  const std::string& Number() const { return number_; }
  char Sign() const { return sign_; }
  Status State() const { return status_; }

 private:
  void Clear();
  void Error();
  void StartNumber();
  void Show(long double value);
  long double Shown() const;
  void Operate(char32_t key);

  Status status_ = Status::FirstDigit;
  std::string number_;
  char sign_ = ' ';
  char32_t operator_ = '=';
  long double operand_ = 0;
};
