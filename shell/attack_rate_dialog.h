#pragma once
// The dialog of Epidemiology › Outbreak › Attack-rate table: the outcome
// column (a list of the line list's columns) and the value counted as ill,
// the exposures (the columns with check marks; none checked: every
// two-valued column), the design (cohort or case-control) and the
// stratifying column (or none), with OK and Cancel.

#include <optional>
#include <string>
#include <vector>

#include "linelist/attack_rate_table.h"

struct AttackRateChoices {
  ValueChoice outcome;
  std::vector<ValueChoice> exposures;  // empty: every two-valued column
  std::string by;                      // empty: none
  OutbreakDesign design = OutbreakDesign::Cohort;
};

// `columns` are the line list's column names; the outcome list starts on
// `outcome_guess`. Nothing when the user cancelled.
std::optional<AttackRateChoices> AskAttackRateTable(const std::string& title, const std::vector<std::string>& columns,
                                                    int outcome_guess);
