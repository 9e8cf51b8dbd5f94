// The mpv side of the JSON IPC, for the stand-in players of both builds (the
// simulated desktop and fakeplayer.exe): what a request line does to the
// player, and the bytes it answers with, faults included.
#pragma once

#include "players.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mpvpeer {

// What an mpv stand-in knows beyond its options.
struct State {
    std::int64_t position = 0;  // 100 ns
    PlayerState state = PlayerState::Paused;
    double rate = 1.0;  // mpv's speed
    bool ended = false;       // eof-reached: shown the last frame after playing or seeking past it
    bool idlePaused = false;  // the pause flag while no file is open, which mpv keeps
    int ratePending = 0;      // requests for the rate still unanswered after a loadfile
    std::vector<std::int64_t> seeks;
    std::vector<std::string> commands;  // by name, get_property left out
    PipeFault fault = PipeFault::None;
};

// One frame at the stand-in's 25 frames a second, in 100 ns: its video's rate
// without frame=.
inline constexpr std::int64_t kFrame = 400000;
// How many requests for the frame rate a loadfile leaves unavailable: mpv
// measures it from the first frames it decodes.
inline constexpr int kRateAfterLoad = 3;
// How far before its target mpv's exact seek may show a frame.
inline constexpr std::int64_t kSeekSlack = 50000;
// How late a slow stand-in answers: well past the plugin's bound.
inline constexpr unsigned kSlowAnswerMs = 2000;
// What a flooding stand-in sends, again and again, in place of any answer.
inline constexpr std::string_view kFloodEvent = "{\"event\":\"audio-reconfig\"}\n";

struct Answer {
    std::vector<std::string> pieces;  // sent one after the other; each may end mid-line
    unsigned delayMs = 0;             // before the first piece
    bool closeAfter = false;          // the pipe closes after the last piece
};

// Carries out one request line (without its '\n') and says what goes back.
Answer answer(std::string_view line, const PlayerOptions &options, State &state);

// Pipe names compare without case, as Windows compares them.
bool samePipeName(std::string_view a, std::string_view b);

// The words of the scenario language and of fakeplayer's command line.
const char *faultName(PipeFault fault);
bool parseFault(std::string_view word, PipeFault &fault);

}  // namespace mpvpeer
