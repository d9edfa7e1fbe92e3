// TDynArray driven by a byte string read as operations, beside a plain
// vector that models it: the elements, their count and the order it claims
// must agree with the model after every operation, and failures must be
// the ones the bounds call for.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_check.h"
#include "numeric/dyn_array.h"

// Builds an array of drawn capacity and index count, then in each round draws a slot, a value and
// one of seven operations and applies it to array and model alike. Expected errors are worked out
// from the model's size and count, and the round ends by comparing LastError, count, contents and
// claimed order. Slots are numbered from 1 in the array and from 0 in the model.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes in(data, size);
  const auto capacity = static_cast<std::size_t>(in.Int(0, 40));
  const auto index_count = static_cast<std::size_t>(in.Int(0, 8));
  TDynArray<std::int32_t> array(capacity, index_count, CompareInt32);
  // Capacity 8 with 8 indexes must be refused, and so must a capacity of 1; a refused array
  // reports capacity 0, which leaves the model empty.
  const bool made = capacity > 0 && index_count > 0 && index_count < capacity;
  Check((array.LastError() == DynArrayError::None) == made);
  Check(array.Capacity() == (made ? capacity : 0));
  std::vector<std::int32_t> model(array.Capacity(), 0);  // every slot
  std::size_t count = 0;

  while (!in.Empty()) {
    // Slots 0 and 42 lie outside every capacity, so both ends of the bounds are tried.
    const auto i = static_cast<std::size_t>(in.Int(0, 42));
    const auto value = static_cast<std::int32_t>(in.Int(-5, 5));
    DynArrayError error = DynArrayError::None;
    bool reports = true;  // the operation sets LastError
    switch (in.Byte() % 7) {
      case 0:
        error = array.Put(value, i);
        Check((error == DynArrayError::None) == (i >= 1 && i <= model.size()));
        if (error == DynArrayError::None) {
          model[i - 1] = value;
          // Writing slot 5 when the count is 2 raises the count to 5, and slots 3 and 4 must then
          // read 0.
          count = std::max(count, i);
        }
        break;
      case 1: {
        std::int32_t got = 99;
        error = array.Get(got, i);
        Check((error == DynArrayError::None) == (i >= 1 && i <= count));
        // A failed Get must leave its target alone; 99 is never a stored value, so a stray write
        // would show.
        Check(error != DynArrayError::None ? got == 99 : got == model[i - 1]);
        break;
      }
      case 2: {
        const auto j = static_cast<std::size_t>(in.Int(0, 42));
        error = array.Swap(i, j);
        const bool inside = i >= 1 && j >= 1 && i <= count && j <= count;
        Check((error == DynArrayError::None) == inside);
        if (inside) std::swap(model[i - 1], model[j - 1]);
        break;
      }
      case 3:
        error = array.Sort();
        std::sort(model.begin(), model.begin() + static_cast<std::ptrdiff_t>(count));
        Check(array.Order() == SortState::Ascending);
        break;
      case 4:
        error = array.Reverse();
        Check((error == DynArrayError::TooFewElements) == (count <= 1));
        if (count > 1) std::reverse(model.begin(), model.begin() + static_cast<std::ptrdiff_t>(count));
        break;
      case 5: {
        error = array.Add(value);
        const bool room = count < model.size();
        Check((error == DynArrayError::None) == room);
        if (!room) break;
        // Put, Swap or Reverse may have broken the order, so the elements are sorted before the
        // insertion: 3, 1 plus 2 becomes 1, 2, 3. Dropping the last, unused slot keeps the model
        // at its capacity.
        if (array.KeepSorted()) {
          std::sort(model.begin(), model.begin() + static_cast<std::ptrdiff_t>(count));
          auto at = std::lower_bound(model.begin(), model.begin() + static_cast<std::ptrdiff_t>(count), value);
          model.insert(at, value);
          model.pop_back();
        } else {
          model[count] = value;
        }
        ++count;
        break;
      }
      case 6:
        array.SetKeepSorted(!array.KeepSorted());
        reports = false;
        break;
    }
    // This must come before the loop below, whose Get calls set LastError themselves.
    if (reports) Check(array.LastError() == error);
    Check(array.Count() == count);
    for (std::size_t k = 1; k <= count; ++k) {
      std::int32_t got = 0;
      Check(array.Get(got, k) == DynArrayError::None && got == model[k - 1]);
    }
    if (array.Order() == SortState::Ascending)
      Check(std::is_sorted(model.begin(), model.begin() + static_cast<std::ptrdiff_t>(count)));
    // Reading backwards has to skip the unused slots first: capacity 5 with count 3 skips two.
    if (array.Order() == SortState::Descending)
      Check(std::is_sorted(model.rbegin() + static_cast<std::ptrdiff_t>(model.size() - count), model.rend()));
  }
  return 0;
}
