// The plugin's registry writes under Windows, refused when a scenario asks
// (registry_win.cpp): its imports of advapi32's write calls go through the runner.
#pragma once

#include <windows.h>

// Takes over the DLL's RegCreateKeyExA, RegSetValueExA and RegDeleteValueA, if
// it imports them; they pass through unless writes are refused.
void takeOverRegistryWrites(HMODULE plugin);
