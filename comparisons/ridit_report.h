#pragma once
// Ridit analysis of 2 to 10 ordered categories: the ridit of each category
// in the reference group, the mean ridit of the compared group and its
// normal deviate against 1/2.
//
// Rows: reference count, compared count (the categories in order; they
// are lettered A, B, C...).
// Numbers recorded: ridit_A, ridit_B..., mean_ridit, z, p.

#include <string>

#include "ui/analysis_descriptor.h"

// The letter of category i (from 0): "A", "B"...
std::string CategoryLetter(int i);

ComputeOutcome RiditReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
