// The lines of the Attach menu, found on the desktop: graph players in the
// running object table, mpv on its pipes.
#pragma once

#include "mpv_player.h"
#include "player_kind.h"

#include "../platform/com_ref.h"
#include "../platform/host_text.h"
#include "../platform/platform.h"

#include <memory>
#include <string>
#include <vector>

namespace player {

struct PlayerCandidate {
    // Note: a line that tells, never chosen (how many pipes did not answer).
    enum class Type { NoPlayer, Separator, Graph, Mpv, MpvByName, Note };
    Type type = Type::NoPlayer;
    HostString text;        // as the menu shows it
    std::wstring identity;  // what the attached player's identity() is when it is this one

    // A graph player.
    DWORD processId = 0;
    HWND window = nullptr;
    Kind kind = Kind::MediaPlayerClassic;
    ComRef<IUnknown> object;  // may be null: GetObject gave nothing

    // An mpv that answered on its pipe, already linked.
    std::unique_ptr<MpvPlayer> mpv;
};

// Appends one candidate per player process with a main window, in the order the
// running object table gives them first: its main graph, the one with an audio
// renderer, for with its seek preview on a player also registers the
// preview's graph, which has none (without any, the first).
void addGraphPlayers(std::vector<PlayerCandidate> &candidates);
// The process's graphs: with withWindows, its main graph first (as above) and
// then the rest; without, every registration as the table gives them, with no
// window searched and only processId and object set.
std::vector<PlayerCandidate> graphsOfProcess(DWORD processId, bool withWindows);
// How long the Attach menu waits for all mpv pipes together, however many.
inline constexpr std::uint64_t kMpvListBoundMs = 1000;
// Appends one candidate per pipe whose name begins with "mpv" (a plain name,
// as a typed one must be) and on which mpv answers, in the system's order;
// first the attached one (its identity), when it is a pipe of another name, so
// that the menu can mark it. Every pipe is asked at once, and all are waited
// for kMpvListBoundMs at most; how many did not answer in that time.
int addMpvPipes(std::vector<PlayerCandidate> &candidates, const std::wstring &attached);

// Pipe names, and so identities, compare without case, as Windows compares them.
bool sameIdentity(std::wstring_view a, std::wstring_view b);

// The chosen graph player; null when its graph cannot be reached.
std::unique_ptr<Player> linkGraph(const PlayerCandidate &chosen);

}  // namespace player
