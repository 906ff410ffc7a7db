/*
 * Answers which platform the game runs on: one fixed by the compiler's predefined macros, unless
 * an override held for the whole process takes its place.
 */
#include "platform/device/runtime_platform.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace fletchwold {

namespace {
// Function-local, so it exists at first use whatever the order of static initialisation; while it
// is empty, the build's own platform counts.
std::optional<RuntimePlatform>& Override() {
    static std::optional<RuntimePlatform> platform;
    return platform;
}

constexpr RuntimePlatform BuildPlatform() {
#if defined(__EMSCRIPTEN__)
    return RuntimePlatform::WebGLPlayer;
#elif defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    // Has to be tested before plain __APPLE__, which an iPhone build defines too.
    return RuntimePlatform::IPhonePlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}
}  // namespace

RuntimePlatform CurrentRuntimePlatform() { return Override().value_or(BuildPlatform()); }

std::string ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::WebGLPlayer:
            return "WebGLPlayer";
    }
    // Reached only by a value cast from outside the enum, since each enumerator returns above.
    return "Unknown";
}

void OverrideRuntimePlatform(std::optional<RuntimePlatform> platform) { Override() = platform; }

}  // namespace fletchwold
