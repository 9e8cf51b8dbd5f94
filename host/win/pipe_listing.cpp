// Windows lists the named pipes with FindFirstFileW on \\.\pipe\*; Wine has no
// such listing. So the runner takes the three calls over in the loaded DLL's
// import table: a listing the system can give goes through as it is, and one
// it refuses is answered with the pipes of the players the runner started (a
// player it killed is gone from it), as Windows would list them.
#include "pipe_listing.h"

#include "clock_hook.h"

#include <algorithm>
#include <cwctype>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::wstring_view kAllPipes = L"\\\\.\\pipe\\*";

std::vector<std::string> served;
std::vector<std::wstring> filesForPipes;  // full \\.\pipe\ paths that open a file

constexpr std::wstring_view kPipeRoot = L"\\\\.\\pipe\\";

// A listing of the runner's own, told apart from the system's by its address.
struct Listing {
    std::vector<std::wstring> names;
    std::size_t next = 0;
};
std::vector<std::unique_ptr<Listing>> listings;

Listing *ours(HANDLE handle)
{
    for (const auto &l : listings)
        if (reinterpret_cast<HANDLE>(l.get()) == handle) return l.get();
    return nullptr;
}

bool sameNoCase(std::wstring_view a, std::wstring_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

BOOL fill(Listing &l, WIN32_FIND_DATAW *found)
{
    if (l.next >= l.names.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *found = WIN32_FIND_DATAW{};
    const std::wstring &name = l.names[l.next++];
    name.copy(found->cFileName, std::min<std::size_t>(name.size(), MAX_PATH - 1));
    return TRUE;
}

HANDLE WINAPI findFirst(LPCWSTR pattern, WIN32_FIND_DATAW *found)
{
    const HANDLE system = FindFirstFileW(pattern, found);
    if (system != INVALID_HANDLE_VALUE || GetLastError() != ERROR_BAD_DEV_TYPE || !pattern ||
        !found || !sameNoCase(pattern, kAllPipes))
        return system;
    auto listing = std::make_unique<Listing>();
    for (const std::string &name : served) listing->names.emplace_back(name.begin(), name.end());
    if (!fill(*listing, found)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    listings.push_back(std::move(listing));
    return reinterpret_cast<HANDLE>(listings.back().get());
}

BOOL WINAPI findNext(HANDLE search, WIN32_FIND_DATAW *found)
{
    if (Listing *l = ours(search)) return found ? fill(*l, found) : FALSE;
    return FindNextFileW(search, found);
}

BOOL WINAPI findClose(HANDLE search)
{
    if (Listing *l = ours(search)) {
        std::erase_if(listings, [&](const auto &p) { return p.get() == l; });
        return TRUE;
    }
    return FindClose(search);
}

HANDLE WINAPI createFile(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                         DWORD disposition, DWORD flags, HANDLE templateFile)
{
    const bool isAFile =
        name && std::any_of(filesForPipes.begin(), filesForPipes.end(),
                            [&](const std::wstring &path) { return sameNoCase(path, name); });
    if (!isAFile)
        return CreateFileW(name, access, share, security, disposition, flags, templateFile);
    wchar_t folder[MAX_PATH];
    const DWORD n = GetTempPathW(MAX_PATH, folder);
    if (n == 0 || n >= MAX_PATH) return INVALID_HANDLE_VALUE;
    const std::wstring file = std::wstring(folder) + L"cuewright-not-a-pipe.tmp";
    return CreateFileW(file.c_str(), access, 0, nullptr, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE |
                           (flags & FILE_FLAG_OVERLAPPED),
                       nullptr);
}

}  // namespace

void takeOverPipeListing(HMODULE plugin)
{
    // A DLL that does not list files keeps its imports as they are.
    patchImport(plugin, "kernel32.dll", "FindFirstFileW",
                reinterpret_cast<const void *>(&findFirst));
    patchImport(plugin, "kernel32.dll", "FindNextFileW", reinterpret_cast<const void *>(&findNext));
    patchImport(plugin, "kernel32.dll", "FindClose", reinterpret_cast<const void *>(&findClose));
    patchImport(plugin, "kernel32.dll", "CreateFileW", reinterpret_cast<const void *>(&createFile));
}

void pipeIsAFile(const std::string &name, bool isAFile)
{
    const std::wstring path = std::wstring(kPipeRoot) + std::wstring(name.begin(), name.end());
    std::erase(filesForPipes, path);
    if (isAFile) filesForPipes.push_back(path);
}

void pipeServed(const std::string &name) { served.push_back(name); }

void pipeGone(const std::string &name)
{
    const auto it = std::find(served.begin(), served.end(), name);
    if (it != served.end()) served.erase(it);
}
