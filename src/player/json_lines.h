// The client side of a line-per-message JSON link (one object per line, each
// request tagged with an id and its answer matched by it), over any byte link.
// A link that does not answer in time, closes, or sends what cannot be read is
// lost for good: every later request fails at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace jsonlines {

// The bytes under the protocol; a pipe in the product, a script in the tests.
class ByteLink {
public:
    virtual ~ByteLink() = default;
    // Sends all of bytes; false when the other end is gone.
    virtual bool write(std::string_view bytes) = 0;
    // The same by deadline (on milliseconds()'s clock): Late when the other end
    // has not taken them by then, which a pipe's server that never reads does. A
    // link whose writes never wait needs no deadline: by default this is write().
    enum class Sent { Done, Closed, Late };
    virtual Sent writeBy(std::string_view bytes, std::uint64_t deadline)
    {
        static_cast<void>(deadline);
        return write(bytes) ? Sent::Done : Sent::Closed;
    }
    enum class Read { Data, Nothing, Closed };
    // Appends what has arrived to into, without waiting.
    virtual Read readAvailable(std::string &into) = 0;
    // A monotonic clock, and a short pause before the next poll.
    virtual std::uint64_t milliseconds() = 0;
    virtual void pause() = 0;
};

// What a line may carry at the top level.
struct Structured {};  // an object or an array: present, not read
using Value = std::variant<std::monostate, bool, double, std::string, Structured>;

// One argument of a command: a name, a number or a flag.
using Argument = std::variant<std::string, double, bool>;

enum class Lost { No, NoAnswer, Closed, Unreadable };

struct Reply {
    bool success = false;  // the answer said "success"
    std::string error;     // its error text; empty when lost
    Value data;            // monostate when it carries none
};

// The top-level fields of one line; Unreadable when it is not a JSON object
// within the bounds. Invalid UTF-8 is read as U+FFFD, not refused.
struct Line {
    bool readable = false;
    bool isEvent = false;
    bool hasRequestId = false;
    std::int64_t requestId = 0;
    std::string error;
    Value data;
};
Line parseLine(std::string_view text);

// The longest line and the deepest nesting a peer may send.
inline constexpr std::size_t kMaxLine = 64 * 1024;
inline constexpr int kMaxDepth = 32;

class Client {
public:
    explicit Client(ByteLink &link, std::uint64_t answerBoundMs)
        : link_(link), bound_(answerBoundMs)
    {
    }

    // Sends {"command":[...],"request_id":N} and waits for the line with that id,
    // passing over events and other lines, for the bound at most. Nothing when
    // the link is lost.
    std::optional<Reply> request(const std::vector<Argument> &command);

    // The same in two steps, by one deadline (on the link's clock), so that the
    // answers of several links are awaited together: the request is sent now
    // (its id, or nothing when the link is lost) and its answer taken later. What
    // has arrived by the deadline is read before the link counts as silent.
    std::optional<std::int64_t> send(const std::vector<Argument> &command,
                                     std::uint64_t deadline);
    std::optional<Reply> answerOf(std::int64_t id, std::uint64_t deadline);
    std::uint64_t deadlineFromNow() { return link_.milliseconds() + bound_; }

    Lost lost() const { return lost_; }

private:
    // The next whole line of pending_, without its '\n'; false when none is whole yet.
    bool takeLine(std::string &line);

    ByteLink &link_;
    std::uint64_t bound_;
    std::string pending_;
    std::int64_t nextId_ = 0;
    Lost lost_ = Lost::No;
};

}  // namespace jsonlines
