// The listing of \\.\pipe\ for the plugin under Wine (pipe_listing.cpp).
#pragma once

#include <windows.h>

#include <string>

// Answers the plugin's listing of \\.\pipe\* where the system cannot (Wine
// refuses it with ERROR_BAD_DEV_TYPE), from the pipes the runner's players serve.
void takeOverPipeListing(HMODULE plugin);

// The runner's players say which pipes they serve, and when they stop.
void pipeServed(const std::string &name);
void pipeGone(const std::string &name);

// handle=file: the plugin's CreateFileW of \\.\pipe\NAME opens a temporary
// file in its place, a handle that is no pipe, as a name another program
// redirected would give (no process can make one under \\.\pipe\ itself).
void pipeIsAFile(const std::string &name, bool isAFile);
