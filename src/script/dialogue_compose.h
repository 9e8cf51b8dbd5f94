// A new dialogue line composed whole, so that a command writes it with one host
// call instead of inserting the default line and rewriting its fields.
#pragma once

#include "timestamp.h"

#include <string>
#include <string_view>

// defaultDialogueLine with the start and end (each only when not negative),
// the style (always, also when empty) and text after its ninth comma.
std::string composeDialogueLine(Timestamp start, Timestamp end, std::string_view style,
                                std::string_view text);
