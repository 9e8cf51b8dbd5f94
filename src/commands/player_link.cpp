// The player link's calls: each goes to the attached player, and a link that
// broke under the call is dropped, its reason kept for the next command.
#include "player_link.h"

#include "../platform/system_text.h"
#include "../ui/ui.h"

// Wraps the one attached player, which may be absent, and turns a broken link into a message. Most
// calls run in the same order: return a neutral value when player_ is null, call the player, then
// run dropIfBroken, which may destroy the player and move the reason into broken_. Calls that
// return a value therefore test player_ again afterwards, so an answer from a link that broke
// meanwhile is not passed on. The reason stays in broken_ until takeBreak hands it out, usually
// through sayLinkBreak, or until attach or detach clears it.
std::vector<HostString> breakNotice(const player::LinkBreak &broken)
{
    using Why = player::LinkBreak::Why;
    if (broken.why == Why::FileClosed) return {HostString(msg(MPlayerClosedFile))};
    // Stands for every reason not tested for here; these notices carry the pipe's name as a second
    // line.
    MessageId why = MMpvNoAnswer;
    if (broken.why == Why::PipeClosed) why = MMpvClosed;
    if (broken.why == Why::Unreadable) why = MMpvUnreadable;
    return {HostString(msg(why)), hostTextOfUtf16(broken.pipe)};
}

void sayLinkBreak(PlayerLink &player)
{
    const std::optional<player::LinkBreak> broken = player.takeBreak();
    if (!broken) return;
    const std::vector<HostString> notice = breakNotice(*broken);
    // These are views into notice, which has to outlive the message call.
    std::vector<HostText> lines(notice.begin(), notice.end());
    lines.emplace_back(msg(MPlayerNotAttached));
    ui::showMessage(ui::MessageKind::Warning, msg(MTitle), lines);
}

// Clearing the old reason keeps a break of the previous player from being reported against the new
// one.
void PlayerLink::attach(std::unique_ptr<player::Player> player)
{
    player_ = std::move(player);
    broken_.reset();
}

void PlayerLink::detach()
{
    player_.reset();
    broken_.reset();
}

std::optional<player::LinkBreak> PlayerLink::takeBreak()
{
    std::optional<player::LinkBreak> broken = std::move(broken_);
    // A moved-from optional still holds a value, so without this reset the same break would be
    // handed out twice.
    broken_.reset();
    if (broken) brokeInCommand_ = true;
    return broken;
}

// After this call player_ may be null, so callers must test it before using it again.
void PlayerLink::dropIfBroken()
{
    if (!player_) return;
    std::optional<player::LinkBreak> broken = player_->linkBreak();
    if (!broken) return;
    player_.reset();
    broken_ = std::move(broken);
}

void PlayerLink::confirm()
{
    if (!player_ || !player_->breakable()) return;
    // The answer is ignored; the call is made so that a dead link shows itself to dropIfBroken.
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

std::optional<Timestamp> PlayerLink::requirePosition()
{
    // A negative position could not be written or shown as a time either.
    const Timestamp t = position();
    if (t >= 0) return t;
    // A link that broke under the call is said by its own notice.
    if (attached())
        ui::showMessage(ui::MessageKind::Warning, msg(MTitle), {msg(MPlayerNoPosition)});
    else
        sayLinkBreak(*this);
    // With no player and no kept reason, the caller gets nullopt without a message.
    return std::nullopt;
}

void PlayerLink::seekTo(Timestamp t)
{
    if (!player_) return;
    player_->seekTo(t);
    dropIfBroken();
}

void PlayerLink::send(player::Action action)
{
    if (!player_) return;
    bool refused = false;
    if (action == player::Action::ReloadSubtitles)
        refused = !player_->reloadSubtitles();
    else
        player_->stepFrame(action);
    if (refused)
        ui::showMessage(ui::MessageKind::Warning, msg(MTitle),
                        {msg(MMpvReloadRefused), msg(MMpvReloadFileOnly)});
    dropIfBroken();
}

// Goes through send directly, so a refused reload shows its warning before this returns.
void PlayerLink::post(player::Action action) { send(action); }

std::optional<double> PlayerLink::rate()
{
    if (!player_) return std::nullopt;
    const std::optional<double> r = player_->rate();
    dropIfBroken();
    return player_ ? r : std::nullopt;
}

bool PlayerLink::setRate(double rate)
{
    if (!player_) return false;
    const bool taken = player_->setRate(rate);
    dropIfBroken();
    return taken && player_;
}

std::optional<Timestamp> PlayerLink::frameDuration()
{
    if (!player_) return std::nullopt;
    const std::optional<Timestamp> d = player_->frameDuration();
    dropIfBroken();
    return player_ ? d : std::nullopt;
}

bool PlayerLink::playStretch(Timestamp from, Timestamp to)
{
    if (!player_) return false;
    const bool playing = player_->playStretch(from, to);
    dropIfBroken();
    return playing && player_;
}

void PlayerLink::followFile()
{
    if (!player_) return;
    player_->followFile();
    dropIfBroken();
}

std::optional<std::wstring> PlayerLink::videoFile()
{
    if (!player_) return std::nullopt;
    std::optional<std::wstring> file = player_->videoFile();
    dropIfBroken();
    return player_ ? file : std::nullopt;
}
