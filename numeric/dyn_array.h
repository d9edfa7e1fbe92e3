#pragma once
// TDynArray: a fixed-capacity array of elements addressed from 1, with a
// caller-supplied comparison. It can keep itself sorted as elements are
// added (an equal element goes before its equals), Shell-sort itself,
// reverse its order, and put, get and swap single elements.
//
// Nothing is ever thrown or shown: each operation that can fail returns a
// DynArrayError and keeps it as LastError(); ErrorText() gives its fixed
// English wording for the caller to use or replace. A failing operation
// changes nothing else, and the array stays usable.
//
// Put, Get, Swap and GetIndexed are virtual, and Sort, Reverse and Add
// reach the elements through them, so a descendant can redirect them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <vector>

enum class DynArrayError {
  None,
  ZeroSize,              // "Cannot allocate 0 bytes!"
  IndexTableSize,        // "Index table is either 0 or >= array size"
  NoMemory,              // "Failure to allocate dynamic memory"
  IndexOutOfRange,       // "Index is out of range"
  SwapIndexOutOfRange,   // "Out-of-range index"
  TableIndexOutOfRange,  // "Table index is out of range"
  TooFewElements,        // "Array has less than 2 elements"
  Full,                  // "Cannot insert more data"
};

// The wording of an error; empty for None.
std::string DynArrayErrorText(DynArrayError error);

// 1 when a > b, -1 when a < b, 0 when equal: the order of random samples.
int CompareInt32(const std::int32_t& a, const std::int32_t& b);

enum class SortState : std::uint8_t { Unknown = 0, Ascending = 1, Descending = 2 };

template <typename T>
class TDynArray {
 public:
  // > 0 when a sorts after b, < 0 when before, 0 when equal.
  using CompareFunction = std::function<int(const T& a, const T& b)>;

  // An array of `capacity` slots, all value-initialised (zero for numbers),
  // with an index table of `index_count` entries, which must be at least 1
  // and below `capacity`. On failure (ZeroSize, IndexTableSize, NoMemory)
  // the array has no slots and every access reports an out-of-range index.
  TDynArray(std::size_t capacity, std::size_t index_count, CompareFunction compare)
      : compare_(std::move(compare)) {
    if (capacity == 0) {
      last_error_ = DynArrayError::ZeroSize;
    } else if (index_count == 0 || index_count >= capacity) {
      last_error_ = DynArrayError::IndexTableSize;
    } else {
      try {
        data_.assign(capacity, T{});
        index_data_.assign(index_count, T{});
        index_links_.assign(index_count, 0);
      } catch (const std::bad_alloc&) {
        data_.clear();
        index_data_.clear();
        index_links_.clear();
        last_error_ = DynArrayError::NoMemory;
      }
    }
  }
  virtual ~TDynArray() = default;
  TDynArray(const TDynArray&) = default;
  TDynArray& operator=(const TDynArray&) = default;

  std::size_t Capacity() const { return data_.size(); }
  // The highest index in use.
  std::size_t Count() const { return count_; }
  std::size_t IndexCount() const { return index_data_.size(); }
  SortState Order() const { return sort_state_; }
  bool KeepSorted() const { return keep_sorted_; }
  void SetKeepSorted(bool keep_sorted) { keep_sorted_ = keep_sorted; }
  DynArrayError LastError() const { return last_error_; }
  std::string ErrorText() const { return DynArrayErrorText(last_error_); }

  // Stores x in slot i (1..Capacity); Count grows to i if it was below, and
  // the order becomes unknown.
  virtual DynArrayError Put(const T& x, std::size_t i) {
    if (i < 1 || i > Capacity()) return Fail(DynArrayError::IndexOutOfRange);
    count_ = std::max(count_, i);
    data_[i - 1] = x;
    sort_state_ = SortState::Unknown;
    return Succeed();
  }

  // Copies slot i (1..Count) into x.
  virtual DynArrayError Get(T& x, std::size_t i) {
    if (i < 1 || i > count_) return Fail(DynArrayError::IndexOutOfRange);
    x = data_[i - 1];
    return Succeed();
  }

