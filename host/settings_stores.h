// Where the emulated FAR keeps plugins' settings between its runs, both
// generations: FAR 1.7x's registry (natively the simulated desktop's, under
// Windows the real one, below a key of the run's own) and FAR 3's settings
// database (FarHost's). Both outlive a `restart` of FAR within a scenario.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// A stored value as a scenario writes and reads it: a number, or a text in UTF-8.
struct StoredValue {
    bool isNumber = false;
    std::uint64_t number = 0;
    std::string text;

    // "700", or "\"mpvsocket\"" as a scenario writes it.
    std::string describe() const;
    friend bool operator==(const StoredValue &, const StoredValue &) = default;
};

// FAR 1.7x's: the registry under HKEY_CURRENT_USER.
class Registry {
public:
    virtual ~Registry() = default;
    // The RootKey FAR hands to plugins (no hive, no trailing separator).
    virtual const std::string &rootKey() const = 0;
    // Value name of the key HKCU\key: a REG_DWORD as a number, a REG_SZ as its
    // text; nothing when absent (another type reads as a text of its bytes).
    virtual std::optional<StoredValue> value(const std::string &key, const std::string &name) = 0;
    // Makes the key as needed: a number as REG_DWORD, a text as REG_SZ.
    virtual void setValue(const std::string &key, const std::string &name,
                          const StoredValue &value) = 0;
    // From now on the plugin's writes (RegCreateKeyExA, RegSetValueExA,
    // RegDeleteValueA) are refused with ERROR_ACCESS_DENIED, or no longer.
    virtual void refuseWrites(bool refuse) = 0;
    // Keys the plugin opened and did not close, where the build can count them.
    virtual std::optional<int> openKeys() const = 0;
};

// The build's own; a fresh store for each scenario.
std::unique_ptr<Registry> makeRegistry();
