/*
 * Exercises TDynArray, an array numbered from 1 whose calls report a DynArrayError, by building,
 * filling, sorting, reversing and misusing small arrays. The tests read the elements back through
 * Contents, which copies them out with Get, and check Order or ErrorText beside them. Most arrays
 * hold 32-bit integers and come from IntArray; the insertion test uses a tagged struct instead, so
 * that the place of equal keys can be seen. An array carries its contents and its order state from
 * step to step, so later expectations in a test depend on the calls before them.
 */
#include "numeric/dyn_array.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Elements that compare on their key alone, so that the place of equal
// elements shows.
struct Tagged {
  int key = 0;
  char tag = ' ';
};

// The difference must fit an int, as it does for the single-digit keys used here.
int CompareKeys(const Tagged& a, const Tagged& b) { return a.key - b.key; }

// Elements are numbered from 1 and the vector from 0, so element i lands in out[i - 1]. The vector
// is sized first, so T needs a default constructor. An empty array gives an empty vector.
template <typename T>
std::vector<T> Contents(TDynArray<T>& array) {
  std::vector<T> out(array.Count());
  for (std::size_t i = 1; i <= array.Count(); ++i) array.Get(out[i - 1], i);
  return out;
}

std::vector<std::int32_t> Ints(TDynArray<std::int32_t>& array) { return Contents(array); }

// One is the smallest index count the constructor accepts. The braces build the returned array in
// place from the three constructor arguments.
TDynArray<std::int32_t> IntArray(std::size_t capacity) { return {capacity, 1, CompareInt32}; }

}  // namespace

TEST(TDynArray, ConstructionErrors) {
  struct Case {
    std::size_t capacity, index_count;
    DynArrayError error;
    const char* text;
  };
  // The index count must be at least 1 and below the capacity: with capacity 10, 9 passes and 10
  // fails. A capacity of 0 with an index count of 1 breaks both rules and must be reported as
  // ZeroSize.
  static const Case cases[] = {
      {0, 1, DynArrayError::ZeroSize, "Cannot allocate 0 bytes!"},
      {10, 0, DynArrayError::IndexTableSize, "Index table is either 0 or >= array size"},
      {10, 10, DynArrayError::IndexTableSize, "Index table is either 0 or >= array size"},
      {10, 9, DynArrayError::None, ""},
  };
  for (const auto& c : cases) {
    TDynArray<std::int32_t> array(c.capacity, c.index_count, CompareInt32);
    EXPECT_EQ(array.LastError(), c.error) << c.capacity << "/" << c.index_count;
    EXPECT_EQ(array.ErrorText(), c.text);
    // A failed array refuses every element instead of writing anywhere.
    const DynArrayError put = array.Put(1, 1);
    // Compares success only, not which error Put gives on a failed array.
    EXPECT_EQ(put == DynArrayError::None, c.error == DynArrayError::None);
  }
}

TEST(TDynArray, KeepSortedInsertsInOrderBeforeEquals) {
  TDynArray<Tagged> array(10, 1, CompareKeys);
  // Each equal key goes in front of those already there: 3d arrives after 3b yet ends up before
  // it, and 5f before 5a.
  for (Tagged t : {Tagged{5, 'a'}, Tagged{3, 'b'}, Tagged{9, 'c'}, Tagged{3, 'd'}, Tagged{7, 'e'},
                   Tagged{5, 'f'}}) {
    EXPECT_EQ(array.Add(t), DynArrayError::None);
  }
  std::string order;
  for (const auto& t : Contents(array)) order += std::to_string(t.key) + t.tag + " ";
  EXPECT_EQ(order, "3d 3b 5f 5a 7e 9c ");
  EXPECT_EQ(array.Order(), SortState::Ascending);
}

TEST(TDynArray, AddSortsAnArrayThatLostItsOrder) {
  auto array = IntArray(10);
  // Put at Count() + 1 appends without comparing, so the array holds 4, 8, 1 and its order is
  // unknown. The Add that follows has to sort to 1, 4, 8 before it can place the 5.
  for (std::int32_t v : {4, 8, 1}) array.Put(v, array.Count() + 1);
  EXPECT_EQ(array.Order(), SortState::Unknown);
  array.Add(5);
  EXPECT_EQ(Ints(array), (std::vector<std::int32_t>{1, 4, 5, 8}));

  // A descending array is reversed before the insertion.
  array.Reverse();
  EXPECT_EQ(array.Order(), SortState::Descending);
  array.Add(6);
  EXPECT_EQ(Ints(array), (std::vector<std::int32_t>{1, 4, 5, 6, 8}));
}

TEST(TDynArray, FullArrayRefusesMore) {
  auto array = IntArray(3);
  for (std::int32_t v : {2, 1, 3}) EXPECT_EQ(array.Add(v), DynArrayError::None);
  EXPECT_EQ(array.Add(0), DynArrayError::Full);
  EXPECT_EQ(array.ErrorText(), "Cannot insert more data");
  EXPECT_EQ(Ints(array), (std::vector<std::int32_t>{1, 2, 3}));

  array.SetKeepSorted(false);
  // With sorting off, the refusal is about the position: a fourth element lies past the capacity
  // of 3, so the error is the one for an index and not Full.
  EXPECT_EQ(array.Add(0), DynArrayError::IndexOutOfRange);
  EXPECT_EQ(array.Count(), 3u);
}

