#include <iostream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "engine/app/product.h"

int main(int argc, char** argv) {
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
