// The Play menu: the player's speed, and the frame rate of the frame commands.
#include "frame_rate.h"
#include "player_notice.h"
#include "player_services.h"

#include "../commands/timing_boxes.h"
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../ui/menu_table.h"

#include <cstdio>

namespace {

using Entry = ui::MenuEntry<EditorContext>;

// The graph of an attached player, or nothing after saying why there is none.
IMediaSeeking *requireSeeking(EditorContext &c)
{
    // The pointer is borrowed: the context keeps the reference, so a caller must not release it.
    if (c.attached()) return c.mediaSeeking.get();
    player::tellUser({MNoPlayerAttached});
    return nullptr;
}

// %g drops trailing zeros: 1.0 reads "1", 0.75 reads "0.75". Its six significant digits, with sign
// and exponent, fit the 16 characters.
HostString rateText(double rate)
{
    char text[16];
    std::snprintf(text, sizeof text, "%g", rate);
    return hostText(text);
}

// The rate comes as whole hundredths so that it can be a template argument: 75 gives 0.75, and
// each menu row gets plain functions of its own.
template <int hundredths>
constexpr double kRate = hundredths / 100.0;

// True on every path, refusal included: the user has been told by then.
template <int hundredths>
bool setRate(EditorContext &c)
{
    IMediaSeeking *seeking = requireSeeking(c);
    if (!seeking) return true;
    if (player::setPlaybackRate(*seeking, kRate<hundredths>)) return true;
    // Reading the rate back tells a refusal from silence: a value is what the player kept, none
    // means it does not answer.
    const std::optional<double> kept = player::playbackRate(*seeking);
    if (!kept) {
        player::tellUser({MPlayerNotAnswering});
        return true;
    }
    showNote(Note::Warning, msg(MPlayTitle),
             {fillIn(msg(MRateRefused), {rateText(kRate<hundredths>), rateText(*kept)})},
             help::Play);
    return true;
}

template <int hundredths>
bool isRate(const EditorContext &c)
{
    if (!c.attached()) return false;
    const std::optional<double> rate = player::playbackRate(*c.mediaSeeking);
    // Exact comparison works because the menu's rates (0.5, 0.75, 1, 1.5, 2) are exact in binary;
    // a player at 1.1 matches no row.
    return rate && *rate == kRate<hundredths>;
}

// The graph's rate is only shown; a typed one is asked again, opened on itself.
bool chooseFrameRate(EditorContext &c)
{
    // Without a player, a frame duration or a rate that fits it, control falls through to the
    // question.
    if (c.attached())
        if (const auto perFrame = player::frameDuration(*c.mediaControl))
            if (const auto rate = frameRateFromDuration(*perFrame)) {
                showNote(Note::Info, msg(MFrameRateTitle),
                         {fillIn(msg(MFrameRateFromPlayer), {hostText(formatFrameRate(*rate))})},
                         help::FrameRate);
                return true;
            }
    // A box left without a rate keeps the one typed before.
    if (const std::optional<FrameRate> rate = askFrameRate(c.frames.typed)) c.frames.typed = rate;
    return true;
}

// Both functions of a row need the same hundredths, or the mark would follow another speed than
// the row sets.
const Entry kPlayMenu[] = {
    {MRateHalf, setRate<50>, nullptr, isRate<50>},
    {MRateThreeQuarters, setRate<75>, nullptr, isRate<75>},
    {MRateNormal, setRate<100>, nullptr, isRate<100>},
    {MRateOneAndHalf, setRate<150>, nullptr, isRate<150>},
    {MRateDouble, setRate<200>, nullptr, isRate<200>},
    ui::menuSeparator<EditorContext>(),
    {MFrameRateItem, chooseFrameRate},
};

}  // namespace

bool EditorContext::showPlayMenu()
{
    return ui::runMenu<EditorContext>(MPlayTitle, help::Play, kPlayMenu, *this);
}
