// The table of what differs by player: which window classes are players', and
// which command number each kind takes for each action.
#include "player/player_kind.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using player::Action;
using player::Kind;

// The buffer as findWindow leaves it: the name cut to fit and terminated.
std::optional<Kind> kindOf(const char *className)
{
    char buffer[player::kClassBuffer] = {};
    std::strncpy(buffer, className, sizeof buffer - 1);
    return player::kindOfWindowClass(buffer);
}

TEST(PlayerKind, TellsThePlayersApartByTheirWholeWindowClass)
{
    struct Case {
        const char *className;
        std::optional<Kind> kind;
    };
    const Case cases[] = {
        {"MediaPlayerClassicW", Kind::MediaPlayerClassic},
        {"MediaPlayerClassicWindow", Kind::MediaPlayerClassic},  // cut to 19 characters
        {"MediaPlayerClassic", std::nullopt},
        {"MPC-BE", Kind::MpcBe},
        {"MPC-BE64", std::nullopt},
        {"MPC-B", std::nullopt},
        {"mpc-be", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) EXPECT_EQ(kindOf(c.className), c.kind) << c.className;
}

TEST(PlayerKind, NumbersTheReloadByKindAndTheFrameStepsAlike)
{
    struct Case {
        Kind kind;
        Action action;
        WPARAM number;
    };
    const Case cases[] = {
        {Kind::MediaPlayerClassic, Action::ReloadSubtitles, 2302},
        {Kind::MediaPlayerClassic, Action::FrameForward, 891},
        {Kind::MediaPlayerClassic, Action::FrameBack, 892},
        {Kind::MpcBe, Action::ReloadSubtitles, 1173},
        {Kind::MpcBe, Action::FrameForward, 891},
        {Kind::MpcBe, Action::FrameBack, 892},
    };
    for (const Case &c : cases)
        EXPECT_EQ(player::commandNumber(c.kind, c.action), c.number)
            << "kind " << static_cast<int>(c.kind) << " action " << static_cast<int>(c.action);
}

}  // namespace
