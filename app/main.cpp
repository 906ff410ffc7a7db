#include <iostream>
#include <string>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/application.h"
#include "app/command_line.h"
#include "engine/app/product.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // One heap for every thread, set before any starts: the texture warm-up's reader and the graphics
    // driver's threads would each keep an arena of their own, whose freed pages stay resident (3 MB of a
    // full inventory's windowed peak).
    mallopt(M_ARENA_MAX, 1);
#endif
    fw::Product::SetName(FW_PRODUCT_NAME);  // before anything logs or finds its folders
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = fletchwold::CommandLine::Parse(args);
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << '\n';
        return 2;
    }
    if (parsed.help) {
        std::cout << fletchwold::CommandLine::Usage();
        return 0;
    }
    fletchwold::Application application(parsed.config);
    return application.Run();
}
