// The stand-in player's top-level windows. The main one keeps every window
// command it receives, sent or posted, in arrival order.
#include "player.h"

namespace fakeplayer {

namespace {

constexpr char kHelperClass[] = "tooltips_class32";

Player *owner = nullptr;  // the one player of this process

LRESULT CALLBACK mainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        owner->commands.push_back(static_cast<int>(wParam));
        return 0;
    }
    if (message == WM_CLOSE) return 0;  // only an order of the runner ends the player
    return DefWindowProcA(window, message, wParam, lParam);
}

bool registerClass(HINSTANCE instance, const char *name, WNDPROC proc)
{
    WNDCLASSA c{};
    c.lpfnWndProc = proc;
    c.hInstance = instance;
    c.lpszClassName = name;
    return RegisterClassA(&c) != 0;
}

HWND create(HINSTANCE instance, const char *className, const char *title)
{
    return CreateWindowExA(0, className, title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                           320, 240, nullptr, nullptr, instance, nullptr);
}

}  // namespace

bool createWindows(Player &player, HINSTANCE instance)
{
    owner = &player;
    // A helper window before the main one, so a search must test the class.
    if (registerClass(instance, kHelperClass, DefWindowProcA)) create(instance, kHelperClass, "");
    if (!player.options.window) return true;
    const char *className = player.options.className.c_str();
    if (!registerClass(instance, className, mainProc)) return false;
    return create(instance, className, player.options.title.c_str()) != nullptr;
}

}  // namespace fakeplayer
