/*
 * Checks that messages reach the sink with their level while the log is enabled, and that without
 * a sink they go to standard error under the product's name.
 */
#include "engine/app/log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/app/product.h"

namespace fw {
namespace {

TEST(LogTest, MessagesReachTheSinkUntilTheLogIsSwitchedOff) {
    std::vector<std::pair<Log::Level, std::string>> seen;
    Log::SetSink([&](Log::Level level, const std::string& message) { seen.emplace_back(level, message); });
    Log::Info("one");
    Log::Warn("two");
    Log::Error("three");
    Log::SetEnabled(false);
    EXPECT_FALSE(Log::IsEnabled());
    Log::Error("dropped");
    Log::SetEnabled(true);
    // The sink refers to a local vector, so it must be removed before the test returns. Removing
    // it also brings back the standard error output that is captured below.
    Log::SetSink(nullptr);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(Log::Level::Info, std::string("one")));
    EXPECT_EQ(seen[1].first, Log::Level::Warn);
    EXPECT_EQ(seen[2], std::make_pair(Log::Level::Error, std::string("three")));

    Product::SetName("archery");  // lines carry the name the app gives the product
    ::testing::internal::CaptureStderr();
    Log::Warn("to standard error");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "archery warning: to standard error\n");
}

}  // namespace
}  // namespace fw
