// Forwarding to the attached player, and dropping a link that broke.
#include "player_link.h"

#include "player_notice.h"

#include "../ui/ui.h"

namespace player {

void PlayerLink::dropIfBroken()
{
    if (!player_) return;
    const std::vector<HostString> notice = player_->breakNotice();
    if (notice.empty()) return;
    player_.reset();
    std::vector<HostString> lines = notice;
    lines.emplace_back(msg(MPlayerNotAttached));
    tellUser(lines);
}

void PlayerLink::confirm()
{
    if (!player_ || !player_->breakable()) return;
    player_->isRunning();
    dropIfBroken();
}

bool PlayerLink::isRunning()
{
    if (!player_) return false;
    const bool running = player_->isRunning();
    dropIfBroken();
    return running && player_;
}

void PlayerLink::run()
{
    if (!player_) return;
    player_->run();
    dropIfBroken();
}

void PlayerLink::pause()
{
    if (!player_) return;
    player_->pause();
    dropIfBroken();
}

Timestamp PlayerLink::position()
{
    if (!player_) return kNoTime;
    const Timestamp t = player_->position();
    dropIfBroken();
    return player_ ? t : kNoTime;
}

void PlayerLink::seekTo(Timestamp t)
{
    if (!player_) return;
    player_->seekTo(t);
    dropIfBroken();
}

void PlayerLink::stepFrame(Action step)
{
    if (!player_) return;
    player_->stepFrame(step);
    dropIfBroken();
}

void PlayerLink::reloadSubtitles()
{
    if (!player_) return;
    player_->reloadSubtitles();
    dropIfBroken();
}

}  // namespace player
