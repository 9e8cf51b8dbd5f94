// The registry of the simulated desktop: HKEY_CURRENT_USER's keys by path
// (names compared ignoring case, as Windows does), their values as typed bytes,
// and the advapi32 calls the plugin makes on it, answered as Windows answers.
#include "desktop.h"

#include "../settings_stores.h"

#include "../../src/platform/platform.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Keeps one process-wide registry that two sides share: the scenario reads and writes it directly
// through DesktopRegistry, and the plugin reaches it through the advapi32 calls. Those calls turn
// a handle and a subkey into a folded path, open a numbered handle on it, and then work on the
// values stored under that path. Both sides fold names the same way, so what one writes the other
// finds. Making a DesktopRegistry replaces the whole store, open handles and write refusal
// included.
struct Value {
    DWORD type = 0;
    std::vector<BYTE> bytes;
};

// What a handle stands for. It holds the path and not a pointer to the key, so each value call
// looks the key up again.
struct OpenKey {
    std::string path;  // folded
    bool writable = false;
};

// The keys lie in one flat map: a parent and its child are related only by the text of their
// paths, and each key holds its own values.
struct NativeRegistry {
    std::map<std::string, std::map<std::string, Value>> keys;  // folded path, folded name
    std::map<std::uintptr_t, OpenKey> open;
    // Only counts up, so a closed handle's number is not given out again until the registry is
    // replaced.
    std::uintptr_t nextHandle = 0x1000;
    bool refuseWrites = false;
};

NativeRegistry &registry()
{
    static NativeRegistry one;
    return one;
}

std::string folded(std::string text)
{
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold outside ASCII.
    for (char &c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (!text.empty() && text.back() == '\\') text.pop_back();
    return text;
}

// The path of key\subKey, or nothing for a handle that is not open.
std::optional<std::string> pathOf(HKEY key, const char *subKey)
{
    std::string base;
    if (key != HKEY_CURRENT_USER) {
        const auto it = registry().open.find(reinterpret_cast<std::uintptr_t>(key));
        if (it == registry().open.end()) return std::nullopt;
        base = it->second.path;
    }
    // Only the subkey needs folding, as the base was folded when its handle was opened. A handle
    // on "software\far" with "Plugins\" gives "software\far\plugins"; a null subkey gives the
    // handle's own path.
    const std::string sub = folded(subKey ? subKey : "");
    if (base.empty()) return sub;
    return sub.empty() ? base : base + "\\" + sub;
}

HKEY openHandle(std::string path, bool writable)
{
    NativeRegistry &r = registry();
    const std::uintptr_t handle = r.nextHandle++;
    r.open[handle] = {std::move(path), writable};
    return reinterpret_cast<HKEY>(handle);
}

// The pointer leads into the open map, so it holds only until that handle is closed or the
// registry is replaced.
OpenKey *openKey(HKEY key)
{
    const auto it = registry().open.find(reinterpret_cast<std::uintptr_t>(key));
    return it == registry().open.end() ? nullptr : &it->second;
}

class DesktopRegistry : public Registry {
public:
    DesktopRegistry() { registry() = NativeRegistry{}; }  // each scenario starts with none

    const std::string &rootKey() const override { return root_; }

    std::optional<StoredValue> value(const std::string &key, const std::string &name) override
    {
        const auto k = registry().keys.find(folded(key));
        if (k == registry().keys.end()) return std::nullopt;
        const auto v = k->second.find(folded(name));
        if (v == k->second.end()) return std::nullopt;
        StoredValue out;
        // Only a REG_DWORD of exactly four bytes is read as a number; anything else falls through
        // to text.
        if (v->second.type == REG_DWORD && v->second.bytes.size() == sizeof(DWORD)) {
            DWORD n = 0;
            std::memcpy(&n, v->second.bytes.data(), sizeof n);
            out.isNumber = true;
            out.number = n;
            return out;
        }
        out.text.assign(v->second.bytes.begin(), v->second.bytes.end());
        // A string ends at its first zero byte, so the stored terminator is not part of the
        // answer; without a zero the whole text stays. Other types keep all their bytes.
        if (v->second.type == REG_SZ) out.text = out.text.substr(0, out.text.find('\0'));
        return out;
    }

    void setValue(const std::string &key, const std::string &name,
                  const StoredValue &value) override
    {
        Value stored;
        if (value.isNumber) {
            const DWORD n = static_cast<DWORD>(value.number);
            stored.type = REG_DWORD;
            stored.bytes.resize(sizeof n);
            std::memcpy(stored.bytes.data(), &n, sizeof n);
        } else {
            stored.type = REG_SZ;
            stored.bytes.assign(value.text.begin(), value.text.end());
            // The terminator counts as data: "abc" is stored as four bytes, and that is the size
            // RegQueryValueExA reports.
            stored.bytes.push_back(0);
        }
        // Makes the key if it is missing. The scenario's own writes do not look at refuseWrites,
        // which is for the plugin's calls.
        registry().keys[folded(key)][folded(name)] = std::move(stored);
    }

    void refuseWrites(bool refuse) override { registry().refuseWrites = refuse; }

    std::optional<int> openKeys() const override
    {
        // Handles opened and not yet closed, so a count above zero after the plugin is done shows
        // a missing RegCloseKey.
        return static_cast<int>(registry().open.size());
    }

private:
    std::string root_ = "Software\\Far\\Plugins";
};

}  // namespace

