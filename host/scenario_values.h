// The values of scenario arguments: integers, times, strings, on/off; each
// throws ScenarioError with a readable text when the argument is not one.
#pragma once

#include "scenario_parser.h"

#include <cstdint>
#include <string>

// Decimal, optionally signed, or 0x hex.
int intValue(const Token &token);
// H:MM:SS.CC or an integer count of 100-nanosecond units, optionally signed.
std::int64_t timeValue(const Token &token);
std::string formatTimeValue(std::int64_t time);
// A playback rate: a positive decimal such as 0.5 or 1.5.
double rateValue(const Token &token);
std::string formatRateValue(double rate);
// A double-quoted string.
std::string stringValue(const Token &token);
bool onOffValue(const Token &token);
// An unquoted word.
std::string word(const Token &token);

// Fails the command unless it has least to most arguments.
void wantArgs(const ScenarioCommand &command, std::size_t least, std::size_t most);
