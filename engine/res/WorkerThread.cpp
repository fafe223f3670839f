/*
 * Runs jobs from a queue on a thread started on demand. mutex_ guards the queue and the stop flag,
 * and wake_ signals a change to either.
 */
#include "engine/res/WorkerThread.h"

namespace engine {

WorkerThread::~WorkerThread() { Stop(); }

void WorkerThread::Post(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    wake_.notify_one();
}

void WorkerThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Joined without the lock, which Run needs to see the flag.
    if (thread_.joinable()) thread_.join();
    // Declared outside the locked block, so the jobs' destructors run after the mutex is released.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(jobs_);
    }
}

void WorkerThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Checked before the queue, so stopping wins over waiting jobs.
        if (stopping_) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        // Frees the job's captures while unlocked; a destructor that posts would otherwise
        // deadlock.
        job = nullptr;
        lock.lock();
    }
}

}  // namespace engine
