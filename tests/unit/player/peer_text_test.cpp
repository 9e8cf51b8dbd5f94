// A typed pipe name becomes a path under \\.\pipe\ and nothing else; text from
// the pipe reaches the host whatever its bytes.
#include "player/peer_text.h"
#include "script/script_text.h"

#include <gtest/gtest.h>

namespace {

// Spaces around the name are trimmed while one inside it stays, and a root typed in another case
// comes back as lower-case pipe. The root with nothing after it is refused just like an empty
// name.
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
        {"mpv..", nullptr},
        {"..", nullptr},
        {"mpv.socket", L"\\\\.\\pipe\\mpv.socket"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<std::wstring> path = player::pipePathOf(ascii<HostChar>(c.typed));
        // Has to be an assertion that ends the test: a name wrongly refused would otherwise have
        // its empty optional dereferenced below.
        ASSERT_EQ(path.has_value(), c.path != nullptr);
        if (c.path) {
            EXPECT_EQ(*path, c.path);
        }
    }
    // A whole path of at most 256 characters.
    EXPECT_TRUE(player::pipePathOf(ascii<HostChar>(std::string(247, 'a'))));
    // The root takes 9 characters, so 247 more make exactly 256 and 248 make 257, one too many.
    EXPECT_FALSE(player::pipePathOf(ascii<HostChar>(std::string(248, 'a'))));
}

TEST(WideFromUtf8, ReplacesEachByteThatDoesNotRead)
{
    EXPECT_EQ(player::wideFromUtf8("Clip \xD0\x9A"), L"Clip \x041A");
    EXPECT_EQ(player::wideFromUtf8("\xF0\x9F\x8E\xAC"), L"\xD83C\xDFAC");  // two units
    // C0 AF is an overlong form and ED A0 80 encodes a surrogate, so neither is valid UTF-8: two
    // and three replacements, one per byte. The literals are split before b because it is a hex
    // digit and would be read into the escape.
    EXPECT_EQ(player::wideFromUtf8("a\xC0\xAF"
                                   "b\xED\xA0\x80"),
              L"a\xFFFD\xFFFD"
              L"b\xFFFD\xFFFD\xFFFD");
}

// The separator added follows the directory's own style and is left out when the directory already
// ends in one; slashes inside the path stay as typed. An absolute path ignores the directory, and
// a URL gives no file.
TEST(MpvFile, TakesARelativePathFromTheWorkingDirectory)
{
    struct Case {
        const wchar_t *path, *directory;
        const wchar_t *file;  // null: no file
    } const cases[] = {
        {L"ep01.mkv", L"D:\\Videos", L"D:\\Videos\\ep01.mkv"},
        {L"sub/ep01.mkv", L"D:\\Videos\\", L"D:\\Videos\\sub/ep01.mkv"},
        {L"ep01.mkv", L"/home/t/v", L"/home/t/v/ep01.mkv"},
        {L"D:\\ep01.mkv", L"C:\\x", L"D:\\ep01.mkv"},
        {L"C:/ep01.mkv", L"D:\\x", L"C:/ep01.mkv"},
        {L"\\\\server\\ep01.mkv", L"D:\\x", L"\\\\server\\ep01.mkv"},
        {L"/v/ep01.mkv", L"/x", L"/v/ep01.mkv"},
        {L"ep01.mkv", L"", L"ep01.mkv"},
        {L"https://example.org/ep01.mkv", L"D:\\x", nullptr},
        {L"", L"D:\\x", nullptr},
    };
    for (const Case &c : cases) {
        const std::optional<std::wstring> file = player::mpvFileOf(c.path, c.directory);
        if (!c.file) {
            EXPECT_FALSE(file) << c.path;
        } else {
            ASSERT_TRUE(file) << c.path;
            EXPECT_EQ(*file, c.file);
        }
    }
}

}  // namespace
