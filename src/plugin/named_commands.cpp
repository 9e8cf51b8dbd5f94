// The table of named commands, and the run of one by its name.
#include "named_commands.h"

#include "main_menu.h"

#include "../commands/commands.h"
#include "../commands/frame_steps.h"
#include "../commands/play_menu.h"
#include "../player/player_commands.h"
#include "../script/timestamp.h"
#include "../ui/ui.h"

#include <optional>

namespace {

using player::Action;

// A time as a value: H:MM:SS.CC, or seconds with up to two decimals (a macro's
// number), either with a sign. Nothing for any other text.
std::optional<Timestamp> timeValue(HostText text, bool signedValue)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        if (!signedValue) return std::nullopt;
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    Timestamp t = parseTime(text);
    if (t < 0) {
        long long whole = 0, hundredths = 0;
        int decimals = -1;  // -1: no point yet
        int digits = 0;
        for (const HostChar ch : text) {
            if (ch == '.' && decimals < 0) {
                decimals = 0;
                continue;
            }
            if (ch < '0' || ch > '9' || decimals >= 2 || whole > 36000) return std::nullopt;
            ++digits;
            if (decimals < 0) {
                whole = whole * 10 + (ch - '0');
            } else {
                hundredths = hundredths * 10 + (ch - '0');
                ++decimals;
            }
        }
        if (digits == 0) return std::nullopt;
        if (decimals == 1) hundredths *= 10;
        t = (whole * 100 + hundredths) * kHundredth;
        if (t > kLatestLineTime) return std::nullopt;
    }
    return negative ? -t : t;
}

template <bool (*command)(const PlayerLink &)>
bool withPlayer(EditorData &e, HostText)
{
    return command(e.player);
}

template <void (*command)(const PlayerLink &)>
bool donePlayer(EditorData &e, HostText)
{
    command(e.player);
    return true;
}

template <void (*command)()>
bool doneEditor(EditorData &, HostText)
{
    command();
    return true;
}

template <void (*command)(EditorMemory &)>
bool doneMemory(EditorData &e, HostText)
{
    command(e.memory);
    return true;
}

template <Action action>
bool postAction(EditorData &e, HostText)
{
    e.player.post(action);
    return true;
}

template <Stretch stretch>
bool play(EditorData &e, HostText)
{
    return playStretch(e.memory, e.player, stretch);
}

template <int percent>
bool speed(EditorData &e, HostText)
{
    return setPlaybackRate(e.player, percent / 100.0);
}

template <TimeField field, int steps>
bool frameStep(EditorData &e, HostText)
{
    return stepFrameTime(e.memory, e.player, field, steps);
}

template <bool (*command)(const EditorMemory &, const PlayerLink &)>
bool withCuts(EditorData &e, HostText)
{
    return command(e.memory, e.player);
}

bool shift(EditorData &e, HostText value)
{
    if (value.empty()) return shiftTimes(e.memory, e.player);
    const std::optional<Timestamp> amount = timeValue(value, true);
    return amount && shiftTimes(e.memory, e.player, amount);
}

bool seekTime(EditorData &e, HostText value)
{
    if (value.empty()) return seekToTypedTime(e.player);
    const std::optional<Timestamp> t = timeValue(value, false);
    if (!t) return false;
    e.player.seekTo(*t);
    return true;
}

bool lead(EditorData &e, HostText value)
{
    return value.empty() ? askPlayLead(e.memory) : setPlayLead(e.memory, value);
}

bool style(EditorData &, HostText value)
{
    return value.empty() ? showStyleMenu() : setStyleNamed(value);
}

constexpr MessageId N = kNoItem;

