/*
 * Looks up a confidence level by its index in a fixed table.
 */
#include "numeric/conf_level.h"

namespace {

struct ConfLevelRow {
  long double alpha;
  long double z;
  const char* caption;
};

// Row order is the index callers pass. A missing row would be zero-filled, with a null caption
// that std::string cannot take.
constexpr ConfLevelRow kRows[kConfLevelCount] = {
    {0.1L, 1.645L, "90%"},
    {0.05L, 1.96L, "95%"},
    {0.01L, 2.576L, "99%"},
    {0.001L, 3.29053L, "99.9%"},
    {0.0001L, 3.89059L, "99.99%"},
};

}  // namespace

void GetConfLevel(int index, long double& alpha, long double& z, std::string& caption) {
  if (index < 0 || index >= kConfLevelCount) return;
  alpha = kRows[index].alpha;
  z = kRows[index].z;
  caption = kRows[index].caption;
}
