#pragma once
#include <cctype>
#include <string>
#include <string_view>

namespace fw {

/// A parameterised case's name for ctest and --gtest_filter: the words of `label` run together, each
/// capitalised, everything but letters and digits dropped ("top-right corner" is "TopRightCorner").
/// Labels that differ only in punctuation need their index appended to stay apart.
inline std::string CaseName(std::string_view label) {
    std::string name;
    bool capitalise = true;
    for (const char c : label) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += capitalise ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            capitalise = false;
        } else {
            capitalise = true;
        }
    }
    return name.empty() ? "Empty" : name;
}

/// As above, prefixed with the case's index, for labels that may repeat once punctuation goes.
inline std::string CaseName(size_t index, std::string_view label) {
    return "Case" + std::to_string(index) + "_" + CaseName(label);
}

}  // namespace fw
