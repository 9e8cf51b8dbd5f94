// The table of named commands, and the run of one by its name.
#include "named_commands.h"

#include "main_menu.h"

#include "../commands/commands.h"
#include "../commands/frame_steps.h"
#include "../commands/play_menu.h"
#include "../commands/player_commands.h"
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

template <bool (*command)(PlayerLink &)>
bool withPlayer(EditorData &e, HostText)
{
    return command(e.player);
}

template <void (*command)(PlayerLink &)>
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

template <bool (*command)(const EditorMemory &, PlayerLink &)>
bool withCuts(EditorData &e, HostText)
{
    return command(e.memory, e.player);
}

bool shift(EditorData &e, HostText value)
{
    if (value.empty()) return shiftTimes(e.memory, e.player);
    const std::optional<Timestamp> amount = timeValue(value, true);
    if (!amount || !shiftTimes(e.memory, e.player, amount)) return false;
    e.memory.lastShift = amount;  // what Repeat last shift repeats, as after the dialog
    return true;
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

template <bool (*command)(EditorMemory &, PlayerLink &)>
bool withBoth(EditorData &e, HostText)
{
    return command(e.memory, e.player);
}

template <int direction>
bool keyframe(EditorData &e, HostText)
{
    return seekToKeyframe(e.memory, e.player, direction);
}

bool mainMenu(EditorData &e, HostText) { return showMainMenu(e); }
bool attach(EditorData &e, HostText) { return attachPlayer(e.player); }
bool repeatShift(EditorData &e, HostText) { return repeatLastShift(e.memory, e.player); }
bool timingPass(EditorData &e, HostText) { return runTimingPass(e.memory); }
bool keyframes(EditorData &e, HostText)
{
    loadKeyframes(e.memory, e.player);
    return true;
}

// The table's columns: the name, the path, P when it needs a player, V when
// it takes a value.
constexpr bool P = true;
constexpr bool V = true;
constexpr bool no = false;

// Names once given are never changed nor taken for another command: macros
// and key maps that users keep call them.
const NamedCommand kCommands[] = {
    // the main menu
    {"Menu", {N, N}, no, no, mainMenu},
    {"Attach", {MAttach, N}, no, no, attach},
    {"Pause", {MPause, N}, P, no, donePlayer<togglePause>},
    {"SeekMenu", {MSeek, N}, P, no, withPlayer<showSeekMenu>},
    {"PlayMenu", {MPlay, N}, no, no, withBoth<showPlayMenu>},
    {"PhraseMenu", {MPhrase, N}, no, no, withPlayer<showPhraseMenu>},
    {"Style", {MStyle, N}, no, V, style},
    {"TimingMenu", {MTiming, N}, no, no, withBoth<showTimingMenu>},
    {"SetEndNext", {MSetEndNext, N}, P, no, withPlayer<setEndAndGoToNext>},
    {"SetEndStartNext", {MSetEndStartNext, N}, P, no, withPlayer<setEndAndStartNext>},
    // Seek
    {"SeekStart", {MSeek, MSeekStart}, P, no, donePlayer<seekToLineStart>},
    {"SeekEnd", {MSeek, MSeekEnd}, P, no, donePlayer<seekToLineEnd>},
    {"FrameBack", {MSeek, MFrameBack}, P, no, postAction<Action::FrameBack>},
    {"FrameForward", {MSeek, MFrameForward}, P, no, postAction<Action::FrameForward>},
    {"SeekTime", {MSeek, MSeekTyped}, P, V, seekTime},
    // Play
    {"PlayLine", {MPlay, MPlayLine}, P, no, play<Stretch::Line>},
    {"PlayBefore", {MPlay, MPlayBefore}, P, no, play<Stretch::BeforeStart>},
    {"PlayAfter", {MPlay, MPlayAfter}, P, no, play<Stretch::AfterEnd>},
    {"PlayFromStart", {MPlay, MPlayFromStart}, P, no, play<Stretch::FromStart>},
    {"PlayToEnd", {MPlay, MPlayToEnd}, P, no, play<Stretch::ToEnd>},
    {"PlayLead", {MPlay, MPlayLead}, no, V, lead},
    {"Speed50", {MPlay, MRateHalf}, P, no, speed<50>},
    {"Speed75", {MPlay, MRateThreeQuarters}, P, no, speed<75>},
    {"Speed100", {MPlay, MRateNormal}, P, no, speed<100>},
    {"Speed150", {MPlay, MRateOneAndHalf}, P, no, speed<150>},
    {"Speed200", {MPlay, MRateDouble}, P, no, speed<200>},
    {"FrameRate", {MPlay, MFrameRateItem}, no, no, withBoth<chooseFrameRate>},
    // Phrase
    {"EditPhrases", {MPhrase, MEditPhrases}, no, no, donePlayer<editPhrases>},
    {"SplitTimed", {MPhrase, MSplitTimed}, no, no, donePlayer<splitLineTimed>},
    {"Split", {MPhrase, MSplit}, no, no, doneEditor<splitLine>},
    {"Join", {MPhrase, MJoin}, no, no, doneEditor<joinNextLine>},
    {"ExtractShared", {MPhrase, MExtractShared}, no, no, doneEditor<extractSharedPhrases>},
    {"MoveUp", {MPhrase, MMoveUp}, no, no, doneEditor<moveLineUp>},
    {"MoveDown", {MPhrase, MMoveDown}, no, no, doneEditor<moveLineDown>},
    // Timing
    {"SetStart", {MTiming, MSetStart}, P, no, withPlayer<setStartFromPlayer>},
    {"SetEnd", {MTiming, MSetEnd}, P, no, withPlayer<setEndFromPlayer>},
    {"Shift", {MTiming, MShift}, no, V, shift},
    {"Duration", {MTiming, MDuration}, no, no, donePlayer<changeDuration>},
    {"SyncTwoLines", {MTiming, MSyncTwoLines}, no, no, withBoth<syncByTwoLines>},
    {"SnapToNext", {MTiming, MSnapToNext}, no, no, doneMemory<snapToNextLine>},
    {"NextOverlap", {MTiming, MNextOverlap}, no, no, doneEditor<goToNextOverlap>},
    {"ReadingSpeed", {MTiming, MReadingSpeed}, no, no, doneMemory<showReadingSpeed>},
    {"NextTooFast", {MTiming, MNextTooFast}, no, no, doneMemory<goToNextTooFast>},
    {"RepeatShift", {MTiming, MRepeatShift}, no, no, repeatShift},
    {"StartFrameEarlier", {MTiming, MStartFrameEarlier}, no, no, frameStep<TimeField::Start, -1>},
    {"StartFrameLater", {MTiming, MStartFrameLater}, no, no, frameStep<TimeField::Start, 1>},
    {"EndFrameEarlier", {MTiming, MEndFrameEarlier}, no, no, frameStep<TimeField::End, -1>},
    {"EndFrameLater", {MTiming, MEndFrameLater}, no, no, frameStep<TimeField::End, 1>},
    {"SnapFrames", {MTiming, MSnapFrames}, no, no, withBoth<snapToFrames>},
    {"LoadKeyframes", {MTiming, MLoadKeyframes}, no, no, keyframes},
    {"TimingPass", {MTiming, MTimingPass}, no, no, timingPass},
    {"PrevKeyframe", {MTiming, MSeekPrevKeyframe}, P, no, keyframe<-1>},
    {"NextKeyframe", {MTiming, MSeekNextKeyframe}, P, no, keyframe<1>},
    {"SnapToScene", {MTiming, MSnapToScene}, P, no, withCuts<snapLineToScene>},
    {"StartAtCutBefore", {MTiming, MStartAtCutBefore}, P, no, withCuts<startAtCutBefore>},
    {"EndAtCutAfter", {MTiming, MEndAtCutAfter}, P, no, withCuts<endAtCutAfter>},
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
    if (!command || (!value.empty() && !command->takesValue)) return false;
    // As the main menu does before and after its command.
    PlayerLink &player = editor.player;
    player.startCommand();
    player.confirm();
    player.followFile();  // the player may have opened another file since
    sayLinkBreak(player);
    if (command->needsPlayer && !player.attached()) {
        // A link lost just now was said above, once.
        if (!player.justDropped())
            ui::showMessage(ui::MessageKind::Warning, msg(MTitle), {msg(MNoPlayerAttached)});
        return false;
    }
    const bool done = command->run(editor, value);
    sayLinkBreak(player);  // one that broke under the command itself
    return done;
}
