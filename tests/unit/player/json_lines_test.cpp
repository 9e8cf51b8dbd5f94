// The JSON-line client: answers matched by id past events and stray lines, the
// answer bound, and each way a peer can break the link, over a scripted byte link.
#include "scripted_link.h"

#include <gtest/gtest.h>

namespace {

using jsonlines::ByteLink;
using jsonlines::Client;
using jsonlines::Lost;
using ScriptedLink = testlink::ScriptedLink;

// The bound given to every client here, on the same scale as the times in the scripted pieces and
// link.now.
constexpr std::uint64_t kBound = 500;

TEST(JsonLinesClient, WritesOneRequestLineWithANewIdEachTime)
{
    ScriptedLink link;
    // Both answers are scripted before anything is sent, so their ids fix the numbering: the first
    // request must be 1 and the second 2.
    link.pieces = {{0, "{\"request_id\":1,\"error\":\"success\"}\n"},
                   {0, "{\"request_id\":2,\"error\":\"success\"}\n"}};
    Client client(link, kBound);
    // The explicit std::string matters: a bare literal is a pointer, which a variant holding both
    // bool and std::string may turn into a bool.
    client.request({std::string("seek"), 12.5, std::string("absolute+exact")});
    client.request({std::string("set_property"), std::string("pause"), true});
    EXPECT_EQ(link.written,
              "{\"command\":[\"seek\",12.5,\"absolute+exact\"],\"request_id\":1}\n"
              "{\"command\":[\"set_property\",\"pause\",true],\"request_id\":2}\n");
}

TEST(JsonLinesClient, FindsItsAnswerPastEventsStrayAnswersAndSplitLines)
{
    ScriptedLink link;
    // The answer with id 0 must be passed over, since the request is number 1. Then come blank
    // lines and another event, and the real answer arrives cut inside its number: "1.4681" and
    // "35" have to be joined before parsing to give 1.468135. The event behind the answer must do
    // no harm either.
    link.pieces = {
        {0, "{\"event\":\"playback-restart\"}\n{\"request_id\":0,\"error\":\"success\"}\n"},
        {3, "\r\n\n{\"event\":\"property-change\",\"id\":1,\"name\":\"time-pos\",\"data\":9.0}\n"},
        {4, "{\"data\":1.4681"},
        {4, "35,\"request_id\":1,\"error\":\"success\"}\n{\"event\":\"seek\"}\n"},
    };
    Client client(link, kBound);
    const auto reply = client.request({std::string("get_property"), std::string("time-pos")});
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->success);
    EXPECT_EQ(std::get<double>(reply->data), 1.468135);
    EXPECT_EQ(client.lost(), Lost::No);
}

TEST(JsonLinesClient, ReadsEachKindOfDataAndKeepsAFailureApartFromALostLink)
{
    struct Case {
        const char *line;
        bool success;
        const char *error;
        jsonlines::Value data;
    } const cases[] = {
        {"{\"data\":true,\"request_id\":1,\"error\":\"success\"}", true, "success", true},
        {"{\"error\":\"success\",\"request_id\":1,\"data\":\"Movie \\u00e9\"}", true, "success",
         std::string("Movie \xC3\xA9")},
        {"{\"request_id\":1,\"error\":\"property unavailable\"}", false, "property unavailable",
         std::monostate{}},
        {"{\"request_id\":1,\"error\":\"success\",\"data\":{\"a\":[1,2]}}", true, "success",
         jsonlines::Structured{}},
        {"{\"request_id\":1,\"error\":\"success\",\"data\":\"\xFF\xFEok\"}", true, "success",
         std::string("\xEF\xBF\xBD\xEF\xBF\xBDok")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        ScriptedLink link;
        link.pieces = {{0, std::string(c.line) + "\n"}};
        Client client(link, kBound);
        const auto reply = client.request({std::string("get_property"), std::string("x")});
        // A refusal by the peer, such as "property unavailable", still yields a reply with success
        // false; an empty result is kept for a lost link.
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->success, c.success);
        EXPECT_EQ(reply->error, c.error);
        // Compares which alternative is held; only strings are compared by content as well, just
        // below.
        EXPECT_EQ(reply->data.index(), c.data.index());
        if (const auto *s = std::get_if<std::string>(&c.data)) {
            EXPECT_EQ(std::get<std::string>(reply->data), *s);
        }
        EXPECT_EQ(client.lost(), Lost::No);
    }
}

