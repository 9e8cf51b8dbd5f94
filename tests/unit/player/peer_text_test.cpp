// A typed pipe name becomes a path under \\.\pipe\ and nothing else; text from
// the pipe reaches the host whatever its bytes.
#include "player/peer_text.h"
#include "player/mpv_player.h"

#include "scripted_link.h"

#include <gtest/gtest.h>

namespace {

TEST(PipePath, TakesANameUnderThePipeRootAndRefusesAnythingElse)
{
    struct Case {
        const char *typed;
        const wchar_t *path;  // null: refused
    } const cases[] = {
        {"mpvsocket", L"\\\\.\\pipe\\mpvsocket"},
        {"  mpv socket  ", L"\\\\.\\pipe\\mpv socket"},
        {"\\\\.\\PIPE\\mpvsocket", L"\\\\.\\pipe\\mpvsocket"},
        {"", nullptr},
        {"   ", nullptr},
        {"\\\\.\\pipe\\", nullptr},
        {"..\\..\\C:\\Windows\\win.ini", nullptr},
        {"C:/temp/x", nullptr},
        {"\\\\server\\pipe\\mpv", nullptr},
        {"mpv\tsocket", nullptr},
        {"\xD0\xBA\xD0\xB0", nullptr},  // outside ASCII
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<std::wstring> path = player::pipePathOf(hostText(c.typed));
        ASSERT_EQ(path.has_value(), c.path != nullptr);
        if (c.path) EXPECT_EQ(*path, c.path);
    }
    // A whole path of at most 256 characters.
    EXPECT_TRUE(player::pipePathOf(hostText(std::string(247, 'a'))));
    EXPECT_FALSE(player::pipePathOf(hostText(std::string(248, 'a'))));
}

TEST(WideFromUtf8, ReplacesEachByteThatDoesNotRead)
{
    EXPECT_EQ(player::wideFromUtf8("Clip \xD0\x9A"), L"Clip \x041A");
    EXPECT_EQ(player::wideFromUtf8("\xF0\x9F\x8E\xAC"), L"\xD83C\xDFAC");  // two units
    EXPECT_EQ(player::wideFromUtf8("a\xC0\xAF"
                                   "b\xED\xA0\x80"),
              L"a\xFFFD\xFFFD"
              L"b\xFFFD\xFFFD\xFFFD");
}

TEST(MpvPosition, RoundsSecondsToTheNearest100Nanoseconds)
{
    struct Case {
        const char *data;
        Timestamp t;
    } const cases[] = {
        {"1.468135", 14681350}, {"0.000000", 0},    {"3599.999999", 35999999990}, {"0.00000005", 1},
        {"-0.25", -2500000},    {"1e300", kNoTime}, {"\"1.5\"", kNoTime},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.data);
        auto link = std::make_unique<testlink::ScriptedLink>();
        link->pieces = {
            {0, std::string("{\"data\":") + c.data + ",\"request_id\":1,\"error\":\"success\"}\n"}};
        player::MpvPlayer mpv(L"\\\\.\\pipe\\mpvsocket", std::move(link));
        EXPECT_EQ(mpv.position(), c.t);
    }
}

}  // namespace
