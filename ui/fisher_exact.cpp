#include "ui/fisher_exact.h"

#include <memory>

#include "ui/interaction.h"
#include "ui/language_strings.h"

NumericStatus FisherExact2x2(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, long double& OneSided,
                             long double& TwoSided, Interaction& ui) {
  std::unique_ptr<ProgressRuler> ruler = ui.OpenRuler(GetStr(467));
  return FisherExactProbabilities(a, b, c, d, OneSided, TwoSided, [&ruler](int marker) { return ruler->Step(marker); });
}
