#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace fletchwold {

/// How the game was started: what the command line asked for, with the defaults filled in.
struct AppConfig {
    /// What the simulated ad network does with requests.
    enum class AdsMode { Fill, NoFill, Fail };
    /// Whether the simulated store initialises.
    enum class StoreMode { Ready, Offline };

    std::string dataDir;  ///< empty: the default data folder
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    bool headless = false;
    bool drive = false;
    std::optional<uint64_t> seed;            ///< none: seeded from the clock
    std::optional<int64_t> clockLocalTicks;  ///< none: the real clock
    AdsMode ads = AdsMode::Fill;
    StoreMode store = StoreMode::Ready;
};

}  // namespace fletchwold
