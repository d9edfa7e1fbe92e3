#pragma once
// Epidemiology › Outbreak in the full-screen program. Its attack-rate table
// asks for the columns of the line list open (shell/attack_rate_dialog.h)
// and opens the report window (shell/attack_rate_window.h), computed by the
// cohort or case-control analyses of the one list; without a line list it
// says how to open one.

class CommandTable;

// Adds cmAttackRateTable.
void AddOutbreakCommands(CommandTable& table);
