// The line-per-message JSON client: lines are read with the JSON library's
// event parser, which keeps only the top-level fields and stops at the depth
// bound, so no line builds a tree and none recurses without end.
#include "json_lines.h"

#include <nlohmann/json.hpp>

namespace jsonlines {

namespace {

using json = nlohmann::json;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t sequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t n = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

// The peer may pass on names and tags that are not UTF-8; the parser refuses
// those, so each bad byte becomes U+FFFD first.
std::string wellFormed(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sequenceLength(text, i);
        if (n == 0) {
            out += kReplacement;
            ++i;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

// Reads the fields of the outermost object; refuses anything else.
class TopLevel {
public:
    explicit TopLevel(Line &line) : line_(line) {}

    bool null() { return scalar(std::monostate{}); }
    bool boolean(bool value) { return scalar(value); }
    bool number_integer(json::number_integer_t value) { return integer(value); }
    bool number_unsigned(json::number_unsigned_t value)
    {
        // An id beyond the signed range is no id of ours.
        if (value > static_cast<json::number_unsigned_t>(INT64_MAX)) return scalar(double(value));
        return integer(static_cast<std::int64_t>(value));
    }
    bool number_float(json::number_float_t value, const json::string_t &) { return scalar(value); }
    bool string(json::string_t &value)
    {
        if (depth_ == 1 && key_ == "error") line_.error = value;
        if (depth_ == 1 && key_ == "event") line_.isEvent = true;
        return scalar(std::move(value));
    }
    bool binary(json::binary_t &) { return false; }
    bool start_object(std::size_t) { return open(); }
    bool end_object() { return close(); }
    bool start_array(std::size_t)
    {
        if (depth_ == 0) return false;  // a line is an object
        return open();
    }
    bool end_array() { return close(); }
    bool key(json::string_t &name)
    {
        if (depth_ == 1) key_ = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &)
    {
        return false;
    }

private:
    bool open()
    {
        if (depth_ == 1 && key_ == "data") line_.data = Structured{};
        return ++depth_ <= kMaxDepth;
    }
    bool close()
    {
        --depth_;
        return true;
    }
    bool integer(std::int64_t value)
    {
        if (depth_ == 1 && key_ == "request_id") {
            line_.hasRequestId = true;
            line_.requestId = value;
        }
        return scalar(static_cast<double>(value));
    }
    bool scalar(Value value)
    {
        if (depth_ == 0) return false;  // a bare value is not a line
        if (depth_ == 1 && key_ == "data") line_.data = std::move(value);
        return true;
    }

    Line &line_;
    int depth_ = 0;
    std::string key_;
};

std::string requestText(const std::vector<Argument> &command, std::int64_t id)
{
    json words = json::array();
    for (const Argument &a : command) std::visit([&](const auto &v) { words.push_back(v); }, a);
    json request = {{"command", std::move(words)}, {"request_id", id}};
    return request.dump() + "\n";
}

}  // namespace

Line parseLine(std::string_view text)
{
    Line line;
    const std::string clean = wellFormed(text);
    TopLevel reader(line);
    const bool ok = json::sax_parse(clean.begin(), clean.end(), &reader, json::input_format_t::json,
                                    /*strict=*/true);
    if (!ok) return Line{};
    line.readable = true;
    return line;
}

bool Client::takeLine(std::string &line)
{
    const std::size_t end = pending_.find('\n');
    if (end == std::string::npos) return false;
    line.assign(pending_, 0, end);
    pending_.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

std::optional<Reply> Client::request(const std::vector<Argument> &command)
{
    const std::uint64_t deadline = deadlineFromNow();
    const std::optional<std::int64_t> id = send(command, deadline);
    if (!id) return std::nullopt;
    return answerOf(*id, deadline);
}

std::optional<std::int64_t> Client::send(const std::vector<Argument> &command,
                                         std::uint64_t deadline)
{
    if (lost_ != Lost::No) return std::nullopt;
    const std::int64_t id = ++nextId_;
    switch (link_.writeBy(requestText(command, id), deadline)) {
    case ByteLink::Sent::Done: return id;
    case ByteLink::Sent::Closed: lost_ = Lost::Closed; break;
    case ByteLink::Sent::Late: lost_ = Lost::NoAnswer; break;
    }
    return std::nullopt;
}

std::optional<Reply> Client::answerOf(std::int64_t id, std::uint64_t deadline)
{
    if (lost_ != Lost::No) return std::nullopt;
    std::string text;
    bool lastRead = false;
    for (;;) {
        while (takeLine(text)) {
            if (text.size() > kMaxLine) {
                lost_ = Lost::Unreadable;
                return std::nullopt;
            }
            if (text.empty()) continue;
            Line line = parseLine(text);
            if (!line.readable) {
                lost_ = Lost::Unreadable;
                return std::nullopt;
            }
            // Events come unasked; a reply with another id answers an earlier request.
            if (line.isEvent || !line.hasRequestId || line.requestId != id) continue;
            Reply reply;
            reply.success = line.error == "success";
            reply.error = std::move(line.error);
            reply.data = std::move(line.data);
            return reply;
        }
        // Half a line longer than any line may be is not waited out.
        if (pending_.size() > kMaxLine) {
            lost_ = Lost::Unreadable;
            return std::nullopt;
        }
        // Checked also while data flows, so a stream of events cannot hold the
        // editor; what came by the deadline is read once more before giving up.
        if (lastRead) {
            lost_ = Lost::NoAnswer;
            return std::nullopt;
        }
        lastRead = link_.milliseconds() >= deadline;
        const ByteLink::Read read = link_.readAvailable(pending_);
        if (read == ByteLink::Read::Closed) {
            lost_ = Lost::Closed;
            return std::nullopt;
        }
        if (read == ByteLink::Read::Nothing && !lastRead) link_.pause();
    }
}

}  // namespace jsonlines
