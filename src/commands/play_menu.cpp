// The Play menu: a stretch of the cursor line, or around its edges, played
// and paused at its end by the play clock; the player's speed; the frame
// rate of the frame commands. The editor stays usable while a stretch plays.
#include "play_menu.h"

#include "frame_rate.h"
#include "timing_boxes.h"

#include "../editor/current_editor.h"
#include "../editor/lasting_settings.h"
#include "../script/dialogue_line.h"
#include "../ui/help_topics.h"
#include "../ui/menu_table.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// What the menu's commands need.
struct Play {
    EditorMemory &memory;
    PlayerLink &player;
};

using Entry = ui::MenuEntry<Play>;

void warn(MessageId text) { ui::showMessage(ui::MessageKind::Warning, msg(MTitle), {msg(text)}); }

// "%g" drops trailing zeros: 0.75 gives "0.75" and 1.0 gives "1". Its longest output with the
// default six digits fits the 16 characters.
HostString rateText(double rate)
{
    char text[16];
    std::snprintf(text, sizeof text, "%g", rate);
    return ascii<HostChar>(text);
}

constexpr const char *kLeadHistory = "Cuewright.Lead";
constexpr Timestamp kMillisecond = 10000;
constexpr int kLeadBoxLength = 6;

enum class Stretch { Line, BeforeStart, AfterEnd, FromStart, ToEnd };

struct Span {
    Timestamp from, to;
};

// With a line from 5000 to 7000 ms and a lead of 500, the stretches around the edges are 4500-5000
// before the start, 7000-7500 after the end, 5000-5500 from the start and 6500-7000 to the end.
Span spanOf(Stretch stretch, Timestamp start, Timestamp end, Timestamp lead)
{
    switch (stretch) {
    case Stretch::Line: return {start, end};
    // Held at zero: a line starting at 200 ms with a lead of 500 plays 0-200.
    case Stretch::BeforeStart: return {std::max<Timestamp>(start - lead, 0), start};
    case Stretch::AfterEnd: return {end, end + lead};
    // The lead never reaches past the line's other edge, here or in ToEnd, so a line shorter than
    // the lead is played whole.
    case Stretch::FromStart: return {start, std::min(start + lead, end)};
    case Stretch::ToEnd: return {std::max(end - lead, start), end};
    }
    return {start, end};
}

template <Stretch stretch>
bool play(Play &c)
{
    const auto [start, end] = readTimes(currentEditor.getLine().view());
    if (start < 0 || end < 0) return true;
    if (end < start) {
        warn(MEndBeforeStart);
        return true;
    }
    // A link that was just dropped is said by its own notice, once.
    if (!c.player.attached()) {
        if (!c.player.justDropped()) warn(MNoPlayerAttached);
        return true;
    }
    const Span span = spanOf(stretch, start, end, c.memory.playLead() * kMillisecond);
    // Started inside its first frame, as Seek does; it still stops at its end.
    const Timestamp from = seekTimeFor(knownFrameRate(c.player, c.memory), span.from);
    if (!c.player.playStretch(from, span.to) && !c.player.justDropped())
        warn(MPlayerNotAnswering);
    return true;
}

// Whole milliseconds, over 0 and up to a minute; nothing for any other entry.
std::optional<long long> leadOf(HostText entry)
{
    long long ms = 0;
    for (const HostChar ch : entry) {
        if (ch < '0' || ch > '9' || ms > kMaxLeadMs) return std::nullopt;
        ms = ms * 10 + (ch - '0');
    }
    if (ms <= 0 || ms > kMaxLeadMs) return std::nullopt;
    return ms;
}

bool askLead(Play &c)
{
    const HostString shown = ascii<HostChar>(std::to_string(c.memory.playLead()));
    const std::optional<HostString> entry = ui::inputBox({.title = msg(MLeadTitle),
                                                          .prompt = msg(MLeadPrompt),
                                                          .history = kLeadHistory,
                                                          .helpTopic = help::PlayLead,
                                                          .prefill = shown,
                                                          .maxLength = kLeadBoxLength,
                                                          .window = ui::Window::PlayLeadBox});
    if (!entry) return false;
    const std::optional<long long> ms = leadOf(*entry);
    if (!ms) {
        ui::showMessage(ui::MessageKind::Warning, msg(MLeadTitle), {msg(MNotALead)},
                        help::PlayLead);
        return true;
    }
    c.memory.playLeadMs = *ms;
    storePlayLead(*ms);  // the next editor, and the next run of FAR, start from it
    return true;
}