std::unique_ptr<Registry> makeRegistry() { return std::make_unique<DesktopRegistry>(); }

LSTATUS WINAPI RegOpenKeyExA(HKEY key, const char *subKey, DWORD, REGSAM access, HKEY *result)
{
    if (!result) return static_cast<LSTATUS>(sim::kErrorInvalidParameter);
    *result = nullptr;
    const std::optional<std::string> path = pathOf(key, subKey);
    if (!path) return static_cast<LSTATUS>(sim::kErrorInvalidHandle);
    if (!registry().keys.count(*path)) return ERROR_FILE_NOT_FOUND;
    *result = openHandle(*path, (access & KEY_SET_VALUE) != 0);
    return ERROR_SUCCESS;
}

LSTATUS WINAPI RegCreateKeyExA(HKEY key, const char *subKey, DWORD, char *, DWORD, REGSAM access,
                               void *, HKEY *result, DWORD *disposition)
{
    if (!result) return static_cast<LSTATUS>(sim::kErrorInvalidParameter);
    *result = nullptr;
    const std::optional<std::string> path = pathOf(key, subKey);
    if (!path) return static_cast<LSTATUS>(sim::kErrorInvalidHandle);
    // Checked before anything is inserted, so a refused call leaves no new key and no open handle
    // behind.
    if (registry().refuseWrites) return ERROR_ACCESS_DENIED;
    // An existing key keeps its values, and the result tells whether this call made it. For
    // "software\far\plugins" the loop below then adds "software" and "software\far" where they are
    // missing.
    const bool made = registry().keys.try_emplace(*path).second;
    // Windows makes every missing key on the way.
    for (std::size_t at = path->find('\\'); at != std::string::npos; at = path->find('\\', at + 1))
        registry().keys.try_emplace(path->substr(0, at));
    if (disposition) *disposition = made ? 1 : 2;  // REG_CREATED_NEW_KEY, REG_OPENED_EXISTING_KEY
    *result = openHandle(*path, (access & KEY_SET_VALUE) != 0);
    return ERROR_SUCCESS;
}

LSTATUS WINAPI RegQueryValueExA(HKEY key, const char *name, DWORD *, DWORD *type, BYTE *data,
                                DWORD *size)
{
    const OpenKey *open = openKey(key);
    if (!open) return static_cast<LSTATUS>(sim::kErrorInvalidHandle);
    if (data && !size) return static_cast<LSTATUS>(sim::kErrorInvalidParameter);
    const auto &values = registry().keys[open->path];
    const auto it = values.find(folded(name ? name : ""));
    if (it == values.end()) return ERROR_FILE_NOT_FOUND;
    const Value &v = it->second;
    if (type) *type = v.type;
    const auto needed = static_cast<DWORD>(v.bytes.size());
    // Null data asks only for the type and size, so the caller can allocate and call again.
    if (!data) {
        if (size) *size = needed;
        return ERROR_SUCCESS;
    }
    // Nothing is copied when the buffer is short: a four-byte value with room for three sets the
    // size to 4 and returns ERROR_MORE_DATA. The type has been written by then.
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    std::copy(v.bytes.begin(), v.bytes.end(), data);
    *size = needed;
    return ERROR_SUCCESS;
}

LSTATUS WINAPI RegSetValueExA(HKEY key, const char *name, DWORD, DWORD type, const BYTE *data,
                              DWORD size)
{
    const OpenKey *open = openKey(key);
    if (!open) return static_cast<LSTATUS>(sim::kErrorInvalidHandle);
    // Either cause is enough: the scenario refuses all writes, or this handle was opened without
    // KEY_SET_VALUE.
    if (registry().refuseWrites || !open->writable) return ERROR_ACCESS_DENIED;
    if (!data && size) return static_cast<LSTATUS>(sim::kErrorInvalidParameter);
    Value v;
    v.type = type;
    // The bytes are kept as given and no terminator is added, so the caller's size must include
    // it. Null data with size 0 stores an empty value.
    if (data) v.bytes.assign(data, data + size);
    registry().keys[open->path][folded(name ? name : "")] = std::move(v);
    return ERROR_SUCCESS;
}

LSTATUS WINAPI RegDeleteValueA(HKEY key, const char *name)
{
    const OpenKey *open = openKey(key);
    if (!open) return static_cast<LSTATUS>(sim::kErrorInvalidHandle);
    if (registry().refuseWrites || !open->writable) return ERROR_ACCESS_DENIED;
    // The count erased is 0 or 1, which tells a missing value from a deleted one.
    return registry().keys[open->path].erase(folded(name ? name : "")) ? ERROR_SUCCESS
                                                                       : ERROR_FILE_NOT_FOUND;
}

LSTATUS WINAPI RegCloseKey(HKEY key)
{
    // Closing the same handle twice fails the second time, as its entry is gone.
    return registry().open.erase(reinterpret_cast<std::uintptr_t>(key)) ? ERROR_SUCCESS
                                                                        : static_cast<LSTATUS>(sim::kErrorInvalidHandle);
}