// Names once given are never changed nor taken for another command: macros
// and key maps that users keep call them.
const NamedCommand kCommands[] = {
    // the main menu
    {"Menu", {N, N}, false, nullptr, [](EditorData &e, HostText) { return showMainMenu(e); }},
    {"Attach", {MAttach, N}, false, nullptr,
     [](EditorData &e, HostText) { return attachPlayer(e.player); }},
    {"Pause", {MPause, N}, true, nullptr, donePlayer<togglePause>},
    {"SeekMenu", {MSeek, N}, true, nullptr, withPlayer<showSeekMenu>},
    {"PlayMenu", {MPlay, N}, false, nullptr,
     [](EditorData &e, HostText) { return showPlayMenu(e.memory, e.player); }},
    {"PhraseMenu", {MPhrase, N}, false, nullptr, withPlayer<showPhraseMenu>},
    {"Style", {MStyle, N}, false, "a style's name: that style, without the menu", style},
    {"TimingMenu", {MTiming, N}, false, nullptr,
     [](EditorData &e, HostText) { return showTimingMenu(e.memory, e.player); }},
    {"SetEndNext", {MSetEndNext, N}, true, nullptr, withPlayer<setEndAndGoToNext>},
    {"SetEndStartNext", {MSetEndStartNext, N}, true, nullptr, withPlayer<setEndAndStartNext>},
    // Seek
    {"SeekStart", {MSeek, MSeekStart}, true, nullptr, donePlayer<seekToLineStart>},
    {"SeekEnd", {MSeek, MSeekEnd}, true, nullptr, donePlayer<seekToLineEnd>},
    {"FrameBack", {MSeek, MFrameBack}, true, nullptr, postAction<Action::FrameBack>},
    {"FrameForward", {MSeek, MFrameForward}, true, nullptr, postAction<Action::FrameForward>},
    {"SeekTime", {MSeek, MSeekTyped}, true, "a time: there, without the box", seekTime},
    // Play
    {"PlayLine", {MPlay, MPlayLine}, true, nullptr, play<Stretch::Line>},
    {"PlayBefore", {MPlay, MPlayBefore}, true, nullptr, play<Stretch::BeforeStart>},
    {"PlayAfter", {MPlay, MPlayAfter}, true, nullptr, play<Stretch::AfterEnd>},
    {"PlayFromStart", {MPlay, MPlayFromStart}, true, nullptr, play<Stretch::FromStart>},
    {"PlayToEnd", {MPlay, MPlayToEnd}, true, nullptr, play<Stretch::ToEnd>},
    {"PlayLead", {MPlay, MPlayLead}, false, "milliseconds: the lead, without the box", lead},
    {"Speed50", {MPlay, MRateHalf}, true, nullptr, speed<50>},
    {"Speed75", {MPlay, MRateThreeQuarters}, true, nullptr, speed<75>},
    {"Speed100", {MPlay, MRateNormal}, true, nullptr, speed<100>},
    {"Speed150", {MPlay, MRateOneAndHalf}, true, nullptr, speed<150>},
    {"Speed200", {MPlay, MRateDouble}, true, nullptr, speed<200>},
    {"FrameRate", {MPlay, MFrameRateItem}, false, nullptr,
     [](EditorData &e, HostText) { return chooseFrameRate(e.memory, e.player); }},
    // Phrase
    {"EditPhrases", {MPhrase, MEditPhrases}, false, nullptr, donePlayer<editPhrases>},
    {"SplitTimed", {MPhrase, MSplitTimed}, false, nullptr, donePlayer<splitLineTimed>},
    {"Split", {MPhrase, MSplit}, false, nullptr, doneEditor<splitLine>},
    {"Join", {MPhrase, MJoin}, false, nullptr, doneEditor<joinNextLine>},
    {"ExtractShared", {MPhrase, MExtractShared}, false, nullptr, doneEditor<extractSharedPhrases>},
    {"MoveUp", {MPhrase, MMoveUp}, false, nullptr, doneEditor<moveLineUp>},
    {"MoveDown", {MPhrase, MMoveDown}, false, nullptr, doneEditor<moveLineDown>},
    // Timing
    {"SetStart", {MTiming, MSetStart}, true, nullptr, withPlayer<setStartFromPlayer>},
    {"SetEnd", {MTiming, MSetEnd}, true, nullptr, withPlayer<setEndFromPlayer>},
    {"Shift", {MTiming, MShift}, false, "an amount (-0:00:01.50, 2.5): the scope menu, no dialog",
     shift},
    {"Duration", {MTiming, MDuration}, false, nullptr, donePlayer<changeDuration>},
    {"SyncTwoLines", {MTiming, MSyncTwoLines}, false, nullptr,
     [](EditorData &e, HostText) { return syncByTwoLines(e.memory, e.player); }},
    {"SnapToNext", {MTiming, MSnapToNext}, false, nullptr, doneMemory<snapToNextLine>},
    {"NextOverlap", {MTiming, MNextOverlap}, false, nullptr, doneEditor<goToNextOverlap>},
    {"ReadingSpeed", {MTiming, MReadingSpeed}, false, nullptr, doneMemory<showReadingSpeed>},
    {"NextTooFast", {MTiming, MNextTooFast}, false, nullptr, doneMemory<goToNextTooFast>},
    {"RepeatShift", {MTiming, MRepeatShift}, false, nullptr,
     [](EditorData &e, HostText) { return repeatLastShift(e.memory, e.player); }},
    {"StartFrameEarlier", {MTiming, MStartFrameEarlier}, false, nullptr,
     frameStep<TimeField::Start, -1>},
    {"StartFrameLater", {MTiming, MStartFrameLater}, false, nullptr,
     frameStep<TimeField::Start, 1>},
    {"EndFrameEarlier", {MTiming, MEndFrameEarlier}, false, nullptr,
     frameStep<TimeField::End, -1>},
    {"EndFrameLater", {MTiming, MEndFrameLater}, false, nullptr, frameStep<TimeField::End, 1>},
    {"SnapFrames", {MTiming, MSnapFrames}, false, nullptr,
     [](EditorData &e, HostText) { return snapToFrames(e.memory, e.player); }},
    {"LoadKeyframes", {MTiming, MLoadKeyframes}, false, nullptr,
     [](EditorData &e, HostText) {
         loadKeyframes(e.memory, e.player);
         return true;
     }},
    {"TimingPass", {MTiming, MTimingPass}, false, nullptr,
     [](EditorData &e, HostText) { return runTimingPass(e.memory); }},
    {"PrevKeyframe", {MTiming, MSeekPrevKeyframe}, true, nullptr,
     [](EditorData &e, HostText) { return seekToKeyframe(e.memory, e.player, -1); }},
    {"NextKeyframe", {MTiming, MSeekNextKeyframe}, true, nullptr,
     [](EditorData &e, HostText) { return seekToKeyframe(e.memory, e.player, 1); }},
    {"SnapToScene", {MTiming, MSnapToScene}, true, nullptr, withCuts<snapLineToScene>},
    {"StartAtCutBefore", {MTiming, MStartAtCutBefore}, true, nullptr,
     withCuts<startAtCutBefore>},
    {"EndAtCutAfter", {MTiming, MEndAtCutAfter}, true, nullptr, withCuts<endAtCutAfter>},
};

