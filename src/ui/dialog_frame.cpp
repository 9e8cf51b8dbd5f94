// A dialog's title, taken from the name of the command that opens it.
#include "ui.h"

namespace ui {

HostString commandName(MessageId item)
{
    const HostText text(msg(item));
    HostString name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&') continue;  // a hot key's mark
        if (text[i] == '&') ++i;  // "&&" shows one '&'
        name += text[i];
    }
    while (!name.empty() && name.back() == '.') name.pop_back();
    return name;
}

}  // namespace ui
