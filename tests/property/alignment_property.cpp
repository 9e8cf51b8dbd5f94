// The phrase editor's alignment on long rows heavily rewritten: random text,
// drawings, scattered one-character edits and wholesale replacement, up to
// 128,000 characters, each written row checked (alignment_check.h). Rows this
// long take the difference library past its bound of steps, where its own
// positions go wrong.
//
//   alignment_property [FIRST_SEED [LAST_SEED]]     (default 1 to 24; the
//   test command runs a few of the long ones)
#include "alignment_check.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

struct Rewrite {
    const char *kind;
    std::string original, edited;
    std::size_t leftAlone = 0;  // characters of the original left where they were
};

class Maker {
public:
    explicit Maker(unsigned seed) : random_(seed) {}

    std::size_t below(std::size_t n) { return n == 0 ? 0 : random_() % n; }

    // Letters, spaces and some bytes the dialog cannot show.
    std::string text(std::size_t size)
    {
        static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz      ,.\xe0\xe1\xe2\xf0\xf1";
        std::string out(size, ' ');
        for (char &c : out) c = kLetters[below(sizeof kLetters - 1)];
        return out;
    }

    // An ASCII drawing: long runs of few characters, digits among them.
    std::string drawing(std::size_t size)
    {
        static const char kStrokes[] = " .-_|/\\#=5555666\xb0\xb1";
        std::string out;
        while (out.size() < size) out.append(1 + below(12), kStrokes[below(sizeof kStrokes - 1)]);
        out.resize(size);
        return out;
    }

    Rewrite make()
    {
        const std::size_t size = 1 + below(128'000);
        switch (below(5)) {
        case 0: {  // a stretch of random text replaced by other random text
            Rewrite r{"text rewritten", text(size), {}};
            const std::size_t from = below(size), length = below(size - from + 1);
            r.edited = r.original.substr(0, from) + text(length + below(64)) +
                       r.original.substr(from + length);
            r.leftAlone = size - length;
            return r;
        }
        case 1: {  // a drawing pasted over part of another
            Rewrite r{"drawing pasted over", drawing(size), {}};
            const std::size_t from = below(size), length = below(size - from + 1);
            r.edited = r.original;
            r.edited.replace(from, length, drawing(length));
            r.leftAlone = size - length;
            return r;
        }
        case 2: {  // every 5 of a drawing turned into 6
            Rewrite r{"every 5 a 6", drawing(size), {}};
            r.edited = r.original;
            for (char &c : r.edited)
                if (c == '5') c = '6';
                else ++r.leftAlone;
            return r;
        }
        case 3: {  // one-character edits scattered over the row
            Rewrite r{"scattered edits", below(2) ? text(size) : drawing(size), {}};
            std::string edited;
            const std::size_t every = 2 + below(200);
            for (const char c : r.original) {
                if (below(every) != 0) {
                    edited += c;
                    ++r.leftAlone;
                    continue;
                }
                switch (below(3)) {
                case 0: break;                           // deleted
                case 1: edited += 'x'; break;            // replaced
                default: edited += c; edited += 'y';     // another typed after it
                         ++r.leftAlone;
                }
            }
            r.edited = edited;
            return r;
        }
        default:  // everything replaced
            return {"replaced whole", text(size), text(1 + below(128'000))};
        }
    }

private:
    std::mt19937 random_;
};

}  // namespace

int main(int argc, char **argv)
{
    const unsigned first = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 1;
    const unsigned last = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 24;
    int failed = 0;
    for (unsigned seed = first; seed <= last; ++seed) {
        Maker maker(seed);
        Rewrite r = maker.make();
        // The edited row is read as the dialog shows it: what the user left unchanged
        // shows as the dialog showed it.
        r.edited = alignment_check::shownRow(r.edited);
        const std::string fault = alignment_check::fault(r.original, r.edited, r.leftAlone);
        if (!fault.empty()) {
            std::printf("seed %u (%s, %zu characters to %zu): %s\n", seed, r.kind,
                        r.original.size(), r.edited.size(), fault.c_str());
            ++failed;
        }
    }
    std::printf("%u seeds, %d failed\n", last - first + 1, failed);
    return failed == 0 ? 0 : 1;
}