TEST(JsonLinesClient, LosesTheLinkForGoodOnEachFault)
{
    // One bracket more than the depth allowed. The case below closes just as many, so the line is
    // well-formed JSON and only its depth can be the reason for refusing it.
    const std::string deep = std::string(jsonlines::kMaxDepth + 1, '[');
    // Each row breaks the link in one way. The late answer comes one step past the bound, and the
    // events at 0 and 200 must not extend the wait. The overlong line has no line break at all, so
    // the client has to give up on its length without waiting for an end.
    struct Case {
        const char *what;
        std::vector<ScriptedLink::Piece> pieces;
        bool closes;
        Lost lost;
    } const cases[] = {
        {"no answer within the bound",
         {{kBound + 1, "{\"request_id\":1,\"error\":\"success\"}\n"}},
         false,
         Lost::NoAnswer},
        {"only events until the bound",
         {{0, "{\"event\":\"a\"}\n"}, {200, "{\"event\":\"b\"}\n"}, {600, "{\"event\":\"c\"}\n"}},
         false,
         Lost::NoAnswer},
        {"closed halfway through the answer", {{0, "{\"request_id\":1,\"err"}}, true, Lost::Closed},
        {"not JSON", {{0, "{\"request_id\":1,\"error\":\"success\",\n"}}, false, Lost::Unreadable},
        {"not an object", {{0, "[1,2]\n"}}, false, Lost::Unreadable},
        {"a bare value", {{0, "42\n"}}, false, Lost::Unreadable},
        {"text after the object",
         {{0, "{\"request_id\":1,\"error\":\"success\"} x\n"}},
         false,
         Lost::Unreadable},
        {"nested too deep",
         {{0, "{\"event\":\"e\",\"data\":" + deep + std::string(deep.size(), ']') + "}\n"}},
         false,
         Lost::Unreadable},
        {"a line longer than any may be",
         {{0, std::string(jsonlines::kMaxLine + 1, ' ')}},
         false,
         Lost::Unreadable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedLink link;
        link.pieces.assign(c.pieces.begin(), c.pieces.end());
        // Tells a peer that hung up from one that merely went silent: the first must end as
        // Closed, the second as NoAnswer.
        link.closedAfterPieces = c.closes;
        Client client(link, kBound);
        EXPECT_FALSE(client.request({std::string("get_property"), std::string("pause")}));
        EXPECT_EQ(client.lost(), c.lost);
        // Even where the next piece is scripted for later, as at 600, the wait must not run past
        // the bound.
        EXPECT_LE(link.now, kBound);
        // Later requests fail at once, without a word on the pipe.
        const std::size_t sent = link.written.size();
        // The loss is kept in the client, so a late answer can't be taken for the answer to a
        // newer request.
        EXPECT_FALSE(client.request({std::string("get_property"), std::string("pause")}));
        EXPECT_EQ(link.written.size(), sent);
    }
}

TEST(JsonLinesClient, CountsAFailedWriteAsAClosedPipe)
{
    ScriptedLink link;
    // No pieces are scripted, so the verdict has to come from the write itself; waiting for an
    // answer instead would end as NoAnswer.
    link.writable = false;
    Client client(link, kBound);
    EXPECT_FALSE(client.request({std::string("sub-reload")}));
    EXPECT_EQ(client.lost(), Lost::Closed);
}

}  // namespace
