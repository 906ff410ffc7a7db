/*
 * Ties the shared queue to one engine's life, emptying it at both ends and draining it by the
 * unscaled clock.
 */
#include "engine/tasks/main_thread_queue_system.h"

#include "engine/app/time.h"
#include "engine/tasks/main_thread_queue.h"

namespace fw {

MainThreadQueueSystem::MainThreadQueueSystem() { MainThreadQueue::Clear(); }

MainThreadQueueSystem::~MainThreadQueueSystem() { MainThreadQueue::Clear(); }

void MainThreadQueueSystem::ProcessInput() { MainThreadQueue::RunDue(Time::unscaledTime()); }

}  // namespace fw
