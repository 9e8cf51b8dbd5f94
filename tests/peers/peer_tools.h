// What the peer tests share: the programs they run, the short videos they make
// once per run with FFmpeg, and the closing line each part prints.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace peers {

// Runs a program (no shell) and waits; its exit status, or -1 when it cannot start.
int runProgram(const std::vector<std::string> &argv, std::string *output = nullptr);
// Whether a program of that name is on PATH.
bool onPath(const std::string &name);
// The first line a program prints for --version-like arguments; empty when it does not run.
std::string firstLine(const std::vector<std::string> &argv);

// A folder of its own for this run, removed at exit.
const std::string &workFolder();

// The videos, made on first use: 200 frames of 64x36 with a sine audio track,
// cuts at frames 30, 97 and 150. Nothing, with why, when FFmpeg is missing or fails.
struct Videos {
    std::string film, pal, ntsc;  // mp4 at 24000/1001, 25, 30000/1001
    std::string filmMkv;          // the film in Matroska (times in whole ms)
    std::string remuxed;          // filmMkv remuxed to mp4
    std::string subtitles;        // film.ass, beside the film
};
const Videos *videos(std::string &whyNot);

}  // namespace peers
