// Where FAR keeps the plugin's settings between its runs: FAR 1.7x's registry
// key HKEY_CURRENT_USER\<RootKey>\Cuewright, FAR 3's settings database of the
// plugin. Defined once per host generation (src/platform/<host>/settings_store.cpp).
// A store that cannot be opened reads as empty and takes no value.
#pragma once

#include "../platform/host_text.h"

#include <optional>

class SettingsStore {
public:
    enum class Access { Read, Write };
    explicit SettingsStore(Access access);
    ~SettingsStore();  // FAR 3 keeps what was written here
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // Nothing when the value is absent or of another kind.
    std::optional<unsigned long long> number(const char *name) const;
    std::optional<HostString> text(const char *name) const;
    // False when the store refused it.
    bool setNumber(const char *name, unsigned long long value);
    bool setText(const char *name, HostText value);
    bool remove(const char *name);

private:
    void *handle_ = nullptr;  // the open key or settings handle; null when none
};
