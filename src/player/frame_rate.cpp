// Where the frame rate comes from, and the box that asks for one.
#include "frame_rate.h"

#include "player_services.h"

#include "../commands/timing_boxes.h"
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../ui/ui.h"

namespace {

constexpr const char *kFrameRateHistory = "Cuewright.FrameRate";
// A ratio of whole numbers, about 23.976 frames a second, which a rounded decimal would miss.
constexpr FrameRate kUsualRate{24000, 1001};  // what the box offers first
constexpr int kRateBoxLength = 20;

}  // namespace

std::optional<FrameRate> askFrameRate(std::optional<FrameRate> shown)
{
    const HostString prefill = hostText(formatFrameRate(shown.value_or(kUsualRate)));
    const std::optional<HostString> entry = ui::inputBox({.title = msg(MFrameRateTitle),
                                                          .prompt = msg(MFrameRatePrompt),
                                                          .history = kFrameRateHistory,
                                                          .helpTopic = help::FrameRate,
                                                          .prefill = prefill,
                                                          .maxLength = kRateBoxLength});
    if (!entry) return std::nullopt;
    const std::optional<FrameRate> rate = parseFrameRate(HostText(*entry));
    // Esc has already returned above, so the note appears only for an entry that was given but did
    // not parse; the box is not opened again here.
    if (!rate)
        showNote(Note::Warning, msg(MFrameRateTitle), {msg(MNotAFrameRate)}, help::FrameRate);
    return rate;
}

// The graph's rate is asked for on each call and never stored in memory, so a typed rate stays
// kept but gives way whenever the graph reports one.
std::optional<FrameRate> frameRateFor(IUnknown *graph, FrameMemory &memory)
{
    if (graph)
        if (const std::optional<Timestamp> perFrame = player::frameDuration(*graph))
            if (const std::optional<FrameRate> rate = frameRateFromDuration(*perFrame)) return rate;
    // Esc or a bad entry leaves typed empty, so the next call without a graph rate asks again.
    if (!memory.typed) memory.typed = askFrameRate(std::nullopt);
    return memory.typed;
}

std::optional<FrameRate> frameRateFor(EditorContext &context)
{
    // While detached, null skips the graph and goes straight to the typed rate.
    return frameRateFor(context.attached() ? context.mediaControl.get() : nullptr, context.frames);
}
