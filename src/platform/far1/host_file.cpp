// Files on FAR 1.7x: the name goes to the C library as it is, whose narrow
// calls take the code page FAR set the process's file calls to.
#include "../../editor/host_file.h"

#include <cstdio>
#include <memory>

std::optional<std::string> readHostFile(const HostString &path, std::size_t limit)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path.c_str(), "rb"),
                                                                &std::fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
        if (bytes.size() + n > limit) return std::nullopt;
        bytes.append(buffer, n);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool hostFileExists(const HostString &path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path.c_str(), "rb"),
                                                                &std::fclose);
    // A folder opens on some systems, but does not read.
    return file && (std::fgetc(file.get()) != EOF || !std::ferror(file.get()));
}

bool writeHostFile(const HostString &path, std::string_view bytes)
{
    const HostString partial = path + "~";
    {
        const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(
            std::fopen(partial.c_str(), "wb"), &std::fclose);
        if (!file) return false;
        if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
            std::fflush(file.get()) != 0) {
            std::remove(partial.c_str());
            return false;
        }
    }
    // rename does not replace a file on every system: the old list goes first.
    std::remove(path.c_str());
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        return false;
    }
    return true;
}
