// A named pipe as the byte link under the JSON line protocol: the client end,
// opened for reading and writing as mpv serves it (overlapped), polled so that
// no read waits, and every write bounded by its request's deadline.
#pragma once

#include "json_lines.h"

#include "../platform/platform.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace player {

inline constexpr std::wstring_view kPipeRoot = L"\\\\.\\pipe\\";
// mpv makes the next instance right after a client connects; a busy pipe is
// tried again this long.
inline constexpr std::uint64_t kPipeBusyWaitMs = 500;

class PipeLink final : public jsonlines::ByteLink {
public:
    // The client end of the pipe of that full path; null when no pipe of that
    // name takes a client (none is open, every instance stays busy for busyWaitMs,
    // or the server refuses this user), with the system's error code in *error.
    // The server may only identify the user, never act as the user, and a
    // handle that is not a pipe is refused.
    static std::unique_ptr<PipeLink> open(const std::wstring &path, DWORD *error = nullptr,
                                          std::uint64_t busyWaitMs = kPipeBusyWaitMs);
    ~PipeLink() override;
    PipeLink(const PipeLink &) = delete;
    PipeLink &operator=(const PipeLink &) = delete;

    bool write(std::string_view bytes) override;
    Sent writeBy(std::string_view bytes, std::uint64_t deadline) override;
    Read readAvailable(std::string &into) override;
    std::uint64_t milliseconds() override;
    void pause() override;

private:
    PipeLink(HANDLE pipe, HANDLE event) : pipe_(pipe), event_(event) {}
    // Waits for the operation started on io until deadline, and cancels it
    // then; the bytes it moved, or nothing (late is set when it was cancelled).
    std::optional<DWORD> finish(OVERLAPPED &io, std::uint64_t deadline, bool &late);

    HANDLE pipe_;
    HANDLE event_;  // the overlapped operations' own, one at a time
};

// The names of the pipes now open whose name begins with prefix (no case),
// in the system's order. Listing connects to none of them.
std::vector<std::wstring> listPipes(std::wstring_view prefix);

}  // namespace player
