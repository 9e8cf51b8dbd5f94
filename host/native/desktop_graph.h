// A player's filter graph: the object the running object table hands out,
// answering IMediaControl and IMediaSeeking while its player runs.
#pragma once

#include "desktop.h"

#include <atomic>

namespace sim {

class Graph final : public IMediaControl,
                    public IMediaSeeking,
                    public IBasicVideo,
                    public IBasicAudio,
                    public IFilterGraph {
public:
    // Starts with one reference, the caller's.
    // audio: it has an audio renderer, as a main graph does and a preview's does not.
    Graph(std::shared_ptr<PlayerRecord> player, bool audio);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE Run() override;
    HRESULT STDMETHODCALLTYPE Pause() override;
    HRESULT STDMETHODCALLTYPE Stop() override;
    HRESULT STDMETHODCALLTYPE GetState(LONG timeout, OAFilterState *state) override;

    HRESULT STDMETHODCALLTYPE GetCurrentPosition(LONGLONG *current) override;
    HRESULT STDMETHODCALLTYPE SetPositions(LONGLONG *current, DWORD currentFlags, LONGLONG *stop,
                                           DWORD stopFlags) override;
    HRESULT STDMETHODCALLTYPE SetRate(double rate) override;
    HRESULT STDMETHODCALLTYPE GetRate(double *rate) override;

    HRESULT STDMETHODCALLTYPE get_AvgTimePerFrame(REFTIME *perFrame) override;
    HRESULT STDMETHODCALLTYPE get_Volume(LONG *volume) override;
    HRESULT STDMETHODCALLTYPE EnumFilters(IEnumFilters **enumerator) override;

    // The player closed the file: every call fails from now on.
    void disconnect() { connected_ = false; }

    IUnknown *unknown() { return static_cast<IMediaControl *>(this); }
    ULONG references() const { return references_; }

private:
    ~Graph();
    HRESULT answer(REFIID riid, void **object);
    HRESULT changeState(PlayerState state, const char *call);
    void note(const std::string &call) const;
    void hangIfHung(const char *call) const;
    std::string result(const std::string &value) const;  // empty once the player has quit

    bool live() const { return player_->alive && connected_; }
    // A main graph plays the player's file; a preview's plays on its own, unseen.
    Playback &playback() { return audio_ ? *player_ : preview_; }

    // Counted as COM objects count, safely from any thread: a clock thread let
    // go inside a hung call still holds and releases its own.
    std::atomic<ULONG> references_{1};
    bool audio_ = true;
    bool connected_ = true;
    Playback preview_;
    std::shared_ptr<PlayerRecord> player_;
};

}  // namespace sim
