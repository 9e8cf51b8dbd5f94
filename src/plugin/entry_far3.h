// FAR 3's entry points, for a host that links the plugin directly (the native runner).
#pragma once

#include "../platform/far3.h"

extern "C" {
void WINAPI GetGlobalInfoW(far3::GlobalInfo *info);
void WINAPI SetStartupInfoW(const far3::PluginStartupInfo *info);
void WINAPI GetPluginInfoW(far3::PluginInfo *info);
HANDLE WINAPI OpenW(const far3::OpenInfo *info);
std::intptr_t WINAPI ConfigureW(const far3::ConfigureInfo *info);
std::intptr_t WINAPI ProcessEditorInputW(const far3::ProcessEditorInputInfo *info);
std::intptr_t WINAPI ProcessEditorEventW(const far3::ProcessEditorEventInfo *info);
std::intptr_t WINAPI ProcessSynchroEventW(const far3::ProcessSynchroEventInfo *info);
void WINAPI ExitFARW(const far3::ExitInfo *info);
}

#if !defined(_WIN32)
// The native build has no clock thread: the emulator's simulated clock calls the
// tick's period step itself.
void far3SynchroPeriod();
#endif
