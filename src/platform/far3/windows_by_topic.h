// Each window of the plugin by its kind and help topic (one topic per window),
// to its fixed GUID; and ASCII names (topics, histories, masks) in FAR 3's text.
#pragma once

#include "far3_host.h"

#include <string>

namespace far3host {

enum class Window { Menu, Dialog, InputBox, Message };

// The window's GUID: the one its caller gave (non-null), else the one of its
// kind and topic; null for a message, which FAR 3 does not need one for,
// except the report of a failed command.
const GUID *windowFor(const GUID *given, Window kind, const char *helpTopic);

// An ASCII name as FAR 3's text; null stays null.
class Topic {
public:
    explicit Topic(const char *name)
    {
        if (!name) return;
        present_ = true;
        for (const char *c = name; *c; ++c)
            text_ += static_cast<far3::FarChar>(static_cast<unsigned char>(*c));
    }
    const far3::FarChar *text() const { return present_ ? text_.c_str() : nullptr; }

private:
    std::basic_string<far3::FarChar> text_;
    bool present_ = false;
};

}  // namespace far3host
