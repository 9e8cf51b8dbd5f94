// A byte link that plays a script: pieces handed out one per read, each once
// the clock reaches its time; the clock moves only when the reader pauses.
#pragma once

#include "player/json_lines.h"

#include <deque>
#include <string>

namespace testlink {

class ScriptedLink : public jsonlines::ByteLink {
public:
    struct Piece {
        std::uint64_t at = 0;
        std::string bytes;
    };
    std::deque<Piece> pieces;
    bool closedAfterPieces = false;
    bool writable = true;
    std::string written;
    std::uint64_t now = 0;

    bool write(std::string_view bytes) override
    {
        written.append(bytes);
        return writable;
    }
    Read readAvailable(std::string &into) override
    {
        if (pieces.empty()) return closedAfterPieces ? Read::Closed : Read::Nothing;
        if (pieces.front().at > now) return Read::Nothing;
        into += pieces.front().bytes;
        pieces.pop_front();
        return Read::Data;
    }
    std::uint64_t milliseconds() override { return now; }
    void pause() override { ++now; }
};

}  // namespace testlink
