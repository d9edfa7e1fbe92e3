#pragma once
// What the progress gauge shows for `done` of `total`, with no view: its
// "Completed: " line and its 50-cell bar, completed cells "░" first and the
// remaining ones "▓".

#include <cstdint>
#include <string>

inline constexpr int kGaugeCells = 50;

// "Completed: " + done x 100 / total in 3 columns, no decimals + "%".
// Needs total > 0.
std::string GaugeCompletedText(std::int32_t done, std::int32_t total);
// The number of completed cells: trunc(done / total x 50), kept in 0..50.
int GaugeCompletedCells(std::int32_t done, std::int32_t total);
// The bar of that many completed cells.
std::string GaugeBar(int completedCells);
