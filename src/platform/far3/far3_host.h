// The FAR 3 plugin's copy of FAR's service table, kept for the plugin's whole life,
// and the few calls every FAR 3 piece makes through it.
#pragma once

#include "window_guids.h"

#include "../far3.h"
#include "../../script/script_text.h"

#include "messages.h"

#include <string>

// A wide literal in FAR 3's character type (wchar_t on Windows, char16_t natively).
#if defined(_WIN32)
#  define FAR3_TEXT(text) L##text
#else
#  define FAR3_TEXT(text) u##text
#endif

namespace far3host {

// Both are copies: FAR hands over records on its own stack.
extern far3::PluginStartupInfo info;
extern far3::FarStandardFunctions standardFunctions;

inline const far3::FarChar *msg(MessageId id) { return info.GetMsg(&kPluginGuid, id); }

inline std::intptr_t editorControl(far3::EDITOR_CONTROL_COMMANDS command, void *param,
                                   std::intptr_t editorId = far3::CURRENT_EDITOR)
{
    return info.EditorControl(editorId, command, 0, param);
}

// The current editor's id, or -1 when no editor answers.
std::intptr_t currentEditorId();

// An ASCII name (a help topic, a history, a mask) as FAR 3's terminated text;
// null stays null.
class Topic {
public:
    explicit Topic(const char *name) : present_(name != nullptr)
    {
        if (name) text_ = ascii<far3::FarChar>(name);
    }
    const far3::FarChar *text() const { return present_ ? text_.c_str() : nullptr; }

private:
    std::basic_string<far3::FarChar> text_;
    bool present_;
};

}  // namespace far3host
