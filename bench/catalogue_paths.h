#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fletchwold::bench {

/// The resource paths of every sprite in the built assets' catalogue.
inline std::vector<std::string> CataloguePaths() {
    std::vector<std::string> paths;
    std::ifstream in(std::string(FW_ASSETS_DIR) + "/catalogue.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, path;
        if (fields >> kind >> path && kind == "sprite") paths.push_back(path);
    }
    return paths;
}

}  // namespace fletchwold::bench
