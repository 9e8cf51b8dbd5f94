// Files on FAR 3: the UTF-16 name through the standard library's path, which
// opens it by its wide name on Windows and as UTF-8 elsewhere.
#include "../../editor/host_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

// An empty file gives an empty string; nullopt means a bad name, a failed open or read, or more
// than limit bytes.
std::optional<std::string> readHostFile(const HostString &path, std::size_t limit)
{
    std::filesystem::path name;
    try {
        name = std::filesystem::path(path);
    } catch (const std::system_error &) {
        return std::nullopt;  // a name no file can have (a lone surrogate)
    }
    std::ifstream file(name, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    // The last, short read fails yet leaves its bytes in gcount: 70000 bytes come as 65536, then
    // 4464, then 0, which ends the loop.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        const auto n = static_cast<std::size_t>(file.gcount());
        // Checked before appending, so bytes never outgrows limit; exactly limit bytes still pass.
        if (bytes.size() + n > limit) return std::nullopt;
        bytes.append(buffer, n);
    }
    if (file.bad()) return std::nullopt;
    return bytes;
}

namespace {

std::optional<std::filesystem::path> pathOf(const HostString &name)
{
    try {
        return std::filesystem::path(name);
    } catch (const std::system_error &) {
        return std::nullopt;
    }
}

}  // namespace

bool hostFileExists(const HostString &path)
{
    const std::optional<std::filesystem::path> name = pathOf(path);
    std::error_code error;
    // With the error code a failed query gives false instead of throwing.
    return name && std::filesystem::is_regular_file(*name, error);
}

// Writes a sibling named with a trailing "~" and renames it over the target, so a failed write
// leaves the old content in place.
bool writeHostFile(const HostString &path, std::string_view bytes)
{
    const std::optional<std::filesystem::path> name = pathOf(path);
    if (!name) return false;
    std::filesystem::path partial = *name;
    partial += "~";
    std::error_code error;
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the check before the rename.
        file.flush();
        if (!file) {
            file.close();
            std::filesystem::remove(partial, error);
            return false;
        }
    }
    std::filesystem::rename(partial, *name, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}
