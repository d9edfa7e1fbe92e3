/*
 * Looks up a normal deviate and its caption in a fixed table, leaving both outputs alone when the
 * index is out of range.
 */
#include "numeric/power_deviate.h"

namespace {

struct PowerRow {
  long double z;
  const char* caption;
};

constexpr PowerRow kRows[kPowerChoiceCount] = {
    {0.253L, "60%"}, {0.524L, "70%"}, {0.842L, "80%"}, {1.282L, "90%"}, {1.645L, "95%"}, {2.326L, "99%"},
};

}  // namespace

void PowerDeviate(int index, long double& z, std::string& caption) {
  if (index < 0 || index >= kPowerChoiceCount) return;
  z = kRows[index].z;
  caption = kRows[index].caption;
}
