// A named pipe as the byte link under the JSON line protocol: the client end,
// opened for reading and writing, read by polling so that no read waits.
#pragma once

#include "json_lines.h"

#include "../platform/platform.h"

#include <memory>
#include <string>
#include <vector>

namespace player {

inline constexpr std::wstring_view kPipeRoot = L"\\\\.\\pipe\\";

class PipeLink final : public jsonlines::ByteLink {
public:
    // The client end of the pipe of that full path; null when no pipe of that
    // name takes a client (none is open, every instance stays busy, or the
    // server refuses this user), with the system's error code in *error.
    static std::unique_ptr<PipeLink> open(const std::wstring &path, DWORD *error = nullptr);
    ~PipeLink() override;
    PipeLink(const PipeLink &) = delete;
    PipeLink &operator=(const PipeLink &) = delete;

    bool write(std::string_view bytes) override;
    Read readAvailable(std::string &into) override;
    std::uint64_t milliseconds() override;
    void pause() override;

private:
    explicit PipeLink(HANDLE pipe) : pipe_(pipe) {}
    HANDLE pipe_;
};

// The names of the pipes now open whose name begins with prefix (no case),
// in the system's order. Listing connects to none of them.
std::vector<std::wstring> listPipes(std::wstring_view prefix);

}  // namespace player
