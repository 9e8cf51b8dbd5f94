// FAR 1.7x's settings store under Windows: the real registry, below a key of
// this run's own (HKCU\Software\Cuewright-host\<process>-<n>\Plugins) that goes
// with its store, so that runs never see each other's values. Writes are
// refused, when asked, by the runner standing in the plugin's imports.
#include "registry_hook.h"

#include "clock_hook.h"

#include "../settings_stores.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::atomic<bool> refusing{false};

// Must keep the signature and WINAPI convention of the call it replaces, since the plugin calls it
// through its import slot.
LSTATUS WINAPI createKey(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR className, DWORD options,
                         REGSAM access, const SECURITY_ATTRIBUTES *security, PHKEY result,
                         LPDWORD disposition)
{
    if (refusing.load()) {
        // Cleared so that a caller that overlooks the error finds no stale handle in its variable.
        if (result) *result = nullptr;
        return ERROR_ACCESS_DENIED;
    }
    return RegCreateKeyExA(key, subKey, reserved, className, options, access,
                           const_cast<SECURITY_ATTRIBUTES *>(security), result, disposition);
}

LSTATUS WINAPI setValue(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE *data,
                        DWORD size)
{
    if (refusing.load()) return ERROR_ACCESS_DENIED;
    return RegSetValueExA(key, name, reserved, type, data, size);
}

LSTATUS WINAPI deleteValue(HKEY key, LPCSTR name)
{
    if (refusing.load()) return ERROR_ACCESS_DENIED;
    return RegDeleteValueA(key, name);
}

// Removes key and everything under it.
void removeTree(HKEY parent, const std::string &name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(parent, name.c_str(), 0, KEY_READ | KEY_WRITE, &key) != ERROR_SUCCESS)
        return;
    for (;;) {
        char child[256];
        DWORD length = sizeof child;
        // Index 0 each time: once the first child is deleted, the next one moves into its place.
        if (RegEnumKeyExA(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        const std::string before(child, length);
        removeTree(key, before);
        // A child that would not go would come back first for ever.
        length = sizeof child;
        if (RegEnumKeyExA(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr) ==
                ERROR_SUCCESS &&
            std::string(child, length) == before)
            break;
    }
    // Closed before the delete, as a deleted key lingers until its last handle is closed.
    RegCloseKey(key);
    RegDeleteKeyA(parent, name.c_str());
}

class WindowsRegistry : public Registry {
public:
    WindowsRegistry()
    {
        static int count = 0;
        // The second store of process 1234 gets Software\Cuewright-host\1234-2. Nothing is created
        // here; the first write makes the whole path.
        run_ = "Software\\Cuewright-host\\" + std::to_string(GetCurrentProcessId()) + "-" +
               std::to_string(++count);
        root_ = run_ + "\\Plugins";
        refusing.store(false);
    }
    ~WindowsRegistry() override
    {
        refusing.store(false);
        // Removes run_, not root_, so that the numbered key above Plugins goes too.
        removeTree(HKEY_CURRENT_USER, run_);
        HKEY host = nullptr;  // the runners' own key, once no run is left under it
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Cuewright-host", 0, KEY_READ, &host) ==
            ERROR_SUCCESS) {
            DWORD subKeys = 0;
            RegQueryInfoKeyA(host, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr);
            RegCloseKey(host);
            if (subKeys == 0) RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Cuewright-host");
        }
    }

    const std::string &rootKey() const override { return root_; }

    // Empty when the key or value is absent; reading never creates the key.
    std::optional<StoredValue> value(const std::string &key, const std::string &name) override
    {
        HKEY h = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_QUERY_VALUE, &h) != ERROR_SUCCESS)
            return std::nullopt;
        DWORD type = 0, size = 0;
        std::optional<StoredValue> out;
        if (RegQueryValueExA(h, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
            // One byte more than the value, so that data() is not null for an empty one; a null
            // buffer would only ask for the size again.
            std::vector<BYTE> bytes(size + 1, 0);
            if (RegQueryValueExA(h, name.c_str(), nullptr, &type, bytes.data(), &size) ==
                ERROR_SUCCESS) {
                out.emplace();
                if (type == REG_DWORD && size == sizeof(DWORD)) {
                    out->isNumber = true;
                    out->number = *reinterpret_cast<const DWORD *>(bytes.data());
                } else {
                    out->text.assign(reinterpret_cast<const char *>(bytes.data()), size);
                    // REG_SZ data normally counts its terminator: "abc" comes as 4 bytes and is
                    // cut back to 3. Other types keep every byte.
                    if (type == REG_SZ) out->text = out->text.substr(0, out->text.find('\0'));
                }
            }
        }
        RegCloseKey(h);
        return out;
    }

    void setValue(const std::string &key, const std::string &name,
                  const StoredValue &value) override
    {
        HKEY h = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &h,
                            nullptr) != ERROR_SUCCESS)
            throw std::runtime_error("the registry key " + key + " cannot be made");
        if (value.isNumber) {
            // Exactly four bytes, the size value() requires before it reads a number back.
            const DWORD n = static_cast<DWORD>(value.number);
            RegSetValueExA(h, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE *>(&n),
                           sizeof n);
        } else {
            RegSetValueExA(h, name.c_str(), 0, REG_SZ,
                           reinterpret_cast<const BYTE *>(value.text.c_str()),
                           static_cast<DWORD>(value.text.size() + 1));
        }
        RegCloseKey(h);
    }

    void refuseWrites(bool refuse) override { refusing.store(refuse); }

    // The real registry does not say which keys a module holds open.
    std::optional<int> openKeys() const override { return std::nullopt; }

private:
    std::string run_, root_;
};

}  // namespace

std::unique_ptr<Registry> makeRegistry() { return std::make_unique<WindowsRegistry>(); }

// Needed after each load of the DLL, since a fresh load brings an unpatched import table.
void takeOverRegistryWrites(HMODULE plugin)
{
    patchImport(plugin, "advapi32.dll", "RegCreateKeyExA", reinterpret_cast<const void *>(&createKey));
    patchImport(plugin, "advapi32.dll", "RegSetValueExA", reinterpret_cast<const void *>(&setValue));
    patchImport(plugin, "advapi32.dll", "RegDeleteValueA",
                reinterpret_cast<const void *>(&deleteValue));
}
