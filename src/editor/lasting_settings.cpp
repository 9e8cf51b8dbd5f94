// The stored names of the values that last, how each is read back and checked,
// and how each is written.
#include "lasting_settings.h"

#include "settings_store.h"

#include <string>
#include <type_traits>

namespace {

// Moves the lasting values between LastingSettings and the SettingsStore, checking what the store
// holds and keeping the default for what fails the check. readSettings builds the whole set,
// storeSettings writes it, and the functions for a single value write just their own part. They
// share one piece of state, the set held in memory after a refused storeSettings: while it exists,
// readSettings returns it without opening the store, so the functions for a single value change it
// too. startMemory copies a set into an editor's memory.
constexpr const char *kPlayLead = "PlayLead";
constexpr const char *kSpeedLimit = "SpeedLimit";
constexpr const char *kSnapGap = "SnapGap";
constexpr const char *kMpvPipe = "MpvPipe";
constexpr const char *kFrameRate = "FrameRate";
constexpr const char *kKeyframeNames = "KeyframeNames";
constexpr const char *kToolFolder = "ToolFolder";

// The pass's values by step, in PassStep order: its value, its tick and its
// unit (null: a step without one). A step the pass gains gets its names here.
// The names of the first release's steps stay, with the values it stored in
// milliseconds: a value stored without a unit of its own is in milliseconds.
struct PassNames {
    const char *value, *on, *frames;
};
constexpr PassNames kPassNames[StepCount] = {
    {"PassLeadIn", "PassLeadInOn", "PassLeadInFrames"},
    {"PassLeadOut", "PassLeadOutOn", "PassLeadOutFrames"},
    {"PassChain", "PassChainOn", "PassChainFrames"},
    {"PassOverlap", "PassOverlapOn", "PassOverlapFrames"},
    {"PassBias", nullptr, nullptr},
    {"PassMinGap", nullptr, "PassMinGapFrames"},
    {"PassStartBefore", "PassStartBeforeOn", "PassStartBeforeFrames"},
    {"PassStartAfter", "PassStartAfterOn", "PassStartAfterFrames"},
    {"PassEndBefore", "PassEndBeforeOn", "PassEndBeforeFrames"},
    {"PassEndAfter", "PassEndAfterOn", "PassEndAfterFrames"},
    {"PassEndGap", "PassEndGapOn", nullptr},
};
// The highest value accepted for each step, in PassStep order; the 100 stands at Bias, which is a
// per cent. A new step needs its limit here as well: an entry left out would be 0, and
// everyStepNamed does not look at this table.
constexpr long long kPassMax[StepCount] = {kMaxPassMs, kMaxPassMs, kMaxPassMs, kMaxPassMs,
                                           100,        kMaxPassMs, kMaxPassMs, kMaxPassMs,
                                           kMaxPassMs, kMaxPassMs, kMaxPassMs};
// The styles the pass leaves unticked, their names between commas (a style's
// name holds none: the script's fields are parted by them).
constexpr const char *kPassUnticked = "PassUntickedStyles";
// An entry left out of kPassNames is filled with null pointers by the language, so a null value
// name shows that PassStep grew without the table. Only the value is checked, because the tick and
// the unit may rightly be null.
constexpr bool everyStepNamed()
{
    for (const PassNames &names : kPassNames)
        if (!names.value) return false;
    return true;
}
static_assert(everyStepNamed(), "each step of the pass has its stored name");

// The stored number when it lies in [low, high]; else nothing.
std::optional<long long> numberIn(const SettingsStore &store, const char *name, long long low,
                                  long long high)
{
    const std::optional<unsigned long long> n = store.number(name);
    // The upper bound is compared unsigned and before the cast, so a huge stored number cannot
    // turn negative and slip past it. With the range 1 to 60000, a stored 0 passes this half and
    // is refused by the lower bound.
    if (!n || *n > static_cast<unsigned long long>(high) ||
        static_cast<long long>(*n) < low)
        return std::nullopt;
    return static_cast<long long>(*n);
}

// A stored name: not empty, not too long, one line.
std::optional<HostString> nameIn(const SettingsStore &store, const char *name)
{
    std::optional<HostString> text = store.text(name);
    if (!text || text->empty() || text->size() > kMaxNamesLength) return std::nullopt;
    for (const HostChar c : *text)
        if (static_cast<std::make_unsigned_t<HostChar>>(c) < 0x20) return std::nullopt;
    return text;
}

HostText withoutBlanks(HostText text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The style keys joined by commas, the form readUnticked takes apart again; no keys give an empty
// text.
HostString untickedText(const PassMemory &pass)
{
    HostString text;
    for (const std::string &key : pass.untickedStyles) {
        if (!text.empty()) text += static_cast<HostChar>(',');
        // A key holds the raw bytes of its HostChars, so its length is divided by their size: with
        // two-byte characters, a key of 10 bytes adds 5 characters.
        text.append(reinterpret_cast<const HostChar *>(key.data()), key.size() / sizeof(HostChar));
    }
    return text;
}

// An absent text leaves the list as it was, while a stored empty one clears it, which means that
// all styles are ticked.
void readUnticked(const SettingsStore &store, PassMemory &pass)
{
    const std::optional<HostString> text = store.text(kPassUnticked);
    if (!text) return;
    pass.untickedStyles.clear();
    HostText rest(*text);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(static_cast<HostChar>(','));
        const HostText name = rest.substr(0, comma);
        // Empty pieces are dropped: "A,,B" gives A, then nothing for the piece between the commas,
        // then B. The last piece has no comma, so substr takes all that is left and the rest
        // becomes empty, which ends the loop.
        if (!name.empty())
            pass.untickedStyles.emplace_back(reinterpret_cast<const char *>(name.data()),
                                             name.size() * sizeof(HostChar));
        rest = comma == HostText::npos ? HostText() : rest.substr(comma + 1);
    }
}

// Writes the pass's fields and its unticked styles. The flag is only ever lowered here, so a
// refusal the caller noted earlier stays noted, and a refusal does not keep the later values from
// being written.
void storePass(SettingsStore &store, const PassMemory &pass, bool &all)
{
    for (int s = 0; s < StepCount; ++s) {
        const PassMemory::Field &field = pass.fields[s];
        all &= store.setNumber(kPassNames[s].value, static_cast<unsigned long long>(field.value));
        if (kPassNames[s].on) all &= store.setNumber(kPassNames[s].on, field.on ? 1 : 0);
        if (kPassNames[s].frames)
            all &= store.setNumber(kPassNames[s].frames, field.inFrames ? 1 : 0);
    }
    all &= store.setText(kPassUnticked, untickedText(pass));
}

// What the settings dialog chose when the store would not take it.
std::optional<LastingSettings> unstored;

}  // namespace