  // Exchanges slots i and j (1..Count); the order becomes unknown unless
  // i = j.
  virtual DynArrayError Swap(std::size_t i, std::size_t j) {
    if (i < 1 || j < 1 || i > count_ || j > count_) return Fail(DynArrayError::SwapIndexOutOfRange);
    if (i != j) {
      std::swap(data_[i - 1], data_[j - 1]);
      sort_state_ = SortState::Unknown;
    }
    return Succeed();
  }

  // Entry i (1..IndexCount) of the index table and its link; link 0 on
  // failure.
  virtual DynArrayError GetIndexed(T& x, int& link, std::size_t i) {
    if (i < 1 || i > IndexCount()) {
      link = 0;
      return Fail(DynArrayError::TableIndexOutOfRange);
    }
    x = index_data_[i - 1];
    link = index_links_[i - 1];
    return Succeed();
  }

  // Ascending order: nothing to do when known ascending, a reversal when
  // known descending, otherwise a Shell sort with halving gaps.
  DynArrayError Sort() {
    Succeed();
    if (sort_state_ == SortState::Ascending) return Succeed();
    if (sort_state_ == SortState::Descending) return Reverse();
    T first{}, second{};
    for (std::size_t gap = count_ / 2; gap >= 1; gap /= 2) {
      // Passes over this gap until one exchanges nothing; Put marks the
      // order unknown whenever it exchanges.
      do {
        sort_state_ = SortState::Ascending;
        for (std::size_t d = 1; d + gap <= count_; ++d) {
          Get(first, gap + d);
          Get(second, d);
          if (compare_(second, first) > 0) {
            Put(first, d);
            Put(second, gap + d);
          }
        }
      } while (sort_state_ != SortState::Ascending);
    }
    sort_state_ = SortState::Ascending;
    return Succeed();
  }

  // Reverses the elements; a known order turns into the opposite one.
  DynArrayError Reverse() {
    if (count_ <= 1) return Fail(DynArrayError::TooFewElements);
    const SortState before = sort_state_;
    for (std::size_t i = 1; i <= count_ / 2; ++i) Swap(i, count_ - i + 1);
    sort_state_ = before == SortState::Ascending    ? SortState::Descending
                  : before == SortState::Descending ? SortState::Ascending
                                                    : SortState::Unknown;
    return Succeed();
  }

  // With KeepSorted off, appends x. Otherwise sorts the array if its order
  // is not ascending and inserts x in order, before any equal element.
  DynArrayError Add(const T& x) {
    Succeed();
    if (!keep_sorted_) return Put(x, count_ + 1);
    if (count_ == 0) {
      const DynArrayError error = Put(x, 1);
      if (error == DynArrayError::None) sort_state_ = SortState::Ascending;
      return error;
    }
    if (count_ == Capacity()) return Fail(DynArrayError::Full);
    if (sort_state_ != SortState::Ascending) Sort();

    T first{}, last{};
    Get(first, 1);
    Get(last, count_);
    std::size_t slot;  // 1-based place of x
    if (compare_(x, first) <= 0) {
      slot = 1;
    } else if (compare_(x, last) < 0) {
      // Bisection; an equal element found stops it and x goes before it.
      std::size_t lo = 1, hi = count_, mid;
      int rc;
      T probe{};
      do {
        mid = (lo + hi) / 2;
        Get(probe, mid);
        rc = compare_(x, probe);
        if (rc < 0) hi = mid - 1;
        else lo = mid + 1;
      } while (hi >= lo && rc != 0);
      slot = rc > 0 ? mid + 1 : mid;
    } else {
      slot = count_ + 1;
    }
    // The shift and the store keep the order, so they bypass Put.
    std::move_backward(data_.begin() + static_cast<std::ptrdiff_t>(slot - 1),
                       data_.begin() + static_cast<std::ptrdiff_t>(count_),
                       data_.begin() + static_cast<std::ptrdiff_t>(count_ + 1));
    data_[slot - 1] = x;
    ++count_;
    return Succeed();
  }

 private:
  DynArrayError Fail(DynArrayError error) { return last_error_ = error; }
  DynArrayError Succeed() { return last_error_ = DynArrayError::None; }

  CompareFunction compare_;
  std::vector<T> data_;
  std::vector<T> index_data_;
  std::vector<int> index_links_;
  std::size_t count_ = 0;
  SortState sort_state_ = SortState::Unknown;
  bool keep_sorted_ = true;
  DynArrayError last_error_ = DynArrayError::None;
};
