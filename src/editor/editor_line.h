// A snapshot of one editor line as the host returned it.
#pragma once

#include <string_view>

class EditorLine {
public:
    int number = -1;             // as the host left it in the request (-1: the cursor line)
    const char *text = nullptr;  // host storage, not terminated; valid until the line changes
    const char *eol = nullptr;   // host storage
    int length = 0;
    int selStart = -1;           // -1: no selected part in this line
    int selEnd = 0;              // -1: the selection runs to the end of the line

    std::string_view view() const { return {text, static_cast<std::size_t>(length)}; }
    bool selected() const { return selStart != -1 && (selEnd > selStart || selEnd == -1); }

    // Writes new contents into this line, keeping its end-of-line mark.
    int setText(const char *newText, int newLength) const;
    int setText(std::string_view newText) const
    {
        return setText(newText.data(), static_cast<int>(newText.size()));
    }
};
