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
