// The runner as the FAR 3 plugin's clock under Windows (clock_hook.cpp).
#pragma once

#include <windows.h>

#include <string>

// Takes over the clock of the plugin just loaded, before SetStartupInfoW starts
// it; what went wrong, or empty.
std::string takeOverSynchroClock(HMODULE plugin);

// Points the DLL's import of dll!function at replacement; false when it has none.
bool patchImport(HMODULE module, const char *dll, const char *function, const void *replacement);

// Lets the plugin's clock run one period and returns once its step is over,
// every request it made already counted. Throws if the clock does not come back.
void runSynchroPeriod();
