/*
 * Passes the messages of Info, Warn and Error through Write, which hands them to the installed
 * sink or else prints them on standard error.
 */
#include "engine/app/log.h"

#include <cstdio>

#include "engine/app/product.h"

namespace fw {
namespace {
bool g_enabled = true;
Log::Sink& CurrentSink() {
    // Built on first use, so a call made during another file's static initialization still finds a
    // constructed sink.
    static Log::Sink sink;
    return sink;
}
const char* LevelName(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return "info";
        case Log::Level::Warn:
            return "warning";
        case Log::Level::Error:
            return "error";
    }
    return "";
}
}  // namespace

void Log::Info(const std::string& message) { Write(Level::Info, message); }
void Log::Warn(const std::string& message) { Write(Level::Warn, message); }
void Log::Error(const std::string& message) { Write(Level::Error, message); }

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Log::IsEnabled() { return g_enabled; }
void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Log::Write(Level level, const std::string& message) {
    if (!g_enabled) {
        return;
    }
    if (const Sink& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    // A warning "low" under the default product name comes out as "game warning: low".
    std::fprintf(stderr, "%s %s: %s\n", Product::name().c_str(), LevelName(level), message.c_str());
}

}  // namespace fw
