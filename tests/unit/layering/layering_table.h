// What the two layering tests share: the folder a file counts in, and the
// allowed edges between folders as docs/layering.md's table draws them.
#pragma once

#include "../read_file.h"

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace layering {

// The folder a file counts in (the file by its path from the repository's
// root): FAR's two sides of the seam are folders of their own, apart from the
// seam's shared declarations in platform/.
inline std::string folderOf(const std::string &file)
{
    static const std::regex generation(R"(^src/(platform/far[0-9]+)/)");
    std::smatch m;
    if (std::regex_search(file, m, generation)) return m[1];
    if (file.rfind("src/", 0) != 0) return file.substr(0, file.find('/'));
    const std::string rest = file.substr(4);
    return rest.substr(0, rest.find('/'));
}

// The allowed edges, as docs/layering.md's table gives them: "| `from/` | `to/`, `to/` |".
inline std::map<std::string, std::set<std::string>> allowedEdges(const std::filesystem::path &root)
{
    std::map<std::string, std::set<std::string>> allowed;
    std::istringstream doc(testfiles::readFile(root / "docs" / "layering.md"));
    const std::regex row(R"(^\| `([a-z0-9/]+)/` \| ((`[a-z0-9/]+/`(, )?)+) \|)");
    const std::regex folder(R"(`([a-z0-9/]+)/`)");
    for (std::string line; std::getline(doc, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, row)) continue;
        const std::string to = m[2];
        std::set<std::string> &edges = allowed[m[1]];
        for (auto it = std::sregex_iterator(to.begin(), to.end(), folder);
             it != std::sregex_iterator(); ++it)
            edges.insert((*it)[1]);
    }
    return allowed;
}

}  // namespace layering
