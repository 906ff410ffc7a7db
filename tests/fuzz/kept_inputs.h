#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace fletchwold {

/// The inputs kept for a fuzz target (its seeds and its minimized corpus), for the plain tests
/// that replay them in every build.
class KeptInputs {
  public:
    /// Each input as (file name, bytes), in a stable order; none when the folders are missing.
    static std::vector<std::pair<std::string, std::string>> Of(const std::string& target) {
        std::vector<std::filesystem::path> files;
        // The build names the source folder: __FILE__ is relative when a compiler cache rewrites paths.
#ifdef FW_SOURCE_DIR
        const std::filesystem::path here = std::filesystem::path(FW_SOURCE_DIR) / "tests" / "fuzz";
#else
        const std::filesystem::path here = std::filesystem::path(__FILE__).parent_path();
#endif
        for (const char* folder : {"seeds", "corpus"}) {
            const std::filesystem::path dir = here / folder / target;
            if (!std::filesystem::is_directory(dir)) continue;
            for (const auto& entry : std::filesystem::directory_iterator(dir)) {
                if (entry.is_regular_file()) files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        std::vector<std::pair<std::string, std::string>> inputs;
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            inputs.emplace_back(
                file.parent_path().parent_path().filename().string() + "/" + file.filename().string(),
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
        return inputs;
    }
};

}  // namespace fletchwold
