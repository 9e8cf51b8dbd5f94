// Where the frame rate comes from, and the box that asks for one.
#include "frame_rate.h"

#include "../ui/help_topics.h"
#include "../ui/ui.h"

namespace {

constexpr const char *kFrameRateHistory = "Cuewright.FrameRate";
constexpr FrameRate kUsualRate{24000, 1001};  // what the box offers first
constexpr int kRateBoxLength = 20;

}  // namespace

std::optional<FrameRate> askFrameRate(std::optional<FrameRate> shown)
{
    // With no rate to show, the box opens on 24000/1001, about 23.976 frames a second.
    const HostString prefill = ascii<HostChar>(formatFrameRate(shown.value_or(kUsualRate)));
    const std::optional<HostString> entry = ui::inputBox({.title = msg(MFrameRateTitle),
                                                          .prompt = msg(MFrameRatePrompt),
                                                          .history = kFrameRateHistory,
                                                          .helpTopic = help::FrameRate,
                                                          .prefill = prefill,
                                                          .maxLength = kRateBoxLength,
                                                          .window = ui::Window::FrameRateBox});
    if (!entry) return std::nullopt;
    // Esc has already returned without a word; text that does not parse is warned about, yet the
    // caller gets the same empty result for both.
    const std::optional<FrameRate> rate = parseFrameRate(HostText(*entry));
    if (!rate)
        ui::showMessage(ui::MessageKind::Warning, msg(MFrameRateTitle), {msg(MNotAFrameRate)},
                        help::FrameRate);
    return rate;
}

std::optional<FrameRate> playerFrameRate(PlayerLink &player)
{
    const std::optional<Timestamp> perFrame = player.frameDuration();
    // Empty either when the player gives no frame duration or when the duration it gives yields no
    // rate.
    return perFrame ? frameRateFromDuration(*perFrame) : std::nullopt;
}

std::optional<FrameRate> knownFrameRate(PlayerLink &player, const EditorMemory &memory)
{
    // The player is asked on each call, so its rate overrules a typed one, which stays in memory
    // for when the player gives none.
    if (const std::optional<FrameRate> rate = playerFrameRate(player)) return rate;
    return memory.typedFrameRate;
}

Timestamp shownFrameTime(std::optional<FrameRate> rate, Timestamp position)
{
    return rate ? frameTimeText(*rate, frameShownAt(*rate, position)) : position;
}

Timestamp shownPlayerTime(PlayerLink &player, const EditorMemory &memory)
{
    const Timestamp position = player.position();
    // A negative position stops here, since shownFrameTime needs one of zero or more.
    return position >= 0 ? shownFrameTime(knownFrameRate(player, memory), position) : kNoTime;
}

Timestamp seekTimeFor(std::optional<FrameRate> rate, Timestamp t)
{
    // At 24000/1001, frame 24 starts at 1.001 s, so a time of 1.000 s seeks inside frame 24, not
    // to the end of frame 23.
    return rate ? frameSeekTime(*rate, frameAt(*rate, t)) : t;
}

std::optional<FrameRate> frameRateFor(PlayerLink &player, EditorMemory &memory)
{
    if (const std::optional<FrameRate> rate = playerFrameRate(player)) return rate;
    // Esc or a bad entry leaves the memory empty, so the next command asks again.
    if (!memory.typedFrameRate) memory.typedFrameRate = askFrameRate(std::nullopt);
    return memory.typedFrameRate;
}
