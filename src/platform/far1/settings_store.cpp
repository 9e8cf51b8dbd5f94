// The settings store on FAR 1.7x: the plugin's own key under the RootKey FAR
// hands over, through advapi32's ANSI calls, as FAR keeps its own settings.
// Texts are kept as the plugin holds them (OEM), byte for byte.
#include "host_info.h"

#include "../../editor/settings_store.h"

#include <string>
#include <vector>

namespace {

constexpr DWORD kLongestText = 4096;  // more is no setting of ours

HKEY keyOf(void *handle) { return static_cast<HKEY>(handle); }

}  // namespace

SettingsStore::SettingsStore(Access access)
{
    if (hostRootKey.empty()) return;
    const std::string path = hostRootKey + "\\Cuewright";
    HKEY key = nullptr;
    const LSTATUS status =
        access == Access::Write
            ? RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr,
                              REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr)
            : RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, &key);
    if (status == ERROR_SUCCESS) handle_ = key;
}

SettingsStore::~SettingsStore()
{
    if (handle_) RegCloseKey(keyOf(handle_));
}

std::optional<unsigned long long> SettingsStore::number(const char *name) const
{
    if (!handle_) return std::nullopt;
    DWORD type = 0, value = 0, size = sizeof value;
    if (RegQueryValueExA(keyOf(handle_), name, nullptr, &type, reinterpret_cast<BYTE *>(&value),
                         &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value)
        return std::nullopt;
    return value;
}

std::optional<HostString> SettingsStore::text(const char *name) const
{
    if (!handle_) return std::nullopt;
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(keyOf(handle_), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ || size > kLongestText)
        return std::nullopt;
    std::vector<char> bytes(size + 1, 0);
    if (RegQueryValueExA(keyOf(handle_), name, nullptr, &type,
                         reinterpret_cast<BYTE *>(bytes.data()), &size) != ERROR_SUCCESS ||
        type != REG_SZ || size > bytes.size() - 1)
        return std::nullopt;
    // A stored string need not end in its terminator; its first NUL ends it.
    HostString text(bytes.data(), size);
    text.resize(text.find('\0') == HostString::npos ? text.size() : text.find('\0'));
    return text;
}

bool SettingsStore::setNumber(const char *name, unsigned long long value)
{
    if (!handle_ || value > 0xFFFFFFFFull) return false;
    const DWORD dword = static_cast<DWORD>(value);
    return RegSetValueExA(keyOf(handle_), name, 0, REG_DWORD,
                          reinterpret_cast<const BYTE *>(&dword), sizeof dword) == ERROR_SUCCESS;
}

bool SettingsStore::setText(const char *name, HostText value)
{
    if (!handle_ || value.size() >= kLongestText) return false;
    const std::string terminated(value);
    return RegSetValueExA(keyOf(handle_), name, 0, REG_SZ,
                          reinterpret_cast<const BYTE *>(terminated.c_str()),
                          static_cast<DWORD>(terminated.size() + 1)) == ERROR_SUCCESS;
}

bool SettingsStore::remove(const char *name)
{
    if (!handle_) return false;
    const LSTATUS status = RegDeleteValueA(keyOf(handle_), name);
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}
