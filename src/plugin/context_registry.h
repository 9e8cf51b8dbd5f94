// The contexts of the editors the plugin has been used in, by editor identifier.
#pragma once

#include "editor_context.h"

#include <map>

class ContextRegistry {
public:
    // The context stored under id, made detached on first use. The reference
    // stays valid until the entry is erased.
    EditorContext &lookup(int id) { return contexts_.try_emplace(id).first->second; }
    // The context stored under id, or null: nothing is made.
    EditorContext *find(int id)
    {
        const auto it = contexts_.find(id);
        return it == contexts_.end() ? nullptr : &it->second;
    }
    void erase(int id) { contexts_.erase(id); }
    void clear() { contexts_.clear(); }
    // How many editors are attached to a player (the synchro tick asks only then).
    int attachedCount() const
    {
        int n = 0;
        for (const auto &entry : contexts_) n += entry.second.attached();
        return n;
    }

private:
    std::map<int, EditorContext> contexts_;
};

extern ContextRegistry contextRegistry;
