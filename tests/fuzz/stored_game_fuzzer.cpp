// libFuzzer target: any bytes as the stored game, loaded as at start-up.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/app/log.h"
#include "tests/fuzz/stored_game_load.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every repair is logged; millions of them would only slow the run.
    fw::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string fault =
        fletchwold::StoredGameLoad::Fault(std::string_view(reinterpret_cast<const char*>(data), size),
                                          fletchwold::StoredGameLoad::Refusals::LoadFirst);
    if (!fault.empty()) {
        std::fprintf(stderr, "stored game: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
