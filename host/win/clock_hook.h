// The runner as the plugin's clocks under Windows (clock_hook.cpp): FAR 3's
// synchro clock, and the play clock of either generation.
#pragma once

#include <windows.h>

#include <string>

// Takes over the clock of the plugin just loaded, before SetStartupInfoW starts
// it; what went wrong, or empty.
std::string takeOverSynchroClock(HMODULE plugin);

// Points the DLL's import of dll!function at replacement; false when it has none.
bool patchImport(HMODULE module, const char *dll, const char *function, const void *replacement);
// Takes over the play clock of the plugin just loaded, of either generation:
// each thread it makes after its synchro clock; what went wrong, or empty.
std::string takeOverPlayClock(HMODULE plugin);

// Lets the plugin's play clock run one period, if it has one running, and
// returns once its step is over. Throws if the clock does not come back,
// unless a player's graph hangs: a clock still busy after a short bound is
// then taken to be inside a hung call, and the runner goes on without it.
void runPlayPeriod();
// Whether a player's graph hangs now (fault=hang), as the players set it.
void playClockMayHang(bool hangs);

// Lets the plugin's clock run one period and returns once its step is over,
// every request it made already counted. Throws if the clock does not come back.
void runSynchroPeriod();
