/*
 * Keeps the ordered layer names and a change counter in one function-local static shared by the
 * methods; a name's place in the list is its sorting position.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

namespace fw {

namespace {

struct State {
    std::vector<std::string> names{"Background", "Default", "Foreground", "Effect", "UI"};
    int version = 0;
};

State& state() {
    static State s;
    return s;
}

int Find(std::string_view name) {
    const auto& names = state().names;
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

const std::vector<std::string>& SortingLayers::names() { return state().names; }

void SortingLayers::SetNames(std::vector<std::string> names) {
    state().names = std::move(names);
    ++state().version;
}

int SortingLayers::IndexOf(std::string_view name) {
    const int index = Find(name);
    if (index >= 0) return index;
    // Find gives -1 when "Default" is missing too, and max turns that into 0.
    return std::max(Find("Default"), 0);
}

int SortingLayers::version() { return state().version; }

}  // namespace fw
