// One table of what differs by player: the main window's class and the window
// command numbers. 2302 in MPC-BE selects a subtitle stream, so a reload sent
// there by the old number would switch the user's track.
#include "player_kind.h"

#include <cstring>
#include <string>

namespace player {

namespace {

struct KindTraits {
    Kind kind;
    const char *windowClass;
    WPARAM reloadSubtitles;
    WPARAM frameForward;
    WPARAM frameBack;
};

constexpr KindTraits kKinds[] = {
    {Kind::MediaPlayerClassic, "MediaPlayerClassicW", 2302, 891, 892},
    {Kind::MpcBe, "MPC-BE", 1173, 891, 892},
};

// Every class name, with its terminator, fits the buffer it is read into.
constexpr bool classesFit()
{
    for (const KindTraits &traits : kKinds)
        if (std::char_traits<char>::length(traits.windowClass) + 1 > kClassBuffer) return false;
    return true;
}
static_assert(classesFit());

const KindTraits &traitsOf(Kind kind)
{
    for (const KindTraits &traits : kKinds)
        if (traits.kind == kind) return traits;
    return kKinds[0];
}

}  // namespace

std::optional<Kind> kindOfWindowClass(const char (&className)[kClassBuffer])
{
    for (const KindTraits &traits : kKinds) {
        // Compared with its terminator, so only the whole name matches.
        const std::size_t length = std::strlen(traits.windowClass) + 1;
        if (std::memcmp(className, traits.windowClass, length) == 0) return traits.kind;
    }
    return std::nullopt;
}

WPARAM commandNumber(Kind kind, Action action)
{
    const KindTraits &traits = traitsOf(kind);
    switch (action) {
    case Action::ReloadSubtitles: return traits.reloadSubtitles;
    case Action::FrameForward: return traits.frameForward;
    case Action::FrameBack: return traits.frameBack;
    }
    return traits.reloadSubtitles;
}

}  // namespace player
