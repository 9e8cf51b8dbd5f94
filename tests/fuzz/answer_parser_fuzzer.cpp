// The JSON-line client on arbitrary bytes from the peer: a line is read or
// refused, never read past its end; the client answers, or says the link is
// lost, within its bound, whatever arrives, in whatever pieces.
#include "fuzz_support.h"

#include "player/json_lines.h"

#include <string>

namespace {

constexpr std::uint64_t kBound = 500;

// The input, cut where it holds a 0x01 byte: each piece arrives one clock
// tick after the one before.
class FuzzLink : public jsonlines::ByteLink {
public:
    explicit FuzzLink(std::string_view bytes) : rest_(bytes) {}
    bool write(std::string_view) override { return true; }
    Read readAvailable(std::string &into) override
    {
        if (rest_.empty()) return Read::Closed;
        if (now_ < next_) return Read::Nothing;
        const std::size_t cut = rest_.find('\x01');
        const std::size_t n = cut == std::string_view::npos ? rest_.size() : cut + 1;
        const ExactCopy piece(rest_.substr(0, n));
        into.append(piece.begin(), piece.end());
        rest_.remove_prefix(n);
        next_ = now_ + 1;
        return Read::Data;
    }
    std::uint64_t milliseconds() override { return now_; }
    void pause() override { ++now_; }

private:
    std::string_view rest_;
    std::uint64_t now_ = 0, next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const ExactCopy input(data, size);

    // One line as it stands: bounded by its length.
    jsonlines::parseLine(input.view());

    FuzzLink link(input.view());
    jsonlines::Client client(link, kBound);
    for (int i = 0; i < 3; ++i) {
        const auto reply = client.request({std::string("get_property"), std::string("time-pos")});
        FUZZ_REQUIRE(reply.has_value() == (client.lost() == jsonlines::Lost::No));
        FUZZ_REQUIRE(link.milliseconds() <= (i + 1) * (kBound + 1));
        if (reply) FUZZ_REQUIRE(reply->success == (reply->error == "success"));
    }
    return 0;
}
