// The texts Windows keeps for the plugin: a failed call's error text and a
// window's title. The host's character type is the DLL's, so each generation
// asks Windows in its own (platform/far1/ and platform/far3/ system_text.cpp).
#pragma once

#include "host_text.h"
#include "platform.h"

#include <cstddef>
#include <string_view>

// The system's text for a Windows error code in the ANSI code page, written
// into [buffer, buffer + room) with its terminator; its length, 0 when the
// system has none. Inserts are not filled: a text with %1 keeps it as it is.
std::size_t systemErrorText(DWORD code, char *buffer, std::size_t room);

// The same text in the host's characters; empty when the system has none.
HostString hostSystemErrorText(DWORD code);

// The window's title in the host's characters, as a menu item shows it: at
// most kWindowTitleLength characters.
inline constexpr std::size_t kWindowTitleLength = 127;
HostString windowTitle(HWND window);

// UTF-16 text from outside (a player's media title, a pipe's name) in the host's
// characters: FAR 3's as it is, FAR 1.7x's in the ANSI code page, with '?' for
// what that lacks.
HostString hostTextOfUtf16(std::wstring_view text);

// A file's UTF-16 name (a player's video) as the host's file calls take it:
// FAR 3's as it is, FAR 1.7x's in the OEM code page its file calls are set to.
HostString hostFileNameOfUtf16(std::wstring_view name);

// The other way: a file's name as the host's dialogs hold it (a folder typed
// in the settings) in UTF-16, for the system's wide calls.
std::wstring utf16OfHostFileName(HostText name);
