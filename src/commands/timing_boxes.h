// What the timing tools share beside the time box (ui/time_input.h): a typed
// figure, and messages with values filled in.
#pragma once

#include "../editor/editor_memory.h"
#include "player_link.h"

#include "../script/frames.h"
#include "../ui/ui.h"

#include <initializer_list>
#include <string>
#include <vector>

// Asks for a non-negative decimal, pre-filled with prefill (hundredths), and
// hands it back in hundredths; -1 on Esc, and after a warning titled title for
// an entry that is not such a number.
long long askHundredths(long long prefill, const HostChar *title, const HostChar *prompt,
                        const char *history, const char *topic, ui::Window window);

// The reading limit (Reading speed, Next line too fast), asked with the limit
// so far; kept in memory when typed. -1 on Esc or a bad entry.
long long askSpeedLimit(EditorMemory &memory, const HostChar *title, const char *topic);

// The name of the video file the player has open, as the host's file calls
// take it; empty when it has none or none is attached (load_keyframes.cpp).
HostString playerVideo(PlayerLink &player);
// A box's title: plain, or named with the video's file name filled in when there is one.
HostString titleFor(MessageId plain, MessageId named, const HostString &video);

// Takes frames at rate as this editor's keyframes, read from list while the
// player had video open; how many it keeps (frames past the last time a
// script can write are not). None kept leaves the keyframes as they were.
std::size_t keepKeyframes(EditorMemory &memory, const std::vector<long long> &frames,
                          FrameRate rate, const HostString &list, const HostString &video);

// A message of the language file with each %s replaced by the next value.
HostString fillIn(const HostChar *format, std::initializer_list<HostText> values);
