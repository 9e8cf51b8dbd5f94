// A snapshot of one editor line as the host returned it.
#pragma once

#include "../platform/host_text.h"

class EditorLine {
public:
    int number = -1;                 // as the host left it in the request (-1: the cursor line)
    const HostChar *text = nullptr;  // host storage, not terminated; valid until the line changes
    const HostChar *eol = nullptr;   // the line's own mark, terminated; "" on the last line
    int length = 0;
    int selStart = -1;  // -1: no selected part in this line
    int selEnd = 0;     // -1: the selection runs to the end of the line

    HostText view() const { return {text, static_cast<std::size_t>(length)}; }
    // The mark as text, "" where the host gave none; copy it to keep it past a cursor move.
    HostText eolView() const { return eol ? HostText(eol) : HostText(); }
    bool selected() const { return selStart != -1 && (selEnd > selStart || selEnd == -1); }
};
