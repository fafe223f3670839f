#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// One background thread that runs posted jobs in order. It starts with the first job
// and is joined on destruction; jobs that have not started by then are dropped
// (destroyed on the destroying thread), so a job must not count on running.
class WorkerThread {
public:
    WorkerThread() = default;
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Post(std::function<void()> job);
    // Stops after the running job and drops the rest; Post does nothing afterwards.
    void Stop();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::thread thread_;
    bool stopping_ = false;
};

}  // namespace engine
