// Errors escaping an entry point's work reach the user in FAR's warning box,
// and a failed Windows call's text carries the system's words.
#include "far_host.h"
#include "plugin/guarded.h"
#include "platform/far1/host_info.h"
#include "platform/win32_exception.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

// Checks how failures turn into text for the user. guarded returns what the work returns, or, when
// the work throws, shows a box with the exception's text and returns its first argument. hostInfo
// has to be filled from a FarHost beforehand, because that is how the box reaches
// host.messageBoxes. The Win32Exception tests need no host.
TEST(ErrorReport, ExceptionInTheInputHookShowsTheErrorBoxAndPassesTheEventOn)
{
    FarHost host;
    hostInfo = host.startupInfo("module");
    const int result = guarded(0, []() -> int { throw std::length_error("line too long"); });
    EXPECT_EQ(result, 0);
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].flags, DWORD(FMSG_WARNING | FMSG_MB_OK));
    EXPECT_EQ(host.messageBoxes[0].items, (std::vector<std::string>{"Error", "line too long"}));
    EXPECT_EQ(guarded(0, [] { return 1; }), 1);
    EXPECT_EQ(host.messageBoxes.size(), 1u) << "work that succeeds shows nothing";
}

TEST(ErrorReport, TheBoxIsTitledInTheLanguageOfTheHost)
{
    FarHost host;
    // The language file is loaded before guarded runs, as the title is looked up when the box is
    // shown.
    ASSERT_TRUE(host.loadLanguage(std::string(CUEWRIGHT_SOURCE_DIR) + "/res/CuewrightRus.lng"));
    hostInfo = host.startupInfo("module");
    guarded(0, []() -> int { throw std::length_error("line too long"); });
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].items[0],
              "\x8e\xe8\xa8\xa1\xaa\xa0");  // "Ошибка" in code page 866
}

TEST(ErrorReport, Win32ExceptionAppendsTheSystemTextOrTheCode)
{
    EXPECT_STREQ(Win32Exception("EnumWindows", 5).what(), "EnumWindows: Access is denied.\r\n");
    // The system has no text for code 12345, so the number itself is given; code 5 has one, and
    // its closing CR/LF is kept.
    EXPECT_STREQ(Win32Exception("EnumWindows", 12345).what(), "EnumWindows: Error code 12345");
}

TEST(ErrorReport, Win32ExceptionWithAHugeMessageStaysInItsBuffer)
{
    // Lengths 4093 to 4095 leave little or no room after the message within 4096 bytes, and 10000
    // is longer than that by itself.
    for (std::size_t length : {4093u, 4094u, 4095u, 10000u}) {
        const std::string message(length, 'm');
        const char *text = Win32Exception(message, 5).what();
        const std::size_t n = strnlen(text, 4096);
        EXPECT_LT(n, 4096u) << length;
        EXPECT_EQ(std::string(text, std::min<std::size_t>(n, 4000)), message.substr(0, 4000))
            << length;
    }
}
