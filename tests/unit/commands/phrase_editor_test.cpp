// The phrase editor's hold on the player: paused while the dialog is up, and set
// running again on every way out only when it was running before.
#include "commands/commands.h"
#include "player/graph_player.h"

#include "../editor/emulated_editor.h"

#include <stdexcept>

namespace {

// A graph that logs its calls into the same list as the host's dialogs.
class LoggingGraph : public IMediaControl {
public:
    // The log is held by reference and belongs to the fixture, so it must outlive the graph.
    explicit LoggingGraph(std::vector<std::string> &log) : log_(log) {}
    OAFilterState state = State_Running;
    bool dead = false;  // a player that quit: calls fail and write nothing

    // No other interface is offered, and the out pointer is cleared as COM requires of a refusal.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void **object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // References are not counted: the graph is a member of the fixture, so a Release must never
    // delete it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE Run() override { return call("Run"); }
    HRESULT STDMETHODCALLTYPE Pause() override { return call("Pause"); }
    HRESULT STDMETHODCALLTYPE Stop() override { return call("Stop"); }
    HRESULT STDMETHODCALLTYPE GetState(LONG, OAFilterState *out) override
    {
        // A failed call leaves *out untouched, so the caller has to go by the result and not by
        // the state.
        const HRESULT hr = call("GetState");
        if (hr == S_OK) *out = state;
        return hr;
    }

private:
    HRESULT call(const char *name)
    {
        // The name is logged before the outcome is decided, so calls to a dead player appear in
        // the log too.
        log_.push_back(name);
        return dead ? RPC_E_DISCONNECTED : S_OK;
    }
    std::vector<std::string> &log_;
};

class PhraseEditorPlayer : public EmulatedEditor {
protected:
    void SetUp() override
    {
        EmulatedEditor::SetUp();
        editor->setLines({"Dialogue: 0,0:00:01.00,0:00:02.00,Top,,0000,0000,0000,,one"});
        // rfind with position 0 matches only at the start of the text, so this lets through just
        // the calls beginning with "Dialog ". The entry is logged before the throw, which lets a
        // test see that the dialog was reached even when it fails.
        host.trace = [this](const std::string &call) {
            if (call.rfind("Dialog ", 0) != 0) return;
            log.push_back("Dialog");
            if (dialogThrows) throw std::bad_alloc();
        };
        // The dialog asks nothing of the graph's positions: no seeking interface.
        player.attach(std::make_unique<player::GraphPlayer>(
            42, nullptr, player::Kind::MediaPlayerClassic, ComRef<IMediaControl>::adopt(&graph),
            ComRef<IMediaSeeking>()));
    }
    // The link is released while the graph it points to still exists.
    void TearDown() override { player.detach(); }

    void answer(DialogStep::Kind kind) { host.dialogAnswers.push_back({DialogStep{kind}}); }

    // The order of these members matters: graph refers to log, and player to graph, so destruction
    // in reverse order never leaves a reference dangling.
    std::vector<std::string> log;
    bool dialogThrows = false;
    LoggingGraph graph{log};
    PlayerLink player;
};

using Log = std::vector<std::string>;

TEST_F(PhraseEditorPlayer, PausesAPlayingPlayerForTheDialogAndResumesItAfterAcceptOrCancel)
{
    for (DialogStep::Kind kind : {DialogStep::Accept, DialogStep::Cancel}) {
        SCOPED_TRACE(kind);
        log.clear();
        answer(kind);
        editPhrases(player);
        // The state has to be asked before the pause, since afterwards a player that had been
        // running could not be told from one that was already paused. Accept and Cancel must leave
        // the same trail.
        EXPECT_EQ(log, (Log{"GetState", "Pause", "Dialog", "Run"}));
    }
}

TEST_F(PhraseEditorPlayer, LeavesAPausedStoppedOrSilentPlayerPaused)
{
    struct Case {
        OAFilterState state;
        // The third case says running but is dead: GetState fails, so the state is unknown and
        // counts as not running. The pause is sent in all three cases, and only the Run is held
        // back.
        bool dead;
    } const cases[] = {{State_Paused, false}, {State_Stopped, false}, {State_Running, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        graph.state = c.state;
        graph.dead = c.dead;
        log.clear();
        answer(DialogStep::Accept);
        editPhrases(player);
        EXPECT_EQ(log, (Log{"GetState", "Pause", "Dialog"}));
    }
}

TEST_F(PhraseEditorPlayer, ResumesAPlayingPlayerWhenTheLineIsNoDialogueLine)
{
    editor->setLines({"Comment: 0,0:00:01.00,0:00:02.00,Top,,0000,0000,0000,,one"});
    editPhrases(player);
    // No dialog opens for a comment line, yet the pause has already happened and must be undone.
    // The log is not cleared first, so the comparison also shows that attaching calls nothing on
    // the graph.
    EXPECT_EQ(log, (Log{"GetState", "Pause", "Run"}));
}

TEST_F(PhraseEditorPlayer, ResumesAPlayingPlayerWhenAnExceptionLeaves)
{
    dialogThrows = true;
    answer(DialogStep::Accept);
    // The exception must reach the caller unchanged, and the Run must be sent while it passes
    // through editPhrases.
    EXPECT_THROW(editPhrases(player), std::bad_alloc);
    EXPECT_EQ(log, (Log{"GetState", "Pause", "Dialog", "Run"}));
}

TEST_F(PhraseEditorPlayer, MakesNoPlayerCallWithoutAPlayer)
{
    player.detach();
    answer(DialogStep::Accept);
    editPhrases(player);
    // The dialog still opens without a player. Detaching in the line above leaves no entry either.
    EXPECT_EQ(log, (Log{"Dialog"}));
}

}  // namespace
