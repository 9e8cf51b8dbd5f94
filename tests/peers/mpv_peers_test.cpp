// The product's mpv player and JSON client against a real mpv (headless, on
// the short videos made for the run) and against the simulated mpv of the
// stand-in players: the same checks over both, so the two stay one.
#include "peer_links.h"
#include "peer_tools.h"

#include "player/mpv_player.h"
#include "player/play_clock.h"
#include "script/frames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <csignal>
#include <fstream>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>

namespace {

using json = nlohmann::json;
using player::MpvPlayer;

// Kept as fractions, since neither film nor NTSC rate is a whole number: one frame of 24000/1001
// lasts 417083.33 units of 100 ns.
constexpr FrameRate kFilm{24000, 1001};
constexpr FrameRate kPal{25, 1};
constexpr FrameRate kNtsc{30000, 1001};
constexpr Timestamp kUnit = 1;  // 100 ns
// mpv writes six decimals: a time read back is within this of its own.
constexpr Timestamp kMicrosecond = 10 * kUnit;

enum class Peer { Real, Simulated };
// Remuxed has film's frames but a measured rate slightly off it; None is an mpv idling without a
// file.
enum class Video { Film, Pal, Ntsc, Remuxed, None };

// What the tests expect of each video: its true rate, the frame time an mpv reports for it, which
// may differ from that rate, and its length. Times are in units of 100 ns.
struct VideoFacts {
    FrameRate rate;
    Timestamp perFrame;  // what the simulated mpv's frame= is for it
    Timestamp length;
};

// The frame times are 10000000 divided by the rate: 1001/24000 s gives 417083, 1/25 s gives 400000
// and 1001/30000 s gives 333667. Each file has 200 frames, so the PAL one is 8 s long.
VideoFacts factsOf(Video v)
{
    switch (v) {
    case Video::Film: return {kFilm, 417083, frameStart(kFilm, 200)};
    case Video::Pal: return {kPal, 400000, frameStart(kPal, 200)};
    case Video::Ntsc: return {kNtsc, 333667, frameStart(kNtsc, 200)};
    // mpv measures 23.977940 for it, from its millisecond times.
    case Video::Remuxed: return {kFilm, 417050, frameStart(kFilm, 200)};
    case Video::None: break;
    }
    // None has no length of its own; start() gives its simulated player ten hours instead.
    return {kPal, 400000, 0};
}

const char *kLine = "Hello";

// The name each video's file has, for both kinds.
std::string fileName(Video v)
{
    switch (v) {
    case Video::Film: return "film.mp4";
    case Video::Pal: return "pal.mp4";
    case Video::Ntsc: return "ntsc.mp4";
    case Video::Remuxed: return "remuxed.mp4";
    case Video::None: break;
    }
    return "";
}

// Replaces the file with a single line shown from 0.21 s to 1.00 s. At film rate frame 5 is at
// 0.2085 s and frame 6 at 0.2503 s, so frame 6 is the first to show it. The stream closes on
// return, so an mpv started or told to reload afterwards reads the whole text.
void writeSubtitles(const std::string &file, const char *text)
{
    std::ofstream out(file);
    out << "[Script Info]\nScriptType: v4.00+\nPlayResX: 64\nPlayResY: 36\n\n[Events]\n"
           "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
           "Dialogue: 0,0:00:00.21,0:00:01.00,Default,,0,0,0,,"
        << text << "\n";
}

// One mpv of either kind, with the product's player on one connection and a
// raw one beside it for what the player does not show (events, error texts).
class Mpv {
public:
    // Only notes what to run; start() launches it, so fromItsFolder() has to be called in between.
    Mpv(Peer peer, Video video) : peer_(peer), video_(video) {}
    ~Mpv()
    {
        // Both connections go before the process they lead to.
        player_.reset();
        raw_.reset();
        // Only a positive pid is a process to end: it stays 0 for a simulated mpv and after
        // kill(), and is -1 when fork failed, where kill(-1) would signal every process it may
        // reach.
        if (pid_ > 0) {
            ::kill(pid_, SIGCONT);
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // The video is given by its own name, mpv started in its folder: its path
    // property is then relative, as mpvs before 0.40 keep it.
    void fromItsFolder() { fromItsFolder_ = true; }

    // False, with why, when a real mpv cannot be had here.
    bool start(std::string &whyNot)
    {
        std::string folder, name;  // fromItsFolder: where mpv starts, and what it is given
        // The path is split at its last slash: /tmp/w/pal.mp4 starts mpv in /tmp/w and gives it
        // pal.mp4. The simulated mpv takes the same two parts, so it needs the real videos' paths
        // here too.
        if (fromItsFolder_) {
            const peers::Videos *v = peers::videos(whyNot);
            if (!v) return false;
            const std::string &file = video_ == Video::Ntsc ? v->ntsc : v->pal;
            folder = file.substr(0, file.find_last_of('/'));
            name = file.substr(file.find_last_of('/') + 1);
        }
        if (peer_ == Peer::Simulated) {
            PlayerOptions o;
            o.frameDuration = factsOf(video_).perFrame;
            // The LL makes the product 64-bit: ten hours are 360000000000 units, more than an int
            // holds.
            o.duration = video_ == Video::None ? 10LL * 3600 * 10000000 : factsOf(video_).length;
            o.embeddedSubtitles = video_ != Video::Film;  // only the film has a file's track
            o.state = video_ == Video::None ? PlayerState::Stopped : PlayerState::Paused;
            // Matches --keep-open=yes below: at the end of the file the player stays there,
            // paused.
            o.atEnd = StreamEnd::Pause;
            o.video = fromItsFolder_ ? name : "/videos/" + fileName(video_);
            o.workingDirectory = folder;
            sim_ = std::make_unique<peers::SimulatedMpv>(o);
            // The player and the raw link each get a connection of their own, so neither takes
            // lines meant for the other.
            player_ = std::make_unique<MpvPlayer>(L"sim", sim_->connect());
            raw_ = sim_->connect();
            return true;
        }
        if (!peers::onPath("mpv")) {
            whyNot = "mpv is not installed (apt-get install mpv)";
            return false;
        }
        const peers::Videos *v = peers::videos(whyNot);
        if (!v) return false;
        // A new number for each mpv this process starts, so a test that opens several never meets
        // the socket of an earlier one.
        socket_ = peers::workFolder() + "/mpv" + std::to_string(++serial_) + ".sock";
        // Without the user's configuration and with null outputs, results depend neither on the
        // machine's settings nor on a display. It starts paused, so that time moves only when a
        // test asks for it.
        std::vector<std::string> args = {
            "mpv",     "--no-config",     "--vo=null",      "--ao=null",
            "--pause", "--keep-open=yes", "--really-quiet", "--input-ipc-server=" + socket_};
        switch (video_) {
        case Video::Film:
            // Written anew for each film, before mpv opens it: the reload test leaves "Changed" in
            // this same file.
            writeSubtitles(v->subtitles, kLine);
            args.push_back("--sub-file=" + v->subtitles);
            args.push_back(v->film);
            break;
        case Video::Pal: args.push_back(fromItsFolder_ ? name : v->pal); break;
        case Video::Ntsc: args.push_back(v->ntsc); break;
        case Video::Remuxed: args.push_back(v->remuxed); break;
        // With no file to play mpv would quit at once; idling keeps its socket open.
        case Video::None: args.push_back("--idle=yes"); break;
        }
        // execvp takes a null-terminated array of pointers. These point into the strings of args,
        // which must not change or go away before the child has used them.
        std::vector<char *> argv;
        for (std::string &a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            // Ends with the tests, however they end; says nothing into their output.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Input comes from the null device as well, so mpv cannot read keys from the terminal
            // the tests run in.
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            // As a shell's cd leaves it: mpv takes its working directory from PWD.
            if (!folder.empty() &&
                (chdir(folder.c_str()) != 0 || setenv("PWD", folder.c_str(), 1) != 0))
                _exit(127);
            execvp("mpv", argv.data());
            // Reached only when execvp fails. _exit leaves without running the exit handlers and
            // destructors that the child copied from the test process; the parent then finds no
            // socket.
            _exit(127);
        }
        if (pid_ < 0) {
            whyNot = "mpv does not start";
            return false;
        }
        // Both connections are made before either is used, so a failure of one is reported here
        // and not in the middle of a test.
        std::unique_ptr<peers::UnixSocketLink> link = peers::UnixSocketLink::connect(socket_, 5000);
        raw_ = peers::UnixSocketLink::connect(socket_, 5000);
        if (!link || !raw_) {
            whyNot = "mpv's socket does not open";
            return false;
        }
        player_ = std::make_unique<MpvPlayer>(L"mpv", std::move(link));
        // Until the file is loaded its time is unavailable.
        if (video_ != Video::None)
            for (int i = 0; i < 500 && !request({"get_property", "time-pos"}).contains("data"); ++i)
                wait(10);
        return true;
    }

    // Valid only after start() has returned true; until then there is no player behind the
    // pointer.
    MpvPlayer &player() { return *player_; }

    // A request on the raw connection: its answer line, events seen kept.
    json request(const json &command)
    {
        // Each request has its own id, so a late answer to an earlier one that ran out of time is
        // passed over, not taken for this one's.
        const std::int64_t id = ++nextId_;
        const json line = {{"command", command}, {"request_id", id}};
        if (!raw_->write(line.dump() + "\n")) return json();
        for (int waited = 0; waited < 3000; ++waited) {
            while (takeLine()) {
                // Parsed without exceptions: a malformed line gives a value that is not an object,
                // and the checks below pass over it. contains comes before the subscript because a
                // const json must not be indexed by a key it lacks.
                const json read = json::parse(lastLine_, nullptr, false);
                if (read.is_object() && read.contains("request_id") && read["request_id"] == id)
                    return read;
            }
            raw_->pause();
        }
        // The null value means no answer came. contains() is false on it, while value() throws,
        // which fails the test that asked.
        return json();
    }
    // The lines the raw connection saw besides its answers.
    const std::vector<std::string> &seen() const { return seen_; }

    // Until the event comes on the raw connection (a seek's playback-restart).
    bool awaitEvent(const std::string &name)
    {
        // Lines are used up to and including the event, and later ones stay for the next call, so
        // two calls in a row also check the order. An event that request() has already read past
        // is not found here.
        for (int waited = 0; waited < 3000; ++waited) {
            while (takeLine())
                if (json::parse(lastLine_, nullptr, false).value("event", "") == name) return true;
            raw_->pause();
        }
        return false;
    }
    // A seek by the player, then until mpv has shown its frame: its own seek's
    // events, not those of the file's loading or of a seek before.
    void seek(Timestamp t)
    {
        // Takes every line that has already arrived, so an old playback-restart cannot end the
        // wait below early.
        while (takeLine()) {
        }
        player_->seekTo(t);
        // The seek went out on the player's connection, but mpv sends its events to every client.
        // A failed assertion only leaves this function: the test goes on, already marked as
        // failed.
        ASSERT_TRUE(awaitEvent("seek"));
        ASSERT_TRUE(awaitEvent("playback-restart"));
    }
    // A frame step by the player, then until the time moves (or 0.5 s: it may not).
    void step(player::Action action)
    {
        // Taken before the step, as the loop ends when the position differs from it. A step back
        // at time 0 moves nothing, so there the loop runs its full 50 rounds.
        const Timestamp before = player_->position();
        player_->stepFrame(action);
        for (int i = 0; i < 50 && player_->position() == before; ++i) wait(10);
        wait(peer_ == Peer::Real ? 50 : 0);
    }
    // Wall time for a real mpv; the simulated one's clock, played as far.
    void wait(int ms)
    {
        if (peer_ == Peer::Real)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        else
            for (int i = 0; i < ms; ++i) raw_->pause();
    }
    // A stopped process keeps its sockets open, so a client sees silence and not a closed link.
    void stop() { peer_ == Peer::Real ? void(::kill(pid_, SIGSTOP)) : sim_->stop(); }
    void kill()
    {
        if (peer_ == Peer::Simulated) return sim_->kill();
        ::kill(pid_, SIGCONT);
        ::kill(pid_, SIGKILL);
        // Returns once the process is gone, so its ends of the connections are closed by the time
        // kill() returns.
        waitpid(pid_, nullptr, 0);
        // Keeps the destructor from signalling a pid that the system may have given to another
        // process by then.
        pid_ = 0;
    }
    // One more connection, owned by the caller, for tests that run a client of their own beside
    // the player.
    std::unique_ptr<jsonlines::ByteLink> connect()
    {
        if (peer_ == Peer::Simulated) return sim_->connect();
        return peers::UnixSocketLink::connect(socket_, 1000);
    }

private:
    // Moves one whole line from the bytes read so far into lastLine_, or returns false when there
    // is none. An unfinished line waits in pending_: from {"a":1}, a newline and {"b the first
    // call takes {"a":1} and leaves {"b for the next read to complete.
    bool takeLine()
    {
        // A closed link may still have left whole lines in pending_, and those are handed out
        // before it counts as the end.
        if (raw_->readAvailable(pending_) == jsonlines::ByteLink::Read::Closed && pending_.empty())
            return false;
        const std::size_t end = pending_.find('\n');
        if (end == std::string::npos) return false;
        lastLine_ = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        // Every line is kept, answers as well as events, so a test that looks through seen() has
        // to tell them apart.
        seen_.push_back(lastLine_);
        return true;
    }

    Peer peer_;
    Video video_;
    bool fromItsFolder_ = false;
    pid_t pid_ = 0;
    std::string socket_;
    static inline int serial_ = 0;
    // Declared before the two links, so it is destroyed after them.
    std::unique_ptr<peers::SimulatedMpv> sim_;
    std::unique_ptr<MpvPlayer> player_;
    std::unique_ptr<jsonlines::ByteLink> raw_;
    std::string pending_, lastLine_;
    std::vector<std::string> seen_;
    // The first request gets 1001. None gets 0, so an answer with id 0 would belong to no request
    // of this connection.
    std::int64_t nextId_ = 1000;
};

class MpvPeers : public testing::TestWithParam<Peer> {
protected:
    // The mpv for the test, or a skip that says why there is none.
    Mpv &open(Video video)
    {
        // The assignment ends the mpv of an earlier open() before the new one starts, so a test
        // never has two running.
        mpv_ = std::make_unique<Mpv>(GetParam(), video);
        std::string whyNot;
        // The reason doubles as the flag: OPEN_OR_SKIP goes on when it is empty, so start() must
        // give one whenever it fails.
        if (!mpv_->start(whyNot)) skipped_ = whyNot;
        return *mpv_;
    }
    bool real() const { return GetParam() == Peer::Real; }

    std::unique_ptr<Mpv> mpv_;
    std::string skipped_;
};

// A macro because GTEST_SKIP returns from the function it stands in, which has to be the test body
// and not open(). It declares a variable, so it needs a block of its own and a fresh name for each
// use in one scope.
#define OPEN_OR_SKIP(name, video)                  \
  Mpv &name = open(video);                         \
  if (!skipped_.empty()) GTEST_SKIP() << skipped_; \
  static_cast<void>(name)

TEST_P(MpvPeers, PausedOnAFrameReportsItsExactTime)
{
    for (const Video video : {Video::Film, Video::Ntsc}) {
        OPEN_OR_SKIP(mpv, video);
        const FrameRate rate = factsOf(video).rate;
        for (const std::int64_t frame : {5, 40, 97, 150}) {
            mpv.seek(frameSeekTime(rate, frame));
            const Timestamp at = mpv.player().position();
            EXPECT_EQ(frameShownAt(rate, at), frame) << at;
            // The position is read back from mpv's six decimals, so it may differ from the exact
            // frame time; the check allows 50 units, which is 5 microseconds, where a frame lasts
            // over 300000.
            EXPECT_NEAR(static_cast<double>(at), static_cast<double>(frameStart(rate, frame)),
                        static_cast<double>(5 * kMicrosecond));
            EXPECT_FALSE(mpv.player().isRunning());
        }
    }
}

TEST_P(MpvPeers, ASeekToTheLinesRoundedStartShowsTheFrameBeforeAndOneInsideItsFrameShowsIt)
{
    OPEN_OR_SKIP(mpv, Video::Film);
    const Timestamp start = 2100000;  // 0:00:00.21, first shown on frame 6
    // 0.21 s lies between frame 5 at 0.2085 s and frame 6 at 0.2503 s, and an exact seek there
    // shows the earlier one.
    mpv.seek(start);
    EXPECT_EQ(frameShownAt(kFilm, mpv.player().position()), 5);
    if (real()) {
        // The default "?" tells an answer without data from an empty subtitle, which is what is
        // expected here.
        EXPECT_EQ(mpv.request({"get_property", "sub-text"}).value("data", "?"), "");
    }
    // frameAt gives 6, the frame the line first shows on, and frameSeekTime a time that lands on
    // that frame.
    mpv.seek(frameSeekTime(kFilm, frameAt(kFilm, start)));
    EXPECT_EQ(frameShownAt(kFilm, mpv.player().position()), 6);
    if (real()) {
        EXPECT_EQ(mpv.request({"get_property", "sub-text"}).value("data", "?"), kLine);
    }
}

TEST_P(MpvPeers, FrameStepsMoveOneFrameOfTheVideo)
{
    OPEN_OR_SKIP(mpv, Video::Film);
    mpv.seek(frameSeekTime(kFilm, 5));
    mpv.step(player::Action::FrameForward);
    EXPECT_EQ(frameShownAt(kFilm, mpv.player().position()), 6);
    mpv.step(player::Action::FrameForward);
    EXPECT_EQ(frameShownAt(kFilm, mpv.player().position()), 7);
    mpv.step(player::Action::FrameBack);
    EXPECT_EQ(frameShownAt(kFilm, mpv.player().position()), 6);
    EXPECT_FALSE(mpv.player().isRunning());
    // There is no frame before the first, so the step back must leave the time at 0.
    mpv.seek(0);
    mpv.step(player::Action::FrameBack);
    EXPECT_EQ(mpv.player().position(), 0);
}

TEST_P(MpvPeers, SubReloadTakesUpTheSavedTextAndIsRefusedWithoutAFilesTrack)
{
    {
        OPEN_OR_SKIP(mpv, Video::Film);
        // Frame 6 lies within the line's time, so sub-text has something to show after the reload.
        mpv.seek(frameSeekTime(kFilm, 6));
        const json done = mpv.request({"sub-reload"});
        EXPECT_EQ(done.value("error", ""), "success");
        if (real()) {
            std::string whyNot;
            writeSubtitles(peers::videos(whyNot)->subtitles, "Changed");
            mpv.player().reloadSubtitles();
            mpv.wait(100);
            EXPECT_EQ(mpv.request({"get_property", "sub-text"}).value("data", "?"), "Changed");
        }
    }
    // Outside the block above, so the name can be used again. This video is given no subtitle
    // file, which leaves sub-reload nothing to read.
    OPEN_OR_SKIP(mpv, Video::Pal);
    EXPECT_EQ(mpv.request({"sub-reload"}).value("error", ""), "error running command");
}

TEST_P(MpvPeers, SpeedsInRangeAreTakenAndOthersRefusedAsMpvRefusesThem)
{
    OPEN_OR_SKIP(mpv, Video::Film);
    for (const double speed : {1.5, 0.01, 100.0}) {
        EXPECT_TRUE(mpv.player().setRate(speed)) << speed;
        EXPECT_EQ(mpv.player().rate(), speed);
    }
    // Sent on the raw connection, because the player refuses such speeds itself and mpv's own
    // answer would not be seen.
    for (const json &speed : {json(1000), json(0), json(-1), json(1e-9), json("fast")})
        EXPECT_EQ(mpv.request({"set_property", "speed", speed}).value("error", ""),
                  "unsupported format for accessing property")
            << speed.dump();
    // The last accepted speed still holds: none of the refused ones changed it.
    EXPECT_EQ(mpv.player().rate(), 100.0);
    EXPECT_FALSE(mpv.player().setRate(1000));  // refused before it is asked
}

TEST_P(MpvPeers, ARemuxedMp4sMeasuredRateIsTakenAsTheStreamsOwn)
{
    OPEN_OR_SKIP(mpv, Video::Remuxed);
    std::optional<Timestamp> perFrame;
    // The rate is not known at once, so this asks up to 100 times, 20 ms apart, and stops at the
    // first value.
    for (int i = 0; i < 100 && !(perFrame = mpv.player().frameDuration()); ++i) mpv.wait(20);
    ASSERT_TRUE(perFrame);
    // mpv's measured 23.977940 makes 417050 units a frame; the player must give the 417083 of
    // 24000/1001 instead.
    EXPECT_EQ(*perFrame, 417083);
    EXPECT_EQ(frameRateFromDuration(*perFrame), kFilm);
    const json measured = mpv.request({"get_property", "estimated-vf-fps"});
    const json container = mpv.request({"get_property", "container-fps"});
    const double fps =
        measured.contains("data") ? measured["data"].get<double>() : container.value("data", 0.0);
    // Close enough to tell the measured rate from 24000/1001, which is 23.976024 and about 0.0019
    // away.
    EXPECT_NEAR(fps, 23.977940, 0.00001);
}

TEST_P(MpvPeers, RightAfterALoadfileItsRateIsUnavailableForAFewRequests)
{
    OPEN_OR_SKIP(mpv, Video::Pal);
    std::string whyNot;
    const std::string file = real() ? peers::videos(whyNot)->pal : "pal.mp4";
    EXPECT_EQ(mpv.request({"loadfile", file}).value("error", ""), "success");
    // Asked back to back with no wait, as the bound counts requests and not time.
    for (int i = 0; i < mpvpeer::kRateAfterLoad; ++i)
        EXPECT_EQ(mpv.request({"get_property", "estimated-vf-fps"}).value("error", ""),
                  "property unavailable")
            << i;
    std::optional<Timestamp> perFrame;
    for (int i = 0; i < 100 && !(perFrame = mpv.player().frameDuration()); ++i) mpv.wait(20);
    EXPECT_EQ(perFrame, 400000);
}

TEST_P(MpvPeers, ItsFilenameIsTheFilesOwnName)
{
    OPEN_OR_SKIP(mpv, Video::Pal);
    EXPECT_EQ(mpv.request({"get_property", "filename"}).value("data", ""), "pal.mp4");
    EXPECT_EQ(mpv.player().title(), "pal.mp4");  // no title of its own: the Attach menu's name
}

TEST_P(MpvPeers, ACommandThatSucceedsCarriesNullData)
{
    OPEN_OR_SKIP(mpv, Video::Film);
    // Braces make a json array even of a single word, the form mpv's command field takes;
    // json("frame-step") would be a plain string.
    for (const json &command : {json{"seek", 1.0, "absolute+exact"}, json{"frame-step"},
                                json{"frame-back-step"}, json{"sub-reload"}}) {
        const json answer = mpv.request(command);
        EXPECT_EQ(answer.value("error", ""), "success") << command.dump();
        EXPECT_TRUE(answer.contains("data") && answer["data"].is_null()) << answer.dump();
        mpv.wait(100);
    }
}

TEST_P(MpvPeers, SeeksPastTheEndAndFromTheEnd)
{
    OPEN_OR_SKIP(mpv, Video::Pal);
    // A negative absolute time counts from the end: -1 on the 8 s file is 7.0.
    mpv.request({"seek", -1, "absolute+exact"});
    ASSERT_TRUE(mpv.awaitEvent("seek"));
    ASSERT_TRUE(mpv.awaitEvent("playback-restart"));
    EXPECT_EQ(mpv.player().position(), 7 * 10000000);
    // Past the end: the last frame, at its end of file, paused.
    mpv.request({"seek", 100, "absolute+exact"});
    bool ended = false;
    // The answer to the seek does not mean that the end is reached, so the property is polled.
    for (int i = 0; i < 100 && !ended; ++i, mpv.wait(20))
        ended = mpv.request({"get_property", "eof-reached"}).value("data", false);
    EXPECT_TRUE(ended);
    EXPECT_EQ(mpv.request({"get_property", "pause"}).value("data", false), true);
    // Frames count from 0, so the last of 200 is 199, at 7.96 s.
    EXPECT_EQ(frameShownAt(kPal, mpv.player().position()), 199);
    EXPECT_FALSE(mpv.player().isRunning());
}

TEST_P(MpvPeers, PlayedToTheEndItReadsTheFilesLengthAndPauses)
{
    OPEN_OR_SKIP(mpv, Video::Pal);
    // Frame 190 is at 7.6 s, which leaves 0.4 s to play; the loop below allows about 2 s.
    mpv.seek(frameSeekTime(kPal, 190));
    mpv.player().run();
    bool ended = false;
    for (int i = 0; i < 200 && !ended; ++i, mpv.wait(10))
        ended = mpv.request({"get_property", "eof-reached"}).value("data", false);
    EXPECT_TRUE(ended);
    // Played out, the position is the full 8 s, not the 7.96 s of the last frame that a seek past
    // the end gives.
    EXPECT_EQ(mpv.player().position(), factsOf(Video::Pal).length);
    EXPECT_FALSE(mpv.player().isRunning());
}

TEST_P(MpvPeers, IdleItKeepsThePauseItWasGiven)
{
    OPEN_OR_SKIP(mpv, Video::None);
    EXPECT_EQ(mpv.request({"set_property", "pause", true}).value("error", ""), "success");
    EXPECT_EQ(mpv.request({"get_property", "pause"}).value("data", false), true);
    EXPECT_EQ(mpv.request({"get_property", "time-pos"}).value("error", ""), "property unavailable");
    EXPECT_EQ(mpv.player().position(), kNoTime);
    EXPECT_FALSE(mpv.player().isRunning());
}

TEST_P(MpvPeers, ASeekSendsSeekThenPlaybackRestartAndNothingUnasked)
{
    OPEN_OR_SKIP(mpv, Video::Film);
    mpv.seek(frameSeekTime(kFilm, 40));
    // Reading up to this answer also collects whatever mpv sent after the seek's events.
    mpv.request({"get_property", "time-pos"});
    std::vector<std::string> events;
    for (const std::string &line : mpv.seen()) {
        EXPECT_FALSE(line.empty());
        const json read = json::parse(line, nullptr, false);
        ASSERT_TRUE(read.is_object()) << line;
        if (read.contains("event")) events.push_back(read["event"]);
        // This connection observes no property, so a change notice would be one nobody asked for.
        EXPECT_NE(read.value("event", ""), "property-change") << line;
        if (read.contains("request_id")) {
            EXPECT_NE(read["request_id"], 0) << line;
        }
    }
    const auto seek = std::find(events.begin(), events.end(), "seek");
    ASSERT_NE(seek, events.end());
    // Searched from the seek onwards, so a playback-restart from the file's loading does not
    // count.
    EXPECT_NE(std::find(seek, events.end(), "playback-restart"), events.end());
}

TEST_P(MpvPeers, APlayedStretchStopsWithinAFrameOfItsEnd)
{
    OPEN_OR_SKIP(mpv, Video::Pal);
    // Frame 25 is at 1.00 s, and the end at 1.50 s falls between frame 37 at 1.48 s and frame 38
    // at 1.52 s.
    const Timestamp from = frameSeekTime(kPal, 25), to = 15000000;  // 1.00 to 1.50
    mpv.seek(from);
    mpv.player().run();
    player::StretchStep step = player::StretchStep::Wait;
    for (int i = 0; i < 300 && step == player::StretchStep::Wait; ++i) {
        mpv.wait(10);
        // The play clock's look, as it takes it over its own connection.
        const bool running = mpv.player().isRunning();
        // A player that is not running is passed on as having no time.
        step = player::stepStretch(running ? mpv.player().position() : kNoTime, running, from, to);
    }
    ASSERT_EQ(step, player::StretchStep::Pause);
    mpv.player().pause();
    // Lets the pause take effect, so the position read next no longer moves.
    mpv.wait(100);
    // The first frame at or after the end (1.52) shows, or at most the next.
    const Timestamp stopped = mpv.player().position();
    EXPECT_GE(stopped, to);
    // frameAt gives 38 for 1.50 s, so the latest position accepted is the start of frame 39, 1.56
    // s.
    EXPECT_LE(stopped, frameStart(kPal, frameAt(kPal, to) + 1)) << stopped;
}

TEST_P(MpvPeers, TheLinkIsLostWhenMpvStopsOrQuits)
{
    OPEN_OR_SKIP(mpv, Video::Film);
    {
        // First shows that a connection is answered while mpv runs, so the failures below come
        // from the stop and the kill.
        const std::unique_ptr<jsonlines::ByteLink> link = mpv.connect();
        jsonlines::Client client(*link, player::kMpvAnswerBoundMs);
        EXPECT_TRUE(client.request({std::string("get_property"), std::string("pause")}));
    }
    // Both are opened while mpv still runs: one then meets a silent peer, the other a dead one.
    std::unique_ptr<jsonlines::ByteLink> stopped = mpv.connect();
    std::unique_ptr<jsonlines::ByteLink> killed = mpv.connect();
    ASSERT_TRUE(stopped && killed);
    mpv.stop();
    jsonlines::Client waiting(*stopped, player::kMpvAnswerBoundMs);
    EXPECT_FALSE(waiting.request({std::string("get_property"), std::string("pause")}));
    EXPECT_EQ(waiting.lost(), jsonlines::Lost::NoAnswer);
    EXPECT_EQ(mpv.player().position(), kNoTime);
    // Killed, its connections close at once: no wait for the bound.
    mpv.kill();
    // A new client on a link not used before, so nothing of the earlier NoAnswer carries over.
    jsonlines::Client closed(*killed, player::kMpvAnswerBoundMs);
    EXPECT_FALSE(closed.request({std::string("get_property"), std::string("pause")}));
    EXPECT_EQ(closed.lost(), jsonlines::Lost::Closed);
}

TEST_P(MpvPeers, TheVideoFileIsItsPathTakenFromItsWorkingDirectory)
{
    // Made by hand and not with OPEN_OR_SKIP, because fromItsFolder() must come before start().
    mpv_ = std::make_unique<Mpv>(GetParam(), Video::Pal);
    mpv_->fromItsFolder();
    std::string whyNot;
    if (!mpv_->start(whyNot)) GTEST_SKIP() << whyNot;
    const std::string &pal = peers::videos(whyNot)->pal;
    // Each byte is widened on its own, which gives the right text for an ASCII path.
    EXPECT_EQ(mpv_->player().videoFile(),
              std::optional<std::wstring>(std::wstring(pal.begin(), pal.end())));
}

TEST_P(MpvPeers, IdleItNamesNoVideoFile)
{
    OPEN_OR_SKIP(mpv, Video::None);
    EXPECT_FALSE(mpv.player().videoFile());
}

// With the empty prefix the kind of mpv ends each test's name, as in
// MpvPeers.IdleItNamesNoVideoFile/RealMpv.
INSTANTIATE_TEST_SUITE_P(, MpvPeers, testing::Values(Peer::Real, Peer::Simulated),
                         [](const testing::TestParamInfo<Peer> &info) {
                             return info.param == Peer::Real ? "RealMpv" : "SimulatedMpv";
                         });

}  // namespace
