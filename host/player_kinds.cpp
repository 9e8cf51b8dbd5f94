// How each kind of player shows itself to the desktop, for the stand-ins of
// both builds: the class of its main window and the name of its graph.
#include "players.h"

#include <string_view>

namespace {

// Where a graph object may lie in a 32-bit and in a 64-bit player.
constexpr std::string_view kAddress8 = "02B5E7D8";
constexpr std::string_view kAddress16 = "000001B5E7D8A4C0";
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
    const std::string_view address = addressDigits == kWideAddressDigits ? kAddress16 : kAddress8;
    for (const KindLook &look : kLooks) {
        if (look.kind != kind) continue;
        options.className = look.windowClass;
        options.display =
            "FilterGraph " + std::string(address) + " pid %08x " + std::string(look.suffix);
    }
}
