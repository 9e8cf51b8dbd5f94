// Files on FAR 1.7x: the name goes to the C library as it is, whose narrow
// calls take the code page FAR set the process's file calls to.
#include "../../editor/host_file.h"

#include <cstdio>
#include <memory>

bool hostFileExists(const HostString &path)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (file) std::fclose(file);
    return file != nullptr;
}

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
