// libFuzzer target: any bytes as one line of driver input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/driver_command_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string fault =
        fletchwold::DriverCommandParse::Fault(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "driver command: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
