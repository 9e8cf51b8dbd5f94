// Small scripts made from fuzz input: mostly dialogue lines whose times and
// phrases come from short lists, so that adjacent times, shared phrases and
// near-miss fields turn up often, mixed with other lines and raw bytes.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <vector>

namespace edit_script {

inline const char *const kTimes[] = {
    "0:00:00.00", "0:00:01.00", "0:00:02.00", "0:00:03.00", "0:00:05.00",
    "9:59:59.99", "0:00:01.5",  " 0:00:01.0", "0:60:00.00", "",
};

inline const char *const kStyles[] = {"Default", "Top", "*Default", "", " Sign ", "A,B"};

inline const char *const kPhrases[] = {
    "one", "two", "three", "", "twofold", "a,b", "\\n", "\xe0\xe1\xe2", "\\",
};

// FAR 3 keeps text as UTF-16: a line of bytes that are not UTF-8 cannot reach
// it, so its runs keep to ASCII. FAR 1.7x takes any byte.
inline std::string hostBytes(std::string text)
{
#if defined(CUEWRIGHT_HOST_FAR3)
    for (char &c : text)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
#endif
    return text;
}

template <typename T, std::size_t N>
const T &pick(FuzzedDataProvider &in, const T (&table)[N])
{
    return table[in.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

// One to four phrases joined by breaks, sometimes with a break at the end.
inline std::string text(FuzzedDataProvider &in)
{
    std::string out = pick(in, kPhrases);
    const int more = in.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < more; ++i) out += std::string("\\N") + pick(in, kPhrases);
    if (in.ConsumeBool()) out += "\\N";
    return hostBytes(out);
}

inline std::string dialogue(FuzzedDataProvider &in, const char *head)
{
    std::string line = head;
    line += pick(in, kTimes);
    line += ',';
    line += pick(in, kTimes);
    line += ',';
    line += pick(in, kStyles);
    line += ",,0000,0000,0000,,";
    return line + text(in);
}

inline std::string line(FuzzedDataProvider &in)
{
    switch (in.ConsumeIntegralInRange(0, 8)) {
    case 0:
    case 1:
    case 2: return dialogue(in, "Dialogue: 0,");
    case 3: return dialogue(in, "Dialogue: Marked=0,");
    case 4: {  // cut short somewhere in its fields
        const std::string whole = dialogue(in, "Dialogue: 0,");
        return whole.substr(0, in.ConsumeIntegralInRange<std::size_t>(0, whole.size()));
    }
    case 5: {  // raw bytes, but no line break: an editor line holds none
        std::string raw = in.ConsumeRandomLengthString(48);
        std::replace_if(
            raw.begin(), raw.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        return raw;
    }
    case 6: return std::string("Style: ") + pick(in, kStyles) + ",Arial,20";
    case 7: return dialogue(in, "Comment: 0,");
    default: return "";
    }
}

inline std::vector<std::string> script(FuzzedDataProvider &in)
{
    std::vector<std::string> lines(in.ConsumeIntegralInRange(1, 8));
    for (std::string &l : lines) l = hostBytes(line(in));
    return lines;
}

}  // namespace edit_script
