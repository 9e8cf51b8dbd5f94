// What the plugin keeps for each editor it has been used in, by editor id:
// the link to a player and the editor's memory.
#pragma once

#include "../commands/player_link.h"
#include "../editor/editor_memory.h"
#include "../editor/lasting_settings.h"
#include "../player/follow_index.h"

#include <map>

struct EditorData {
    PlayerLink player;
    EditorMemory memory;
    FollowIndex follow;  // the follow step's index of the line times
};

class EditorRegistry {
public:
    // The data stored under id, made detached on first use, its memory then
    // starting from the stored settings. The reference stays valid until the
    // entry is erased.
    EditorData &lookup(int id)
    {
        const auto [it, made] = editors_.try_emplace(id);
        if (made) startMemory(it->second.memory, readSettings());
        return it->second;
    }
    // Every open editor takes settings just chosen.
    void startAll(const LastingSettings &settings)
    {
        for (auto &entry : editors_) startMemory(entry.second.memory, settings);
    }
    // The data stored under id, or null: nothing is made.
    EditorData *find(int id)
    {
        const auto it = editors_.find(id);
        return it == editors_.end() ? nullptr : &it->second;
    }
    void erase(int id) { editors_.erase(id); }
    void clear() { editors_.clear(); }
    // How many editors are attached to a player (the synchro tick asks only then).
    int attachedCount() const
    {
        int n = 0;
        for (const auto &entry : editors_) n += entry.second.player.attached();
        return n;
    }

private:
    std::map<int, EditorData> editors_;
};

extern EditorRegistry editorRegistry;
