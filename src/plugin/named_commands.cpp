// The table of named commands, and the run of one by its name: the menu item
// the path names, run as if chosen, so that a command by name does exactly
// what its item does.
#include "named_commands.h"

#include "main_menu.h"

#include "../commands/commands.h"
#include "../commands/play_menu.h"
#include "../commands/player_commands.h"
#include "../script/timestamp.h"
#include "../ui/ui.h"

#include <optional>

namespace {

// A time as a value: H:MM:SS.CC, or seconds with up to two decimals (a macro's
// number), either with a sign where signedValue. Nothing for any other text.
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

// The amount, then the scope menu, no dialog; it is then the amount Repeat
// last shift repeats, as after the dialog.
bool shiftBy(EditorData &e, HostText value)
{
    const std::optional<Timestamp> amount = timeValue(value, true);
    if (!amount || !shiftTimes(e.memory, e.player, amount)) return false;
    e.memory.lastShift = amount;
    return true;
}

bool seekTo(EditorData &e, HostText value)
{
    const std::optional<Timestamp> t = timeValue(value, false);
    if (t) e.player.seekTo(*t);
    return t.has_value();
}

bool lead(EditorData &e, HostText value) { return setPlayLead(e.memory, value); }

bool style(EditorData &, HostText value) { return setStyleNamed(value); }

constexpr MessageId N = kNoItem;
// The table's columns: the name, the path, P when it needs a player, then
// the command given a value.
constexpr bool P = true;
constexpr bool no = false;

// Names once given are never changed nor taken for another command: macros
// and key maps that users keep call them.
const NamedCommand kCommands[] = {
    // the main menu
    {"Menu", {N, N}, no, nullptr},
    {"Attach", {MAttach, N}, no, nullptr},
    {"Pause", {MPause, N}, P, nullptr},
    {"SeekMenu", {MSeek, N}, P, nullptr},
    {"PlayMenu", {MPlay, N}, no, nullptr},
    {"PhraseMenu", {MPhrase, N}, no, nullptr},
    {"Style", {MStyle, N}, no, style},
    {"TimingMenu", {MTiming, N}, no, nullptr},
    {"SetEndNext", {MSetEndNext, N}, P, nullptr},
    {"SetEndStartNext", {MSetEndStartNext, N}, P, nullptr},
    // Seek
    {"SeekStart", {MSeek, MSeekStart}, P, nullptr},
    {"SeekEnd", {MSeek, MSeekEnd}, P, nullptr},
    {"FrameBack", {MSeek, MFrameBack}, P, nullptr},
    {"FrameForward", {MSeek, MFrameForward}, P, nullptr},
    {"SeekTime", {MSeek, MSeekTyped}, P, seekTo},
    {"PrevKeyframe", {MSeek, MSeekPrevKeyframe}, P, nullptr},
    {"NextKeyframe", {MSeek, MSeekNextKeyframe}, P, nullptr},
    // Play
    {"PlayLine", {MPlay, MPlayLine}, P, nullptr},
    {"PlayBefore", {MPlay, MPlayBefore}, P, nullptr},
    {"PlayAfter", {MPlay, MPlayAfter}, P, nullptr},
    {"PlayFromStart", {MPlay, MPlayFromStart}, P, nullptr},
    {"PlayToEnd", {MPlay, MPlayToEnd}, P, nullptr},
    {"PlayLead", {MPlay, MPlayLead}, no, lead},
    {"Speed50", {MPlay, MRateHalf}, P, nullptr},
    {"Speed75", {MPlay, MRateThreeQuarters}, P, nullptr},
    {"Speed100", {MPlay, MRateNormal}, P, nullptr},
    {"Speed150", {MPlay, MRateOneAndHalf}, P, nullptr},
    {"Speed200", {MPlay, MRateDouble}, P, nullptr},
    {"FrameRate", {MPlay, MFrameRateItem}, no, nullptr},
    // Phrase
    {"EditPhrases", {MPhrase, MEditPhrases}, no, nullptr},
    {"SplitTimed", {MPhrase, MSplitTimed}, no, nullptr},
    {"Split", {MPhrase, MSplit}, no, nullptr},
    {"Join", {MPhrase, MJoin}, no, nullptr},
    {"ExtractShared", {MPhrase, MExtractShared}, no, nullptr},
    {"MoveUp", {MPhrase, MMoveUp}, no, nullptr},
    {"MoveDown", {MPhrase, MMoveDown}, no, nullptr},
    // Timing
    {"SetStart", {MTiming, MSetStart}, P, nullptr},
    {"SetEnd", {MTiming, MSetEnd}, P, nullptr},
    {"Shift", {MTiming, MShift}, no, shiftBy},
    {"Duration", {MTiming, MDuration}, no, nullptr},
    {"SyncTwoLines", {MTiming, MSyncTwoLines}, no, nullptr},
    {"SnapToNext", {MTiming, MSnapToNext}, no, nullptr},
    {"NextOverlap", {MTiming, MNextOverlap}, no, nullptr},
    {"ReadingSpeed", {MTiming, MReadingSpeed}, no, nullptr},
    {"NextTooFast", {MTiming, MNextTooFast}, no, nullptr},
    {"RepeatShift", {MTiming, MRepeatShift}, no, nullptr},
    {"StartFrameEarlier", {MTiming, MStartFrameEarlier}, no, nullptr},
    {"StartFrameLater", {MTiming, MStartFrameLater}, no, nullptr},
    {"EndFrameEarlier", {MTiming, MEndFrameEarlier}, no, nullptr},
    {"EndFrameLater", {MTiming, MEndFrameLater}, no, nullptr},
    {"SnapFrames", {MTiming, MSnapFrames}, no, nullptr},
    {"LoadKeyframes", {MTiming, MLoadKeyframes}, no, nullptr},
    {"TimingPass", {MTiming, MTimingPass}, no, nullptr},
    {"MakeKeyframes", {MTiming, MMakeKeyframes}, no, nullptr},
    {"SnapToScene", {MTiming, MSnapToScene}, P, nullptr},
    {"StartAtCutBefore", {MTiming, MStartAtCutBefore}, P, nullptr},
    {"EndAtCutAfter", {MTiming, MEndAtCutAfter}, P, nullptr},
    {"SortByStart", {MTiming, MSortByStart}, no, nullptr},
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

// The command's menu item, as if chosen in its menu.
bool runPath(EditorData &e, const NamedCommand &command)
{
    const auto [menu, item] = command.path;
    if (menu == N) return showMainMenu(e);
    if (item == N) return runMainItem(e, menu);
    switch (menu) {
    case MSeek: return runSeekItem(item, e.memory, e.player);
    case MPlay: return runPlayItem(item, e.memory, e.player);
    case MPhrase: return runPhraseItem(item, e.memory, e.player);
    case MTiming: return runTimingItem(item, e.memory, e.player);
    default: return false;
    }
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
    if (!command || (!value.empty() && !command->withValue)) return false;
    if (command->path[0] == N) return showMainMenu(editor);  // which sees to the link itself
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
    const bool done = value.empty() ? runPath(editor, *command) : command->withValue(editor, value);
    sayLinkBreak(player);  // one that broke under the command itself
    return done;
}