std::optional<HostString> toolFolderIn(HostText text)
{
    text = withoutBlanks(text);
    // The length check keeps a lone quote from serving as both the opening and the closing one.
    // Blanks inside the quotes go too, and a bare pair of quotes becomes empty, which means no
    // folder and not a refusal.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = withoutBlanks(text.substr(1, text.size() - 2));
    if (text.empty()) return HostString();
    if (text.size() > kMaxNamesLength) return std::nullopt;
    for (const HostChar c : text)
        if (static_cast<std::make_unsigned_t<HostChar>>(c) < 0x20) return std::nullopt;
    auto separator = [](HostChar c) { return c == '\\' || c == '/'; };
    const bool fromRoot = separator(text[0]);
    // "C:\Tools" and "C:/Tools" pass; "C:" is too short, and "C:Tools" has no separator at its
    // third character, so it would depend on the drive's current folder.
    const bool fromDrive =
        text.size() >= 3 && text[1] == ':' && separator(text[2]) &&
        ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
    if (!fromRoot && !fromDrive) return std::nullopt;
    return HostString(text);
}

LastingSettings readSettings()
{
    // The refused set goes before the store, which may hold older values or a part of the new
    // ones.
    if (unstored) return *unstored;
    LastingSettings s;
    // These two names start out empty in the struct, so their defaults are set before the store is
    // asked.
    s.mpvPipe = ascii<HostChar>(kDefaultMpvPipe);
    s.keyframeNames = ascii<HostChar>(kDefaultListNames);
    const SettingsStore store(SettingsStore::Access::Read);
    if (const auto lead = numberIn(store, kPlayLead, 1, kMaxLeadMs)) s.playLeadMs = *lead;
    // Assigned even when nothing is found, since no limit is a state of its own here; the values
    // around it have a default to keep.
    s.speedLimit = numberIn(store, kSpeedLimit, 1, 999999);
    if (const auto gap = numberIn(store, kSnapGap, 0, 999999)) s.snapGap = *gap;
    for (int step = 0; step < StepCount; ++step) {
        PassMemory::Field &field = s.timingPass.fields[step];
        const PassNames &names = kPassNames[step];
        const auto value = numberIn(store, names.value, 0, kPassMax[step]);
        if (value) field.value = *value;
        if (names.on)
            if (const auto on = numberIn(store, names.on, 0, 1)) field.on = *on != 0;
        if (names.frames) {
            // A value without a stored unit is in milliseconds, even where the step's default unit
            // is frames: a stored PassStartBefore of 120 alone means 120 ms. When the value is
            // absent or out of range too, the default number and its unit stay together.
            if (const auto frames = numberIn(store, names.frames, 0, 1))
                field.inFrames = *frames != 0;
            else if (value)
                field.inFrames = false;
        }
    }
    readUnticked(store, s.timingPass);
    if (auto pipe = nameIn(store, kMpvPipe)) s.mpvPipe = std::move(*pipe);
    if (const auto rate = store.text(kFrameRate)) s.frameRate = parseFrameRate(HostText(*rate));
    if (auto names = nameIn(store, kKeyframeNames)) s.keyframeNames = std::move(*names);
    if (const auto stored = store.text(kToolFolder))
        if (auto folder = toolFolderIn(HostText(*stored))) s.toolFolder = std::move(*folder);
    return s;
}

