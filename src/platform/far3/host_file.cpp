// Files on FAR 3: the UTF-16 name through the standard library's path, which
// opens it by its wide name on Windows and as UTF-8 elsewhere.
#include "../../editor/host_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

bool hostFileExists(const HostString &path)
{
    try {
        return std::ifstream(std::filesystem::path(path), std::ios::binary).is_open();
    } catch (const std::system_error &) {
        return false;  // a name no file can have (a lone surrogate)
    }
}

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
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        const auto n = static_cast<std::size_t>(file.gcount());
        if (bytes.size() + n > limit) return std::nullopt;
        bytes.append(buffer, n);
    }
    if (file.bad()) return std::nullopt;
    return bytes;
}
