// Conversions for the pipe: UTF-8 from the player, a typed pipe name from the user.
#include "peer_text.h"

#include "pipe_link.h"

#include <cwctype>
#include <vector>

namespace player {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// A pipe's full name holds at most 256 characters.
constexpr std::size_t kMaxPipePath = 256;

// Takes what decode returns, which is never a surrogate nor above 0x10FFFF, so neither is checked
// here.
void appendUtf16(std::wstring &out, char32_t c)
{
    if (c < 0x10000) {
        out += static_cast<wchar_t>(c);
    } else {
        // U+1F600 leaves 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower ten, 0x200,
        // give 0xDE00.
        c -= 0x10000;
        out += static_cast<wchar_t>(0xD800 + (c >> 10));
        out += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
    }
}

// The code point at text[i] and its length; the replacement and 1 when it does not read.
std::pair<char32_t, std::size_t> decode(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return {lead, 1};
    // A continuation byte (0x80 to 0xBF) cannot lead a sequence and gets length 0.
    std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // The length is checked against the text's end before any further byte is read. Only the lead
    // is given up, so a cut-off E2 82 becomes two replacements.
    if (n == 0 || lead > 0xF4 || i + n > text.size()) return {kReplacement, 1};
    // The mask keeps the lead's payload: 0x0F for three bytes, so E2 82 AC goes 0x2, 0x82, 0x20AC.
    char32_t c = lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {kReplacement, 1};
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by sequence length: the least code point that needs it. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    static constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kShortest[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {kReplacement, 1};
    return {c, n};
}

bool startsWithNoCase(std::wstring_view text, std::wstring_view prefix)
{
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::towlower(text[i]) != std::towlower(prefix[i])) return false;
    return true;
}

}  // namespace

std::wstring wideFromUtf8(std::string_view utf8)
{
    std::wstring out;
    // decode consumes at least one byte even on failure, so the loop ends on any input.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [c, n] = decode(utf8, i);
        appendUtf16(out, c);
        i += n;
    }
    return out;
}

std::optional<std::wstring> pipePathOfName(std::wstring_view name)
{
    // Printable ASCII only: the name goes into a path, and nothing else may change it.
    for (wchar_t c : name)
        if (c < 0x20 || c > 0x7E) return std::nullopt;
    if (name.empty() || name.find_first_of(L"\\/") != std::wstring_view::npos ||
        name.find(L"..") != std::wstring_view::npos)
        return std::nullopt;
    // The limit counts the root's nine characters too, which leaves 247 for the name.
    std::wstring path = std::wstring(kPipeRoot) + std::wstring(name);
    if (path.size() > kMaxPipePath) return std::nullopt;
    return path;
}

bool namesAStream(std::wstring_view path)
{
    // A drive's colon comes at 1; a scheme has two letters or more.
    const std::size_t colon = path.find(L"://");
    return colon != std::wstring_view::npos && colon > 1;
}

bool isAbsolutePath(std::wstring_view path)
{
    return (!path.empty() && (path[0] == L'\\' || path[0] == L'/')) ||
           (path.size() >= 2 && path[1] == L':');
}

std::optional<std::wstring> mpvFileOf(std::wstring_view path, std::wstring_view workingDirectory)
{
    // Tested before the join below, which would otherwise put a URL behind the working directory
    // as if it were a relative path.
    if (path.empty() || namesAStream(path)) return std::nullopt;
    if (isAbsolutePath(path) || workingDirectory.empty()) return std::wstring(path);
    const wchar_t separator =
        workingDirectory.find(L'\\') != std::wstring_view::npos ? L'\\' : L'/';
    std::wstring file(workingDirectory);
    // back() needs a non-empty directory, which the return above ensures. "D:\" already ends in a
    // separator and gets no second one.
    if (file.back() != L'\\' && file.back() != L'/') file += separator;
    return file.append(path);
}

std::optional<std::wstring> pipePathOf(HostText typed)
{
    std::wstring name;
    for (HostChar c : typed) {
        // Unsigned, so that a narrow character from 0x80 up fails the upper bound instead of
        // comparing as negative.
        const auto unit = static_cast<std::make_unsigned_t<HostChar>>(c);
        if (unit < 0x20 || unit > 0x7E) return std::nullopt;
        name += static_cast<wchar_t>(unit);
    }
    const std::size_t first = name.find_first_not_of(L' ');
    if (first == std::wstring::npos) return std::nullopt;
    name = name.substr(first, name.find_last_not_of(L' ') - first + 1);
    // The root is taken off in whatever case it was typed and put back by pipePathOfName in its
    // own spelling. The root alone leaves an empty name, which is refused there.
    if (startsWithNoCase(name, kPipeRoot)) name.erase(0, kPipeRoot.size());
    return pipePathOfName(name);
}

}  // namespace player
