// The windows' GUIDs by kind and help topic; docs/far3.md lists the same table.
#include "windows_by_topic.h"

#include "../../plugin/help_topics.h"

#include <cstring>

namespace far3host {

// Resolves a window's GUID: one given by the caller wins outright, otherwise a fixed table is
// scanned from the top and the first row matching both kind and topic supplies it. The result
// points at a GUID defined elsewhere, so there is nothing to free.
const GUID *windowFor(const GUID *given, Window kind, const char *helpTopic)
{
    if (given) return given;
    struct Entry {
        Window kind;
        const char *topic;  // null: a window without a topic
        const GUID *id;
    };
    // Kind has to be part of the key because some topics serve two windows: help::Shift gives
    // ShiftScopeMenu for a Menu and ShiftDialog for a Dialog. A repeated pair would be
    // unreachable, since the first match returns.
    static const Entry table[] = {
        {Window::Menu, help::Reference, &window_id::MainMenu},
        {Window::Menu, help::Attach, &window_id::AttachMenu},
        {Window::Menu, help::Seek, &window_id::SeekMenu},
        {Window::Menu, help::Phrase, &window_id::PhraseMenu},
        {Window::Menu, help::Style, &window_id::StyleMenu},
        {Window::Menu, help::Timing, &window_id::TimingMenu},
        {Window::Menu, help::Shift, &window_id::ShiftScopeMenu},
        {Window::Menu, help::SyncTwoLines, &window_id::SyncScopeMenu},
        {Window::Menu, help::TimingPass, &window_id::PassScopeMenu},
        {Window::Dialog, help::TimingPass, &window_id::PassDialog},
        {Window::InputBox, help::Keyframes, &window_id::KeyframesBox},
        {Window::Dialog, help::EditPhrase, &window_id::PhraseEditorDialog},
        {Window::Dialog, help::Shift, &window_id::ShiftDialog},
        {Window::Dialog, help::Duration, &window_id::DurationDialog},
        {Window::InputBox, help::SeekCustom, &window_id::SeekTimeBox},
        {Window::InputBox, help::SyncTwoLines, &window_id::SyncStartBox},
        {Window::InputBox, help::SnapToNext, &window_id::SnapGapBox},
        {Window::InputBox, help::ReadingSpeed, &window_id::SpeedLimitBox},
        {Window::InputBox, help::NextTooFast, &window_id::SpeedLimitBox},
        {Window::Message, nullptr, &window_id::ErrorMessage},
    };
    for (const Entry &entry : table) {
        // Topics match by content, not address. If either side is null, strcmp is skipped and the
        // pointers are compared, which is true only when both are null.
        const bool sameTopic = entry.topic && helpTopic ? std::strcmp(entry.topic, helpTopic) == 0
                                                        : entry.topic == helpTopic;
        if (entry.kind == kind && sameTopic) return entry.id;
    }
    return nullptr;
}

}  // namespace far3host
