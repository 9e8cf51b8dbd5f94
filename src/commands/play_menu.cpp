// The Play menu: the player's speed, and the frame rate of the frame commands.
#include "play_menu.h"
#include "timing_boxes.h"

#include "../player/frame_rate.h"
#include "../ui/help_topics.h"
#include "../ui/menu_table.h"

#include <cstdio>

namespace {

// What the menu's commands need.
struct Play {
    EditorMemory &memory;
    const PlayerLink &player;
};

using Entry = ui::MenuEntry<Play>;

void warn(MessageId text) { ui::showMessage(ui::MessageKind::Warning, msg(MTitle), {msg(text)}); }

HostString rateText(double rate)
{
    char text[16];
    std::snprintf(text, sizeof text, "%g", rate);
    return hostText(text);
}

template <int hundredths>
constexpr double kRate = hundredths / 100.0;

template <int hundredths>
bool setRate(Play &c)
{
    if (!c.player.attached()) {
        warn(MNoPlayerAttached);
        return true;
    }
    if (c.player.setRate(kRate<hundredths>)) return true;
    const std::optional<double> kept = c.player.rate();
    if (!kept) {
        warn(MPlayerNotAnswering);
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
    return rate && *rate == kRate<hundredths>;
}

// The graph's rate is only shown; a typed one is asked again, opened on itself.
bool chooseFrameRate(Play &c)
{
    if (const std::optional<FrameRate> rate = playerFrameRate(c.player)) {
        ui::showMessage(ui::MessageKind::Info, msg(MFrameRateTitle),
                        {fillIn(msg(MFrameRateFromPlayer), {hostText(formatFrameRate(*rate))})},
                        help::FrameRate);
        return true;
    }
    if (const std::optional<FrameRate> rate = askFrameRate(c.memory.typedFrameRate))
        c.memory.typedFrameRate = rate;
    return true;
}

const Entry kPlayMenu[] = {
    {MRateHalf, setRate<50>, nullptr, isRate<50>},
    {MRateThreeQuarters, setRate<75>, nullptr, isRate<75>},
    {MRateNormal, setRate<100>, nullptr, isRate<100>},
    {MRateOneAndHalf, setRate<150>, nullptr, isRate<150>},
    {MRateDouble, setRate<200>, nullptr, isRate<200>},
    ui::menuSeparator<Play>(),
    {MFrameRateItem, chooseFrameRate},
};

}  // namespace

bool showPlayMenu(EditorMemory &memory, const PlayerLink &player)
{
    Play play{memory, player};
    return ui::runMenu<Play>(MPlayTitle, help::Play, ui::Window::PlayMenu, kPlayMenu, play);
}