TEST(TDynArray, PutGetAndSwapRanges) {
  auto array = IntArray(8);
  // Writing at 5 in an empty array raises the count to 5, and the four elements skipped over read
  // as 0.
  EXPECT_EQ(array.Put(42, 5), DynArrayError::None);
  EXPECT_EQ(array.Count(), 5u);
  EXPECT_EQ(Ints(array), (std::vector<std::int32_t>{0, 0, 0, 0, 42}));

  std::int32_t x = 7;
  struct Case {
    const char* what;
    DynArrayError error;
  };
  // The four calls run while this table is built, in the order written; the loop only compares
  // their results. Writing is bounded by the capacity of 8, reading by the count of 5, so Get at 6
  // fails although Put at 6 would be in range.
  const Case cases[] = {
      {"put at 0", array.Put(1, 0)},
      {"put past capacity", array.Put(1, 9)},
      {"get at 0", array.Get(x, 0)},
      {"get past count", array.Get(x, 6)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.error, DynArrayError::IndexOutOfRange) << c.what;
  EXPECT_EQ(x, 7);
  EXPECT_EQ(array.ErrorText(), "Index is out of range");

  EXPECT_EQ(array.Swap(0, 1), DynArrayError::SwapIndexOutOfRange);
  EXPECT_EQ(array.Swap(1, 6), DynArrayError::SwapIndexOutOfRange);
  EXPECT_EQ(array.ErrorText(), "Out-of-range index");
  EXPECT_EQ(array.Swap(1, 5), DynArrayError::None);
  // A successful call clears the text left by the failed one before it.
  EXPECT_EQ(array.ErrorText(), "");
  EXPECT_EQ(Ints(array), (std::vector<std::int32_t>{42, 0, 0, 0, 0}));

  // The array has an index count of 1, so table 1 exists and table 2 does not. Starting from 9
  // shows that the call really wrote the 0.
  int link = 9;
  EXPECT_EQ(array.GetIndexed(x, link, 1), DynArrayError::None);
  EXPECT_EQ(link, 0);
  EXPECT_EQ(array.GetIndexed(x, link, 2), DynArrayError::TableIndexOutOfRange);
  EXPECT_EQ(array.ErrorText(), "Table index is out of range");
}

TEST(TDynArray, SortAndReverse) {
  auto array = IntArray(20);
  const std::vector<std::int32_t> values{9, -3, 7, 7, 0, 12, -8, 5, 1, 2, 2, 30, -1};
  for (auto v : values) array.Put(v, array.Count() + 1);
  EXPECT_EQ(array.Sort(), DynArrayError::None);
  EXPECT_EQ(Ints(array),
            (std::vector<std::int32_t>{-8, -3, -1, 0, 1, 2, 2, 5, 7, 7, 9, 12, 30}));
  EXPECT_EQ(array.Order(), SortState::Ascending);

  array.Reverse();
  EXPECT_EQ(array.Order(), SortState::Descending);
  EXPECT_EQ(Ints(array).front(), 30);
  array.Reverse();
  EXPECT_EQ(array.Order(), SortState::Ascending);
  EXPECT_EQ(Ints(array).front(), -8);

  // A Put into an array known to be descending makes its order unknown, so
  // Sort sorts instead of merely reversing.
  array.Reverse();
  // Position 13 is the last element in use, so this replaces -8, the smallest value, and appends
  // nothing. A mere reversal would then leave 100 at the front.
  array.Put(100, 13);
  array.Sort();
  auto sorted = Ints(array);
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
  EXPECT_EQ(sorted.back(), 100);

  auto single = IntArray(4);
  single.Add(1);
  // With one element there is nothing to reverse; the refusal must leave the order as Ascending.
  EXPECT_EQ(single.Reverse(), DynArrayError::TooFewElements);
  EXPECT_EQ(single.ErrorText(), "Array has less than 2 elements");
  EXPECT_EQ(single.Order(), SortState::Ascending);
}

TEST(TDynArray, SortGoesThroughTheVirtualAccessors) {
  // A descendant that counts element writes sees Sort's exchanges.
  struct Counting : TDynArray<std::int32_t> {
    Counting() : TDynArray<std::int32_t>(8, 1, CompareInt32) {}
    DynArrayError Put(const std::int32_t& x, std::size_t i) override {
      ++puts;
      return TDynArray<std::int32_t>::Put(x, i);
    }
    int puts = 0;
  } array;
  for (std::int32_t v : {3, 2, 1}) array.Put(v, array.Count() + 1);
  // The three Puts that fill the array also go through the override, so the counter is cleared to
  // leave only those made by Sort.
  array.puts = 0;
  array.Sort();
  EXPECT_GT(array.puts, 0);
  EXPECT_EQ(Ints(array), (std::vector<std::int32_t>{1, 2, 3}));
}
