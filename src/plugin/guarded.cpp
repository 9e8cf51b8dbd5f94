// The one place errors are shown.
#include "guarded.h"

#include "../platform/win32_exception.h"
#include "../ui/ui.h"

void reportException(const std::exception &e)
{
    // A failed Windows call's text in the host's characters; anything else is ASCII.
    const auto *win32 = dynamic_cast<const Win32Exception *>(&e);
    const HostString text = win32 ? win32->hostWhat() : ascii<HostChar>(e.what());
    ui::showMessage(ui::MessageKind::Warning, msg(MErrorTitle), {text}, nullptr,
                    ui::Window::ErrorMessage);
}
