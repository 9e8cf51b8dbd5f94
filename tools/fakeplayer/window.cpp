// The stand-in player's top-level windows. The main one keeps every window
// command it receives, sent or posted, in arrival order. The windows are
// Unicode ones, as the players' are: a title outside the ANSI code page
// reaches a reader of UTF-16 as it is.
#include "player.h"

#include <string>

namespace fakeplayer {

namespace {

constexpr wchar_t kHelperClass[] = L"tooltips_class32";

Player *owner = nullptr;  // the one player of this process

// The runner's UTF-8 text as the window calls take it.
std::wstring wide(const std::string &utf8)
{
    if (utf8.empty()) return {};
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                            size);
    return text;
}

LRESULT CALLBACK mainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        PlayerLock lock(*owner);
        owner->commands.push_back(static_cast<int>(wParam));
        return 0;
    }
    if (message == WM_CLOSE) return 0;  // only an order of the runner ends the player
    return DefWindowProcW(window, message, wParam, lParam);
}

bool registerClass(HINSTANCE instance, const wchar_t *name, WNDPROC proc)
{
    WNDCLASSW c{};
    c.lpfnWndProc = proc;
    c.hInstance = instance;
    c.lpszClassName = name;
    return RegisterClassW(&c) != 0;
}

HWND create(HINSTANCE instance, const wchar_t *className, const wchar_t *title)
{
    return CreateWindowExW(0, className, title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                           320, 240, nullptr, nullptr, instance, nullptr);
}

}  // namespace

bool createWindows(Player &player, HINSTANCE instance)
{
    owner = &player;
    // A helper window before the main one, so a search must test the class.
    if (registerClass(instance, kHelperClass, DefWindowProcW)) create(instance, kHelperClass, L"");
    if (!player.options.window) return true;
    const std::wstring className = wide(player.options.className);
    if (!registerClass(instance, className.c_str(), mainProc)) return false;
    return create(instance, className.c_str(), wide(player.options.title).c_str()) != nullptr;
}

}  // namespace fakeplayer
