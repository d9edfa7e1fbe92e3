#pragma once
// Epidemiology › Outbreak › Epidemic curve: with a line list open, asks
// for the onset column, the interval, a column to stack by and the order
// of day and month, then shows the curve on the chart screen (saved as
// every chart is, in the report style); without one, says how to open it.

class CommandTable;

// Adds cmEpidemicCurve.
void AddEpidemicCurveCommand(CommandTable& table);
