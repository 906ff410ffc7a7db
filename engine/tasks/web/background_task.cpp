#include "engine/tasks/background_task.h"

#include <emscripten.h>

#include <utility>

namespace fw {

struct BackgroundTask::Pending {
    std::function<void()> work;

    void RunOnce() {
        auto run = std::move(work);
        work = nullptr;
        if (run) run();
    }
};

// The page's call owns one reference to the work, so the work outlives a task destroyed before it.
void BackgroundTask::RunPending(void* pending) {
    const std::unique_ptr<std::shared_ptr<Pending>> owned(static_cast<std::shared_ptr<Pending>*>(pending));
    (*owned)->RunOnce();
}

BackgroundTask::BackgroundTask(std::function<void()> work)
    : pending_(std::make_shared<Pending>(Pending{std::move(work)})) {
    emscripten_async_call(&RunPending, new std::shared_ptr<Pending>(pending_), 0);
}

BackgroundTask::~BackgroundTask() { pending_->RunOnce(); }

}  // namespace fw
