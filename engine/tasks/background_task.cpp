/*
 * Runs the given work on its own thread, which the destructor joins.
 */
#include "engine/tasks/background_task.h"

#include <utility>

namespace fw {

BackgroundTask::BackgroundTask(std::function<void()> work) : worker_(std::move(work)) {}

BackgroundTask::~BackgroundTask() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace fw