bool storeSettings(const LastingSettings &s)
{
    SettingsStore store(SettingsStore::Access::Write);
    // From here on each result is joined with &=, which does not stop at a false, so one refused
    // value does not keep the others from being stored.
    bool all = store.setNumber(kPlayLead, static_cast<unsigned long long>(s.playLeadMs));
    // No limit is stored by removing the name, so that the next readSettings finds nothing there.
    all &= s.speedLimit ? store.setNumber(kSpeedLimit, static_cast<unsigned long long>(*s.speedLimit))
                        : store.remove(kSpeedLimit);
    all &= store.setNumber(kSnapGap, static_cast<unsigned long long>(s.snapGap));
    storePass(store, s.timingPass, all);
    all &= store.setText(kMpvPipe, s.mpvPipe);
    all &= s.frameRate ? store.setText(kFrameRate, ascii<HostChar>(formatFrameRate(*s.frameRate)))
                       : store.remove(kFrameRate);
    all &= store.setText(kKeyframeNames, s.keyframeNames);
    all &=
        s.toolFolder.empty() ? store.remove(kToolFolder) : store.setText(kToolFolder, s.toolFolder);
    if (all)
        unstored.reset();
    else
        unstored = s;
    return all;
}

void forgetUnstored() { unstored.reset(); }

void storePlayLead(long long ms)
{
    // While a refused set is held, readSettings returns that one, so the new value must go there
    // too or it would not be seen.
    if (unstored) unstored->playLeadMs = ms;
    // The store is a temporary that closes at the end of this statement, which is when FAR 3 keeps
    // what was written.
    SettingsStore(SettingsStore::Access::Write)
        .setNumber(kPlayLead, static_cast<unsigned long long>(ms));
}

void storeSpeedLimit(long long hundredths)
{
    if (unstored) unstored->speedLimit = hundredths;
    SettingsStore(SettingsStore::Access::Write)
        .setNumber(kSpeedLimit, static_cast<unsigned long long>(hundredths));
}

void storeSnapGap(long long hundredths)
{
    if (unstored) unstored->snapGap = hundredths;
    SettingsStore(SettingsStore::Access::Write)
        .setNumber(kSnapGap, static_cast<unsigned long long>(hundredths));
}

void storeTimingPass(const PassMemory &pass)
{
    if (unstored) unstored->timingPass = pass;
    SettingsStore store(SettingsStore::Access::Write);
    // storePass needs a flag to report to; its result is dropped here.
    bool all = true;
    storePass(store, pass, all);
}

void startMemory(EditorMemory &memory, const LastingSettings &s)
{
    memory.playLeadMs = s.playLeadMs;
    memory.speedLimit = s.speedLimit;
    memory.snapGap = s.snapGap;
    memory.timingPass = s.timingPass;
    // Without a rate of the settings' own, a rate typed for this editor stays.
    if (s.frameRate) memory.typedFrameRate = s.frameRate;
}
