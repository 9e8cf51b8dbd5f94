// The entry points, for a host that links the plugin directly (the native runner).
#pragma once

#include "../platform/far.h"

#include <cstdint>

extern "C" {
void WINAPI SetStartupInfo(const PluginStartupInfo *info);
void WINAPI GetPluginInfo(PluginInfo *info);
// item: a macro's string argument as a pointer (FAR 1.75 passes it in the int).
HANDLE WINAPI OpenPlugin(int openFrom, std::intptr_t item);
int WINAPI Configure(int item);
int WINAPI ProcessEditorEvent(int event, void *param);
int WINAPI ProcessEditorInput(const INPUT_RECORD *rec);
void WINAPI ExitFAR();
}