// ASCII letters of either case; any other character only as itself.
bool sameName(HostText given, const char *name)
{
    const auto lower = [](auto ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; };
    std::size_t i = 0;
    for (; name[i]; ++i)
        if (i == given.size() || lower(static_cast<int>(given[i])) != lower(int{name[i]}))
            return false;
    return i == given.size();
}

const NamedCommand *find(HostText name)
{
    for (const NamedCommand &command : kCommands)
        if (sameName(name, command.name)) return &command;
    return nullptr;
}

}  // namespace

std::span<const NamedCommand> namedCommands() { return kCommands; }

bool runNamedCommand(EditorData &editor, HostText name, HostText value)
{
    if (value.empty()) {
        const std::size_t blank = name.find(static_cast<HostChar>(' '));
        if (blank != HostText::npos) {
            value = name.substr(blank + 1);
            name = name.substr(0, blank);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        }
    }
    const NamedCommand *command = find(name);
    if (!command || (!value.empty() && !command->value)) return false;
    editor.player.confirm();
    editor.player.followFile();  // the player may have opened another file since
    if (command->needsPlayer && !editor.player.attached()) {
        ui::showMessage(ui::MessageKind::Warning, msg(MTitle), {msg(MNoPlayerAttached)});
        return false;
    }
    return command->run(editor, value);
}
