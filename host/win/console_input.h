// The console input the plugin reads for Esc, under Windows (console_input.cpp).
#pragma once

#include <windows.h>

// Answers the plugin's console reads from the scenario (consolekeys::escapeWaiting):
// the runner's own console, if it has one, is not the FAR the scenario plays.
void takeOverConsoleInput(HMODULE plugin);
