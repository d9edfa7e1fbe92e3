#pragma once
// The numeric entry fields: a picture mask, a range tested when the focus
// leaves the field, and a value read from and written to the typed text.
//
//   TIntField    32-bit integer  (record: 4 bytes)
//   TInt16Field  16-bit integer  (record: 2 bytes, the low 16 bits)
//   TByteField   8-bit unsigned  (record: 1 byte, the low 8 bits)
//   TRealField   real            (record: a long double); a "." in its mask
//                marks the decimal point, e.g. "##.##" or "#.####"
//
// Min = Max = 0 means no range. A field may be bound to a variable of its
// record type (Bind); the analysis window then moves every bound field's
// value in and out with its GetData() and SetData().

#include <cstdint>
#include <cstring>

#include "ui/mask_field.h"
#include "ui/numeric_entry.h"

class TNumericField : public TMaskField {
 public:
  // The typed value; an empty text, "$" or "-" first becomes "0" in the
  // field. A text that does not convert reads as 0 (ConvError() tells).
  long double Value();
  // Shows `value` (0 when both limits are non-zero and it lies outside
  // them) with all its text selected.
  void SetValue(long double value);
  // Shows `hint` in place of a value; it reads as 0 (NumericEntry::WriteHint).
  void SetHint(std::string_view hint);
  int ConvError() const { return entry_.ConvError(); }
  long double Min() const { return entry_.Min(); }
  long double Max() const { return entry_.Max(); }

  bool IsInvalid() override;
  std::string RangeText() const override { return entry_.RangeText(); }

  // Moves the value between the field and its bound variable, if any.
  virtual void LoadBound() = 0;
  virtual void StoreBound() = 0;

 protected:
  TNumericField(const Rect& bounds, std::string_view mask, MaskKind kind, long double min, long double max);

 private:
  NumericEntry entry_;
};

// The integer fields differ only in the size of the value they transfer.
template <class T>
class TIntegerField : public TNumericField {
 public:
  TIntegerField(const Rect& bounds, std::string_view mask, std::int32_t min, std::int32_t max)
      : TNumericField(bounds, mask, MaskKind::Integer, min, max) {}

  void Bind(T* variable) { bound_ = variable; }
  T IntValue() { return static_cast<T>(static_cast<std::int32_t>(Value())); }

  std::size_t DataSize() const override { return sizeof(T); }
  void GetData(void* rec) override {
    T v = IntValue();
    std::memcpy(rec, &v, sizeof v);
  }
  void SetData(const void* rec) override {
    T v;
    std::memcpy(&v, rec, sizeof v);
    SetValue(v);
  }
  void LoadBound() override {
    if (bound_) SetValue(*bound_);
  }
  void StoreBound() override {
    if (bound_) *bound_ = IntValue();
  }

 private:
  T* bound_ = nullptr;
};

using TIntField = TIntegerField<std::int32_t>;
using TInt16Field = TIntegerField<std::int16_t>;
using TByteField = TIntegerField<std::uint8_t>;

class TRealField : public TNumericField {
 public:
  TRealField(const Rect& bounds, std::string_view mask, long double min, long double max)
      : TNumericField(bounds, mask, MaskKind::Real, min, max) {}

  void Bind(long double* variable) { bound_ = variable; }
  int Decimals() const { return Mask().Decimals(); }

  std::size_t DataSize() const override { return sizeof(long double); }
  void GetData(void* rec) override {
    long double v = Value();
    std::memcpy(rec, &v, sizeof v);
  }
  void SetData(const void* rec) override {
    long double v;
    std::memcpy(&v, rec, sizeof v);
    SetValue(v);
  }
  void LoadBound() override {
    if (bound_) SetValue(*bound_);
  }
  void StoreBound() override {
    if (bound_) *bound_ = Value();
  }

 private:
  long double* bound_ = nullptr;
};
