// The simulated desktop's windows: enumeration, class and title reads, window
// commands, and the system's error texts.
#include "desktop_fixture.h"

#include <cstring>
#include <string>

namespace {

// Calls the simulated window functions directly and checks order, buffer limits, recorded commands
// and error codes. EnumWindows passes a Walk through its LPARAM to visit(), which fills it with
// Seen entries; mainWindowOf() uses the same route to find the window that the title and command
// tests work on. The last error code is shared state, so tests set it to a known value before a
// call whose effect on it they check. The system message texts are shared too and are reset around
// the test that replaces one.
struct Seen {
    DWORD pid;
    std::string className;
};

struct Walk {
    std::vector<Seen> seen;
    // The default is an index no walk reaches, so the callback goes on to the end.
    std::size_t stopAt = SIZE_MAX;  // the callback returns FALSE at this window
};

// Records the window before deciding whether to stop, so the window that ends the walk is in the
// list too.
BOOL CALLBACK visit(HWND window, LPARAM param)
{
    auto &walk = *reinterpret_cast<Walk *>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    char name[64];
    RealGetWindowClassA(window, name, sizeof name);
    walk.seen.push_back({pid, name});
    // Size less one is the index of the window just added: with stopAt 0 the walk ends after the
    // first window.
    if (walk.seen.size() - 1 != walk.stopAt) return TRUE;
    // EnumWindows sets no code of its own when a callback stops it, so this value must still be
    // there for the caller.
    SetLastError(1234);
    return FALSE;
}

TEST_F(DesktopTest, EnumWindowsWalksInOrderAndStopsWhenTheCallbackSays)
{
    players->start(player("a"));
    PlayerOptions b = player("b");
    // Without its main window this player still has its tooltip window, which is the sixth one
    // below.
    b.window = false;
    players->start(b);
    const DWORD a = pidOf("a");
    EXPECT_EQ(a, 0x0f1cu);
    EXPECT_GT(pidOf("b"), a);

    Walk all;
    SetLastError(77);
    EXPECT_EQ(EnumWindows(visit, reinterpret_cast<LPARAM>(&all)), TRUE);
    EXPECT_EQ(GetLastError(), 77u);  // a full walk leaves the code alone
    // Three windows of other processes, then the tooltip and main window of the first player, then
    // the tooltip of the second. A search by class alone would stop at index 1, in the wrong
    // process.
    ASSERT_EQ(all.seen.size(), 6u);
    // Other processes' windows first, one of them of the player's class.
    for (int i = 0; i < 3; ++i) EXPECT_NE(all.seen[i].pid, a) << i;
    EXPECT_EQ(all.seen[1].className, "MediaPlayerClassicW");
    EXPECT_EQ(all.seen[3].pid, a);
    EXPECT_EQ(all.seen[3].className, "tooltips_class32");
    EXPECT_EQ(all.seen[4].pid, a);
    EXPECT_EQ(all.seen[4].className, "MediaPlayerClassicW");
    EXPECT_EQ(all.seen[5].pid, pidOf("b"));
    EXPECT_EQ(all.seen[5].className, "tooltips_class32");

    // First, middle and last window. Stopping at the last one, index 5, has seen all six and still
    // returns FALSE, so the return value alone does not tell whether windows were left out.
    for (std::size_t stop : {0u, 4u, 5u}) {
        SCOPED_TRACE(stop);
        Walk part;
        part.stopAt = stop;
        SetLastError(0);
        EXPECT_EQ(EnumWindows(visit, reinterpret_cast<LPARAM>(&part)), FALSE);
        EXPECT_EQ(GetLastError(), 1234u);
        EXPECT_EQ(part.seen.size(), stop + 1);
    }

    // A real failure also returns FALSE, but with its own error code and without a single call to
    // the callback.
    ASSERT_TRUE(players->failNextEnumWindows(5, std::nullopt));
    Walk failed;
    EXPECT_EQ(EnumWindows(visit, reinterpret_cast<LPARAM>(&failed)), FALSE);
    EXPECT_EQ(GetLastError(), 5u);
    EXPECT_TRUE(failed.seen.empty());
    Walk after;
    EXPECT_EQ(EnumWindows(visit, reinterpret_cast<LPARAM>(&after)),
              TRUE);  // only the next one fails
    EXPECT_EQ(after.seen.size(), 6u);
}

// Finds a process's window that is not a tooltip by walking all windows. The walk is never cut
// short, so with several matches the last one wins; with none the result is null.
HWND mainWindowOf(DWORD pid)
{
    struct Search {
        DWORD pid;
        HWND found = nullptr;
    } search{pid};
    EnumWindows(
        [](HWND w, LPARAM p) -> BOOL {
            auto &s = *reinterpret_cast<Search *>(p);
            DWORD owner = 0;
            char name[64];
            GetWindowThreadProcessId(w, &owner);
            RealGetWindowClassA(w, name, sizeof name);
            if (owner == s.pid && std::strcmp(name, "tooltips_class32") != 0) s.found = w;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST_F(DesktopTest, ClassAndTitleAreCutToTheBufferWithATerminator)
{
    PlayerOptions o = player("a");
    o.className = "MediaPlayerClassicW.Extended";
    o.title = "Episode 01.mkv - Media Player";
    players->start(o);
    const HWND w = mainWindowOf(pidOf("a"));
    ASSERT_TRUE(w);

    struct Case {
        unsigned size;
        const char *className, *title;
    };
    // The size counts the terminator, so size 20 leaves 19 characters. At 29 the class name of 28
    // characters just fits, while the title of 29 loses its last letter. Size 1 holds only the
    // terminator.
    const Case cases[] = {
        {20, "MediaPlayerClassicW", "Episode 01.mkv - Me"},
        {64, "MediaPlayerClassicW.Extended", "Episode 01.mkv - Media Player"},
        {29, "MediaPlayerClassicW.Extended", "Episode 01.mkv - Media Playe"},
        {1, "", ""},
        {0, nullptr, nullptr},  // nothing written
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        char cls[80], title[80];
        // The filler shows how far each call wrote. The arrays are larger than the biggest size
        // passed, so there is always filler left to look at.
        std::memset(cls, '#', sizeof cls);
        std::memset(title, '#', sizeof title);
        const UINT n = RealGetWindowClassA(w, cls, c.size);
        const LRESULT t = SendMessageA(w, WM_GETTEXT, c.size, reinterpret_cast<LPARAM>(title));
        // With size 0 there is no terminator in the arrays, so they must not be compared as
        // strings; only the return values and the first byte are checked.
        if (!c.className) {
            EXPECT_EQ(n, 0u);
            EXPECT_EQ(t, 0);
            EXPECT_EQ(cls[0], '#');
            EXPECT_EQ(title[0], '#');
            continue;
        }
        EXPECT_EQ(n, std::strlen(c.className));
        EXPECT_STREQ(cls, c.className);
        // The terminator sits at index n, so n + 1 is the first byte that must be untouched.
        EXPECT_EQ(cls[n + 1], '#');
        EXPECT_EQ(static_cast<std::size_t>(t), std::strlen(c.title));
        EXPECT_STREQ(title, c.title);
        EXPECT_EQ(title[t + 1], '#');
    }
}

// Sent and posted commands go into one record per player, in call order. Once a player quits its
// handle is dead: posting fails with an invalid handle code, sending gives 0, and neither adds to
// the record.
TEST_F(DesktopTest, WindowCommandsAreRecordedPerPlayerAndOnlyOnLiveWindows)
{
    players->start(player("a"));
    players->start(player("b"));
    const HWND a = mainWindowOf(pidOf("a")), b = mainWindowOf(pidOf("b"));
    SendMessageA(a, WM_COMMAND, 2302, 0);
    EXPECT_EQ(PostMessageA(b, WM_COMMAND, 891, 0), TRUE);
    EXPECT_EQ(PostMessageA(a, WM_COMMAND, 892, 0), TRUE);
    EXPECT_EQ(players->commands("a"), (std::vector<int>{2302, 892}));
    EXPECT_EQ(players->commands("b"), (std::vector<int>{891}));

    players->quit("b");
    SetLastError(0);
    EXPECT_EQ(PostMessageA(b, WM_COMMAND, 2302, 0), FALSE);
    EXPECT_EQ(GetLastError(), sim::kErrorInvalidWindowHandle);
    EXPECT_EQ(PostMessageA(nullptr, WM_COMMAND, 2302, 0), FALSE);
    EXPECT_EQ(SendMessageA(b, WM_COMMAND, 2302, 0), 0);
    // A dead window gives thread id 0 and leaves the process id alone, so a caller that ignores
    // the return value would go on with its old number.
    DWORD pid = 99;
    EXPECT_EQ(GetWindowThreadProcessId(b, &pid), 0u);
    EXPECT_EQ(pid, 99u);
    EXPECT_EQ(players->commands("b"), (std::vector<int>{891}));  // still known after quitting
    EXPECT_EQ(players->commands("a"), (std::vector<int>{2302, 892}));
}

TEST(DesktopFormatMessage, GivesTheSystemTextOnlyWhenItFits)
{
    struct Case {
        DWORD code, size;
        const char *text;  // null: fails
    };
    // Unlike the class and title reads, a message that does not fit is refused, not cut. The
    // access text is 19 characters with its line break, so it needs 20. Code 4242 has no text and
    // fails even with room.
    const Case cases[] = {
        {5, 64, "Access is denied.\r\n"},
        {1400, 64, "Invalid window handle.\r\n"},
        {8, 200, "Not enough memory resources are available to process this command.\r\n"},
        {5, 20, "Access is denied.\r\n"},  // exactly the text and its terminator
        {5, 19, nullptr},
        {5, 0, nullptr},
        {4242, 64, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " in " << c.size);
        char buffer[256];
        const DWORD n =
            FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, c.code, 0, buffer, c.size, nullptr);
        if (!c.text) {
            EXPECT_EQ(n, 0u);
            continue;
        }
        EXPECT_EQ(n, std::strlen(c.text));
        EXPECT_STREQ(buffer, c.text);
    }
}

TEST(DesktopFormatMessage, GivesAScenariosTextInUtf16OrAsTheAnsiCodePageHasIt)
{
    // This test has no fixture to give it a fresh desktop, so it clears the shared one itself
    // before adding its text.
    sim::desktop().reset();
    sim::desktop().systemTexts[5] = "\xe6\x8b\x92\xe5\x90\xa6 denied";  // "拒否 denied"
    char16_t wide[64];
    // The six UTF-8 bytes become two UTF-16 units, and the seven characters of the rest make nine.
    // The size counts the terminator as well, so a buffer of nine units fails below.
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 5, 0, wide, 64, nullptr), 9u);
    EXPECT_EQ(std::u16string(wide), u"\u62d2\u5426 denied");
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 5, 0, wide, 9, nullptr), 0u);
    char narrow[64];
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 5, 0, narrow, 64, nullptr), 9u);
    // Each character the ANSI code page lacks becomes one question mark, so the length stays nine.
    EXPECT_STREQ(narrow, "?? denied");
    // The table's texts in UTF-16 alike.
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 1400, 0, wide, 64, nullptr), 24u);
    EXPECT_EQ(std::u16string(wide), u"Invalid window handle.\r\n");
    // Drops the replaced text, so later tests get the usual message for code 5.
    sim::desktop().reset();
}

}  // namespace
