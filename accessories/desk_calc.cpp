/*
 * Works the calculator one key at a time: digits build the shown number as text, and an operator
 * key first carries out the operator pressed before it, then becomes the pending one. The text on
 * display is the only copy of the current number, so Shown reads it back for each calculation and
 * Show writes the result. The status tells whether the next digit starts a new number; an error
 * holds until Clear.
 */
#include "accessories/desk_calc.h"

#include <cmath>

#include "platform/utf8.h"
#include "ui/conversions.h"

namespace {

constexpr std::size_t kMaxDigits = 15;
constexpr char32_t kPlusMinus = U'\u00B1';

}  // namespace

// operand_ keeps its old value, which nothing reads while "=" is the pending operator.
void DeskCalc::Clear() {
  status_ = Status::FirstDigit;
  number_ = "0";
  sign_ = ' ';
  operator_ = '=';
}

void DeskCalc::Error() {
  status_ = Status::Error;
  number_ = "Error";
  sign_ = ' ';
}

void DeskCalc::StartNumber() {
  if (status_ != Status::FirstDigit) return;
  status_ = Status::Valid;
  number_ = "0";
  sign_ = ' ';
}

// Written with 10 decimals, the sign apart; 27 characters or more do not
// fit; trailing zeros and a trailing point go; 15 characters stay.
void DeskCalc::Show(long double value) {
  std::string text = RealToPointStr(value, 0, 10);
  // With 10 decimals, 15 integer digits make 15 + 1 + 10 = 26 characters and pass; a 16th digit,
  // or a minus sign before 15, makes 27.
  if (!std::isfinite(value) || text.size() >= 27) {
    Error();
    return;
  }
  sign_ = ' ';
  if (!text.empty() && text[0] == '-') {
    sign_ = '-';
    text.erase(0, 1);
  }
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  // The zeros stop at the point, so 100.0000000000 becomes "100." and then "100".
  if (!text.empty() && text.back() == '.') text.pop_back();
  number_ = text.substr(0, kMaxDigits);
}

long double DeskCalc::Shown() const {
  long double x = 0;
  for (char ch : number_) {
    if (ch == '.') break;
    x = x * 10 + (ch - '0');
  }
  const std::size_t point = number_.find('.');
  if (point != std::string::npos) {
    long double scale = 1;
    for (std::size_t i = point + 1; i < number_.size(); ++i) {
      scale /= 10;
      x += (number_[i] - '0') * scale;
    }
  }
  return sign_ == '-' ? -x : x;
}

void DeskCalc::Operate(char32_t key) {
  if (status_ != Status::Valid) return;
  // Set before the arithmetic, so that the error status can still replace it.
  status_ = Status::FirstDigit;
  long double x = Shown();
  if (key == '%') {
    // 200 + 10 % adds 20 and shows 220; 200 * 10 % multiplies by 0.1 and shows 20.
    if (operator_ == '+' || operator_ == '-') x = operand_ * x / 100;
    else if (operator_ == '*' || operator_ == '/') x /= 100;
  }
  switch (operator_) {
    case '+': Show(operand_ + x); break;
    case '-': Show(operand_ - x); break;
    case '*': Show(operand_ * x); break;
    case '/':
      if (x == 0) Error();
      else Show(operand_ / x);
      break;
    default: break;
  }
  operator_ = key;
  // The operand is the number as shown, not the full result: 1 / 3 * 3 = gives 0.9999999999.
  operand_ = Shown();
}

void DeskCalc::Key(char32_t key) {
  if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
  if (status_ == Status::Error && key != 'C') return;
  switch (key) {
    case '0': case '1': case '2': case '3': case '4':
    case '5': case '6': case '7': case '8': case '9':
      StartNumber();
      if (number_ == "0") number_.clear();
      if (number_.size() < kMaxDigits) number_ += static_cast<char>(key);
      break;
    case '.':
      StartNumber();
      if (number_.find('.') == std::string::npos && number_.size() < kMaxDigits) number_ += '.';
      break;
    case 8:
      StartNumber();
      // number_ holds at least one character here, and the next line keeps it so.
      number_.pop_back();
      if (number_.empty()) number_ = "0";
      break;
    case '_':
    case kPlusMinus: sign_ = sign_ == '-' ? ' ' : '-'; break;
    case 'C': Clear(); break;
    case 'S':
    case '~': {
      // The root replaces the shown value and leaves the pending operation
      // alone, so 9 + 16 S = gives 13; the root of 0 is 0.
      status_ = Status::Valid;
      const long double x = Shown();
      if (x < 0) Error();
      else Show(std::sqrt(x));
      break;
    }
    case '+': case '-': case '*': case '/': case '=': case '%': Operate(key); break;
    case 13: Operate('='); break;
    default: break;
  }
}

// Repeats the cases of Key by hand; a key added there must be added here too.
bool DeskCalc::IsKey(char32_t key) {
  if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
  return (key >= '0' && key <= '9') || key == '.' || key == 8 || key == '_' || key == kPlusMinus || key == 'C' ||
         key == 'S' || key == '~' || key == '+' || key == '-' || key == '*' || key == '/' || key == '=' ||
         key == '%' || key == 13;
}

void DeskCalc::Keys(const std::string& keys) {
  for (char32_t key : Utf8Decode(keys)) Key(key);
}
