/*
 * Keeps the program's name in a function-local static, so it is ready whenever first asked for.
 */
#include "engine/app/product.h"

#include <utility>

namespace fw {
namespace {
std::string& Name() {
    static std::string name = "game";
    return name;
}
}  // namespace

const std::string& Product::name() { return Name(); }

void Product::SetName(std::string name) {
    if (!name.empty()) Name() = std::move(name);
}

}  // namespace fw
