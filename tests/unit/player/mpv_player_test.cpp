// mpv's answers as the player's values: positions rounded to the plugin's unit,
// the frame from the measured or the container's rate, and only speeds mpv takes.
#include "player/mpv_player.h"

#include "scripted_link.h"

#include <gtest/gtest.h>

namespace {

TEST(MpvPosition, RoundsSecondsToTheNearest100Nanoseconds)
{
    // The data is pasted into the answer as raw JSON, so a row can hold a number or a quoted
    // string. One second is 10,000,000 units: 1.468135 gives 14681350, and 0.00000005 is half a
    // unit and rounds up to 1. A negative position is kept, while 1e300, too large for a
    // Timestamp, and the string "1.5" read as no time.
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
        // A new player for each row starts its request ids at 1 again, which the scripted answer
        // counts on.
        player::MpvPlayer mpv(L"\\\\.\\pipe\\mpvsocket", std::move(link));
        EXPECT_EQ(mpv.position(), c.t);
    }
}

// One answer line; id must be the number the player's request will carry, counted from 1 in the
// order it asks.
std::string reply(int id, const char *rest)
{
    return "{\"request_id\":" + std::to_string(id) + "," + rest + "}\n";
}

TEST(MpvFrameDuration, TakesTheMeasuredRateElseTheContainersAndRefusesBogusOnes)
{
    // The duration is 10,000,000 units divided by the rate: 25 gives 400000, and 23.976024 gives
    // 417083.3, rounded to 417083. A measured rate of 0 has no usable duration, so the container's
    // 50 is taken, giving 200000.
    struct Case {
        const char *what;
        std::vector<std::string> lines;
        std::optional<Timestamp> duration;
    } const cases[] = {
        {"measured", {reply(1, "\"error\":\"success\",\"data\":25.000000")}, 400000},
        {"container only",
         {reply(1, "\"error\":\"property unavailable\""),
          reply(2, "\"error\":\"success\",\"data\":23.976024")},
         417083},
        {"neither",
         {reply(1, "\"error\":\"property unavailable\""),
          reply(2, "\"error\":\"property unavailable\"")},
         std::nullopt},
        {"bogus measured, good container",
         {reply(1, "\"error\":\"success\",\"data\":0.0"),
          reply(2, "\"error\":\"success\",\"data\":50.0")},
         200000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto link = std::make_unique<testlink::ScriptedLink>();
        for (const std::string &line : c.lines) link->pieces.push_back({0, line});
        player::MpvPlayer mpv(L"\\\\.\\pipe\\mpvsocket", std::move(link));
        EXPECT_EQ(mpv.frameDuration(), c.duration);
    }
}

TEST(MpvRate, SendsOnlyASpeedMpvTakes)
{
    auto link = std::make_unique<testlink::ScriptedLink>();
    // Taken before the move: the player owns the link afterwards, so this reference is valid only
    // while mpv lives.
    testlink::ScriptedLink &script = *link;
    link->pieces = {{0, reply(1, "\"error\":\"success\"")}};
    player::MpvPlayer mpv(L"\\\\.\\pipe\\mpvsocket", std::move(link));
    EXPECT_FALSE(mpv.setRate(0.001));
    EXPECT_FALSE(mpv.setRate(1e9));
    // Both speeds are refused before anything reaches the pipe, and they use up no id: the
    // accepted request below is still number 1.
    EXPECT_EQ(script.written, "");
    EXPECT_TRUE(mpv.setRate(0.5));
    EXPECT_EQ(script.written, "{\"command\":[\"set_property\",\"speed\",0.5],\"request_id\":1}\n");
}

}  // namespace
