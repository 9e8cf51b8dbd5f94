// The player link's calls: each goes to the graph or the window through the
// player's services, and a detached link answers as a player that quit would.
#include "player_link.h"

#include "player_services.h"

#include "../ui/ui.h"

void PlayerLink::attach(DWORD processId, HWND window, player::Kind kind,
                        ComRef<IMediaControl> control, ComRef<IMediaSeeking> seeking)
{
    processId_ = processId;
    window_ = window;
    kind_ = kind;
    seeking_ = std::move(seeking);
    control_ = std::move(control);
}

void PlayerLink::detach() { attach(0, nullptr, player::Kind::MediaPlayerClassic, {}, {}); }

bool PlayerLink::isRunning() const { return attached() && player::isRunning(*control_); }

void PlayerLink::run() const
{
    if (attached()) player::run(*control_);
}

void PlayerLink::pause() const
{
    if (attached()) player::pause(*control_);
}

Timestamp PlayerLink::position() const
{
    if (!attached()) return kNoTime;
    return player::currentPosition(*seeking_);
}

std::optional<Timestamp> PlayerLink::requirePosition() const
{
    // A negative position could not be written or shown as a time either.
    const Timestamp t = position();
    if (t >= 0) return t;
    ui::showMessage(ui::MessageKind::Warning, msg(MTitle), {msg(MPlayerNoPosition)});
    return std::nullopt;
}

void PlayerLink::seekTo(Timestamp t) const
{
    if (attached()) player::seekTo(*seeking_, t);
}

// A detached link's window is null, and Windows delivers nothing to it.
void PlayerLink::send(player::Action action) const { player::sendCommand(window_, kind_, action); }

void PlayerLink::post(player::Action action) const
{
    if (attached()) player::postCommand(window_, kind_, action);
}
