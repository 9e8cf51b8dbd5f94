// The entry points, for a host that links the plugin directly (the native runner).
#pragma once

#include "../platform/far.h"

extern "C" {
void WINAPI SetStartupInfo(const PluginStartupInfo *info);
void WINAPI GetPluginInfo(PluginInfo *info);
HANDLE WINAPI OpenPlugin(int openFrom, int item);
int WINAPI Configure(int item);
int WINAPI ProcessEditorEvent(int event, void *param);
int WINAPI ProcessEditorInput(const INPUT_RECORD *rec);
void WINAPI ExitFAR();
}
