// The kinds of player the plugin links to, told apart by their main window's
// class, and the window command numbers each understands.
#pragma once

#include "../platform/platform.h"

#include <cstddef>
#include <optional>

namespace player {

// The old Media Player Classic and MPC-HC share a window class and command
// numbers; MPC-BE has a class of its own and numbers its reload elsewhere.
enum class Kind { MediaPlayerClassic, MpcBe };

// What the plugin asks of a player through its window.
enum class Action { ReloadSubtitles, FrameForward, FrameBack };

// The bytes RealGetWindowClassA fills, its last forced to the terminator; a
// longer class name is cut to fit.
inline constexpr std::size_t kClassBuffer = 20;

// The kind whose main window has this class name (terminated within the
// buffer); nothing for any other window.
std::optional<Kind> kindOfWindowClass(const char (&className)[kClassBuffer]);

// The WM_COMMAND number of action for a player of that kind.
WPARAM commandNumber(Kind kind, Action action);

}  // namespace player