// The rates in the menu, 0.5, 0.75, 1, 1.5 and 2, are exact in binary, which the == in isRate
// relies on. A rate such as 1.1 would be rounded.
template <int hundredths>
constexpr double kRate = hundredths / 100.0;

template <int hundredths>
bool setRate(Play &c)
{
    // A link that was just dropped is said by its own notice, once.
    if (!c.player.attached()) {
        if (!c.player.justDropped()) warn(MNoPlayerAttached);
        return true;
    }
    if (c.player.setRate(kRate<hundredths>)) return true;
    const std::optional<double> kept = c.player.rate();
    if (!kept) {
        if (!c.player.justDropped()) warn(MPlayerNotAnswering);
        return true;
    }
    ui::showMessage(ui::MessageKind::Warning, msg(MPlayTitle),
                    {fillIn(msg(MRateRefused), {rateText(kRate<hundredths>), rateText(*kept)})},
                    help::Play);
    return true;
}

template <int hundredths>
bool isRate(const Play &c)
{
    const std::optional<double> rate = c.player.rate();
    // With no rate to read, no speed in the menu matches.
    return rate && *rate == kRate<hundredths>;
}

// The graph's rate is only shown; a typed one is asked again, opened on itself.
bool chooseFrameRate(Play &c)
{
    if (const std::optional<FrameRate> rate = playerFrameRate(c.player)) {
        ui::showMessage(
            ui::MessageKind::Info, msg(MFrameRateTitle),
            {fillIn(msg(MFrameRateFromPlayer), {ascii<HostChar>(formatFrameRate(*rate))})},
            help::FrameRate);
        return true;
    }
    // An empty result leaves the earlier typed rate in place.
    if (const std::optional<FrameRate> rate = askFrameRate(c.memory.typedFrameRate))
        c.memory.typedFrameRate = rate;
    return true;
}

// The stretch or speed is a template argument, so each row names a plain function taking only
// Play. A speed row must use the same number in setRate and isRate.
const Entry kPlayMenu[] = {
    {MPlayLine, play<Stretch::Line>},
    {MPlayBefore, play<Stretch::BeforeStart>},
    {MPlayAfter, play<Stretch::AfterEnd>},
    {MPlayFromStart, play<Stretch::FromStart>},
    {MPlayToEnd, play<Stretch::ToEnd>},
    {MPlayLead, askLead},
    ui::menuSeparator<Play>(),
    {MRateHalf, setRate<50>, nullptr, isRate<50>},
    {MRateThreeQuarters, setRate<75>, nullptr, isRate<75>},
    {MRateNormal, setRate<100>, nullptr, isRate<100>},
    {MRateOneAndHalf, setRate<150>, nullptr, isRate<150>},
    {MRateDouble, setRate<200>, nullptr, isRate<200>},
    ui::menuSeparator<Play>(),
    {MFrameRateItem, chooseFrameRate},
};

}  // namespace

bool runPlayItem(MessageId item, EditorMemory &memory, PlayerLink &player)
{
    Play play{memory, player};
    return ui::runItem<Play>(kPlayMenu, item, play);
}

bool setPlayLead(EditorMemory &memory, HostText milliseconds)
{
    const std::optional<long long> ms = leadOf(milliseconds);
    if (!ms) return false;
    memory.playLeadMs = *ms;
    storePlayLead(*ms);  // as the box does
    return true;
}

bool showPlayMenu(EditorMemory &memory, PlayerLink &player)
{
    Play play{memory, player};
    return ui::runMenu<Play>(MPlayTitle, help::Play, ui::Window::PlayMenu, kPlayMenu, play);
}
