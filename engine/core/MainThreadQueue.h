#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work posted from worker threads (bundle loads, downloads, host callbacks) and run
// on the main thread at the start of the next frame, in posting order.
class MainThreadQueue {
public:
    void Post(std::function<void()> task) {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    // Runs everything posted before the call; tasks posted while draining wait a frame.
    void Drain() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(tasks_);
        }
        for (auto& t : batch) t();
    }
    bool Empty() const {
        std::lock_guard lock(mutex_);
        return tasks_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
