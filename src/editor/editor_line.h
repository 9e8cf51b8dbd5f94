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
    // The mark as the host gave it, beside eol, which a writer may change.
    const HostChar *readEol = nullptr;

    HostText view() const { return {text, static_cast<std::size_t>(length)}; }
    // The mark as text, "" where the host gave none; copy it to keep it past a cursor move.
    HostText eolView() const { return eol ? HostText(eol) : HostText(); }
    bool selected() const { return selStart != -1 && (selEnd > selStart || selEnd == -1); }

    // Writes new contents into line number (-1: the cursor line), with eol as
    // its mark (null: the file's usual one). One host call; the cursor stays.
    // A snapshot read from the host (still the line as it stands) given its
    // own text and mark back is not written at all: to the host such a write
    // is a change all the same, an undo step and a modified file.
    int setText(const HostChar *newText, int newLength) const;
    int setText(HostText newText) const
    {
        return setText(newText.data(), static_cast<int>(newText.size()));
    }
    // True when newText with eol would leave this snapshot's line as it was read.
    bool keptBy(HostText newText) const
    {
        return text && eol && readEol && newText == view() && HostText(eol) == HostText(readEol);
    }
};
