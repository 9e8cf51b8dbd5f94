// How each kind of player shows itself to the desktop, for the stand-ins of
// both builds: the class of its main window and the name of its graph.
#include "players.h"

#include <string_view>

namespace {

constexpr int kWideAddressDigits = 16;

struct KindLook {
    PlayerKind kind;
    std::string_view windowClass;
    std::string_view suffix;
};

constexpr KindLook kLooks[] = {
    {PlayerKind::Classic, "MediaPlayerClassicW", "(MPC)"},
    {PlayerKind::Hc, "MediaPlayerClassicW", "(MPC-HC)"},
    {PlayerKind::Be, "MPC-BE", "(MPC)"},
};

}  // namespace

void applyPlayerKind(PlayerOptions &options, PlayerKind kind, int addressDigits)
{
    // Where a graph object lies in a 32-bit and in a 64-bit player.
    const std::string_view address = addressDigits == kWideAddressDigits ? "%G" : "%g";
    for (const KindLook &look : kLooks) {
        if (look.kind != kind) continue;
        options.className = look.windowClass;
        options.display =
            "FilterGraph " + std::string(address) + " pid %08x " + std::string(look.suffix);
    }
}
